/*
 * Launches rockets, blows them up and links the HUD's button to the current launcher. A press goes
 * from GetRocket::Fire to RocketLauncher::Fire, which spawns a rocket, pushes it, takes one from
 * the count and blocks further shots until Rearm. The rocket then runs by itself: its countdown,
 * an overlap or a contact leads to Explode, whichever comes first. The launcher takes its HUD
 * widgets from UIManager on its first frame.
 */
#include "game/player/rockets/rocket_launcher.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sounds.h"
#include "engine/physics/block_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/player/inventory/earn_rocket_script.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// How far up a surface must face to be floor rather than wall.
constexpr float kFloorFacing = 0.7f;

constexpr int kRocketsPerLevel = 10;
constexpr std::string_view kLaunchClip = "rocketLaunchAnim";

}  // namespace

void RocketLauncher::Describe(Type<RocketLauncher>& type) {
    using Self = RocketLauncher;
    type.Field("rocketPrefab", &Self::rocketPrefab).Field("positionr", &Self::positionr);
    type.Field("launchsound", &Self::launchsound).Field("fire", &Self::fire);
    type.Field("rocketLaunchPower", &Self::rocketLaunchPower).Field("canFire", &Self::canFire);
    type.Field("shotDelayTime", &Self::shotDelayTime).Field("rocketAmmo", &Self::rocketAmmo);
    type.Field("ammoText", &Self::ammoText);
    type.State("parentWeap", &Self::parentWeap).State("EarnRocketButton", &Self::EarnRocketButton);
    type.State("ShootRocketButton", &Self::ShootRocketButton);
    // Fire schedules Rearm by this string, so the two must keep the same name.
    type.Method("Fire", &Self::Fire).Method("Rearm", &Self::Rearm);
}
TESSERA_CLASS(RocketLauncher);

void RocketLauncher::OnFirstFrame() {
    parentWeap = object().GetAbove<Weapon>();
    appController = Locator::Get<LaunchController>();
    uiManager = Locator::Get<UIManager>();
    // Where there is a UIManager its widgets replace whatever the fields held; without one,
    // ammoText stays as it was set.
    if (uiManager) {
        ammoText = uiManager->rocketText;
        EarnRocketButton = uiManager->EarnRocketButton;
        ShootRocketButton = uiManager->ShootRocketButton;
    }
    // Overwrites any count set through the field, so each launcher begins with ten.
    rocketAmmo = kRocketsPerLevel;
    // The HUD lasts from level to level, and may still show what the last level's launcher left.
    ShowCount();
}

void RocketLauncher::OnFrame() {
    if (rocketAmmo <= 0) {
        // Asked again on each frame until rocketAmmo is above zero; the two buttons are left as
        // they are meanwhile.
        if (uiManager && uiManager->m_EarnRocketButton) uiManager->m_EarnRocketButton->RewardFreeRocket();
        return;
    }
    SetShown(EarnRocketButton, false);
    SetShown(ShootRocketButton, true);
}

void RocketLauncher::Fire() {
    if (!canFire || rocketAmmo <= 0) return;
    // Without a set exit the rocket leaves from the launcher's own place.
    const Transform& exit = positionr ? *positionr : transform();
    if (const Ref<Object> rocket = Spawn(rocketPrefab, exit.position(), exit.rotation())) {
        const Ref<Camera> camera = Camera::Main();
        // The push follows the view rather than the muzzle, so the rocket heads where the player
        // looks even if the weapon model points slightly aside.
        const Vec3 along = camera ? camera->transform().forward() : exit.forward();
        if (const Ref<Rigidbody> body = rocket->Get<Rigidbody>()) {
            body->AddForce(along * static_cast<float>(rocketLaunchPower));
        }
    }
    if (fire) {
        fire->Rewind(kLaunchClip);
        fire->Play(kLaunchClip);
    }
    Sounds::PlayAt(launchsound, transform().position());
    // Stays false until Rearm runs, so with the default delay of 1 a second press within that game
    // second does nothing.
    canFire = false;
    --rocketAmmo;
    ShowCount();
    // A delayed call outlasts the weapon being put away, where a routine would end and leave the launcher dead.
    CallAfter(shotDelayTime, "Rearm");
}

void RocketLauncher::ShowCount() const {
    if (ammoText) ammoText->text = std::to_string(rocketAmmo);
}

void Rocket::Describe(Type<Rocket>& type) {
    type.Field("detonator", &Rocket::detonator).Field("time", &Rocket::time);
    type.Method("Explode", &Rocket::Explode);
}
TESSERA_CLASS(Rocket);

// OnEnable starts this, so the time counts from when the rocket becomes active, not from its first
// contact.
Routine Rocket::CountDown() {
    co_await Seconds(time);
    Explode();
}

// Enemies are recognised by the tag of the collider's own object, and through overlaps only; a
// solid contact is judged as floor or not.
void Rocket::OnOverlapStart(Collider& other) {
    if (other.object().tag() == Tag::kEnemy) Explode();
}

void Rocket::OnContactStart(const Collision& collision) {
    if (collision.tag == Tag::kGround || IsFloor(collision)) Explode();
}

bool Rocket::IsFloor(const Collision& collision) {
    // A block's tag names what it is made of, so the world's floor is known by facing up instead; its walls and
    // everything else only turn the rocket aside.
    if (!collision.collider || !collision.collider.As<BlockCollider>()) return false;
    // One point that faces up is enough. A 45 degree slope has a normal with y of about 0.71 and
    // counts as floor; a 50 degree one has 0.64 and does not.
    return std::ranges::any_of(collision.points,
                               [](const ContactPoint& point) { return point.normal.y > kFloorFacing; });
}

void Rocket::Explode() {
    // Several triggers can fire close together, such as two contacts or a contact and the
    // countdown. The first call deactivates the rocket below, so a later one stops here and only
    // one detonator is spawned.
    if (!object().activeInScene()) return;
    Spawn(detonator, transform().position(), transform().rotation());
    object().SetActive(false);
    Destroy(&object());
}

void GetRocket::Describe(Type<GetRocket>& type) {
    type.Field("weaponManager", &GetRocket::weaponManager).Field("WeaponGunz", &GetRocket::WeaponGunz);
    type.Method("Fire", &GetRocket::Fire);
}
TESSERA_CLASS(GetRocket);

void GetRocket::OnFirstFrame() {
    FindInventory();
}

void GetRocket::OnFrame() {
    // The search runs on each frame until a launcher turns up, and starts again when the reference
    // becomes empty.
    if (WeaponGunz) return;
    // The button outlives each level's inventory.
    FindInventory();
    if (weaponManager) WeaponGunz = weaponManager->object().GetBelow<RocketLauncher>();
}

void GetRocket::FindInventory() {
    if (!weaponManager) weaponManager = Locator::Get<PlayerWeapons>();
}

void GetRocket::Fire() {
    // A press before any launcher is found has no effect.
    if (WeaponGunz) WeaponGunz->Fire();
}

}  // namespace tessera
