/*
 * Shows what a shot leaves at the weapon and where it lands: flash, light, casing and impact.
 * `MuzzFlash` switches the flash and light on, and `FadeFlash` takes a frame's worth off both
 * until they go out. The two share `muzzleFlashColor`, whose alpha is the flash's remaining
 * strength. Casings and impacts run apart from this.
 */
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/scene/spawn.h"
#include "game/player/effects/shell_ejection.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/fps_player.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

constexpr std::string_view kTint = "_TintColor";
constexpr float kFlashLight = 8;
constexpr float kFaintestFlash = 0.4f;
constexpr float kBrightestFlash = 0.5f;

// Alpha lost in a second: the faster a weapon fires, the sooner its flash must be gone.
constexpr float kPelletFlashFade = 2;
// A flash starts with an alpha between 0.4 and 0.5, so it lasts at most 0.5 / 3.5 = 0.14 seconds
// here, against 0.25 for pellets and 0.08 for rapid fire.
constexpr float kSingleFlashFade = 3.5f;
constexpr float kRapidFlashFade = 6.5f;

}  // namespace

Ref<Drawable> Weapon::FlashRenderer() const {
    return muzzleFlash ? muzzleFlash->Get<Drawable>() : Ref<Drawable>();
}

Ref<Light> Weapon::MuzzleLight() const {
    return muzzleLightObj ? muzzleLightObj->Get<Light>() : Ref<Light>();
}

// The result is stored, so this must run again after `semiAuto` or `projectileCount` changes.
void Weapon::MatchFlashToFireMode() {
    muzzleFlashReduction = projectileCount >= 2 ? kPelletFlashFade : semiAuto ? kSingleFlashFade : kRapidFlashFade;
}

void Weapon::PutOutFlash() {
    if (const Ref<Drawable> flash = FlashRenderer()) flash->SetEnabled(false);
    if (const Ref<Light> light = MuzzleLight()) light->SetEnabled(false);
}

void Weapon::MuzzFlash() {
    if (!muzzleFlash || !HasPeers()) return;
    // Under water the light stays unlit and the flash takes the water's tint.
    const bool submerged = FPSWalkerComponent->holdingBreath;
    if (const Ref<Light> light = MuzzleLight(); light && !submerged) {
        light->SetEnabled(true);
        light->intensity = kFlashLight;
    }
    muzzleFlashColor = submerged ? playerWeapons->waterMuzzleFlashColor : Color{1, 1, 1, 1};
    // Set after the colour, so the alpha of the chosen tint is discarded.
    muzzleFlashColor.a = Random::Range(kFaintestFlash, kBrightestFlash);
    // A random roll keeps successive flashes from looking alike.
    muzzleFlash->transform().TurnLocal({0, 0, Random::Range(0.0f, 360.0f)});
    if (const Ref<Drawable> flash = FlashRenderer()) {
        flash->OwnMaterial()->SetNamedColor(kTint, muzzleFlashColor);
        flash->SetEnabled(true);
    }
}

void Weapon::FadeFlash() {
    if (const Ref<Drawable> flash = FlashRenderer(); flash && flash->enabled()) {
        // At 60 frames a second, a rapid flash starting at 0.45 loses about 0.11 a frame and is
        // gone on the fifth.
        muzzleFlashColor.a = std::max(muzzleFlashColor.a - muzzleFlashReduction * Time::Delta(), 0.0f);
        flash->OwnMaterial()->SetNamedColor(kTint, muzzleFlashColor);
        if (muzzleFlashColor.a <= 0) flash->SetEnabled(false);
    }
    if (const Ref<Light> light = MuzzleLight(); light && light->enabled()) {
        // Intensity that reaches 0 below is noticed here on the next call, which switches the
        // light off.
        if (light->intensity <= 0) {
            light->SetEnabled(false);
        } else if (Time::Now() > shootStartTime + muzzleLightDelay) {
            light->intensity = std::max(light->intensity - muzzleLightReduction * Time::Delta(), 0.0f);
        }
    }
}

Routine Weapon::SpawnShell() {
    if (shellEjectDelay > 0) co_await Seconds(shellEjectDelay);
    // Checked after the wait, as references may have emptied meanwhile.
    if (!shellPrefabRB || !shellEjectPosition || !WeaponEffectsComponent || !HasPeers()) co_return;
    const Ref<Object> shell = WeaponEffectsComponent->GetShellObject();
    if (!shell) co_return;
    ++WeaponEffectsComponent->currentShell;

    shell->transform().SetPosition(shellEjectPosition->position());
    shell->transform().SetRotation(shellEjectPosition->rotation());
    shell->transform().SetLocalScale(shellScale);
    // Filled in before the casing is activated, so its script finds them set when it starts.
    if (const Ref<ShellEjection> ejection = shell->Get<ShellEjection>()) {
        ejection->playerObj = &player->object();
        ejection->FPSPlayerComponent = player;
        ejection->lerpShell = &shell->transform();
        ejection->gunObj = &object();
    }
    shell->SetActive(true);

    // Directions are the weapon's own, turned to world space below. With the defaults, the upward
    // impulse is 0.75 * 0.2 times 0.6 to 1.1, or 0.09 to 0.165.
    shellEjectDirection = {shellSide * Random::Range(0.7f, 1.1f), shellUp * Random::Range(0.6f, 1.1f),
                           shellForward * Random::Range(0.4f, 0.6f)};
    if (const Ref<Rigidbody> body = shell->Get<Rigidbody>()) {
        body->AddImpulse(transform().DirectionToWorld(shellEjectDirection) * shellForce);
    }
}

void Weapon::ShowImpact(Vec3 position) {
    SelfDestruct(Spawn(impactObj, position));
}

// No routine of the weapon's: that would end, and leave the impact behind, when the weapon is put away.
void Weapon::SelfDestruct(const Ref<Object>& impact) const {
    Destroy(impact, impactDuration);
}

}  // namespace tessera
