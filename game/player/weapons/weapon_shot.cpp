/*
 * Carries out a single shot, from its sound and motion to what it hits and how it shakes the view.
 * FireOneShot is the routine that leads through it: a blade waits for its swing before it strikes,
 * while a gun or a throw kicks, spends a round and hits without a wait. ResolvePellets then sends
 * each pellet from the eye in a direction of its own. Spread and view climb can grow with
 * `bulletsJustFired`, so a shot has to be counted before this routine starts.
 */
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_clips.h"

namespace tessera {
namespace {

constexpr float kShotVolume = 0.9f;
constexpr float kLowestShotPitch = 0.96f;
/// How far from the struck surface a round's impact appears.
constexpr float kImpactLift = 0.3f;
/// The share of the reload time after which the next arrow shows.
constexpr float kNextArrowAt = 0.9f;

constexpr float kRightSwingSpeed = 1.7f;
constexpr float kLeftSwingSpeed = 1.6f;
constexpr float kSwingFade = 0.1f;
/// Of the player's own radius.
constexpr float kSwingWidth = 1.0f / 3;

// What each way of shooting leaves of the spread. A single shot counts only where the player chose that mode.
constexpr float kAimedSingleSpread = 1.0f / 5;
constexpr float kAimedSpread = 1.0f / 3;
constexpr float kSingleSpread = 0.5f;
constexpr float kCrouchedSpread = 0.75f;

constexpr float kHipKick = 1.75f;
constexpr float kCrouchWalkKick = 2.75f;
/// The share of a kick that the camera takes.
constexpr float kKickShare = 0.1f;
constexpr float kClimbPerKickUp = 0.125f;
constexpr float kClimbPerKickSide = 0.25f;
constexpr float kBaseRecoil = 1.2f;
constexpr float kProneRecoil = 0.5f;
/// What a growing recoil adds to the climb, sideways and upward.
constexpr Vec2 kGrowingClimb{0.5f, 1.0f / 6};

}  // namespace

Routine Weapon::FireOneShot() {
    if (!canShoot || !HasPeers()) co_return;
    PlayShotSound();
    if (heldProjectileMesh) StartRoutine("HideProjectile", HideProjectile());

    if (IsMelee() && !ThrowAnim) {
        AnimateSwing(swingSide);
        if (!oneSided) swingSide = !swingSide;
        // Eye and direction are read only after this delay, so the blow lands where the player
        // looks by then, not where the swing began.
        co_await Seconds(meleeSwingDelay);
        if (!HasPeers()) co_return;
    } else {
        if (ThrowAnim) {
            AnimateSwing(true);
        } else {
            ClipsOf(weaponMesh).Restart(WeaponClip::kFire, fireAnimSpeed);
        }
        WeaponKick();
        --bulletsLeft;
        // ContinueBurst goes on firing until this count reaches `burstShots`.
        if (burstFire && !semiAuto) ++burstShotsFired;
    }
    ResolvePellets();
}

void Weapon::PlayShotSound() {
    if (!firefx || firefx->volume <= 0) return;
    firefx->clip = fireSnd;
    firefx->pitch = Random::Range(kLowestShotPitch, 1.0f) * Time::Scale();
    // Dividing by the source's own volume evens it out: a source at 0.5 gets a factor of 1.8, and
    // the product is 0.9 again. The check at the top keeps the divisor above zero.
    firefx->PlayOnTop(fireSnd, kShotVolume / firefx->volume);
}

Routine Weapon::HideProjectile() {
    if (heldProjectileMesh) heldProjectileMesh->SetActive(false);
    // With a reload time of 2 seconds the mesh comes back after 1.8. If the reserve is empty by
    // then, it stays hidden.
    co_await Seconds(reloadTime * kNextArrowAt);
    if (heldProjectileMesh && ammo > 0) heldProjectileMesh->SetActive(true);
}

void Weapon::AnimateSwing(bool right) {
    if (right) {
        ClipsOf(mainCamera_).Restart(WeaponClip::kCameraSwingRight, kRightSwingSpeed);
    } else {
        ClipsOf(mainCamera_).Restart(WeaponClip::kCameraSwingLeft, kLeftSwingSpeed);
    }
    ClipsOf(weaponMesh).Restart(right ? WeaponClip::kSwingRight : WeaponClip::kSwingLeft, fireAnimSpeed, kSwingFade);
}

void Weapon::ResolvePellets() {
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        const Vec3 direction = SprayDirection();
        if (shootsArrows && WeaponEffectsComponent) {
            const Ref<Transform> muzzle = muzzleFlash ? &muzzleFlash->transform() : &transform();
            WeaponEffectsComponent->ArrowTracers(direction, muzzle, FPSWalkerComponent->holdingBreath);
        }
        if (IsMelee() && !ThrowAnim) {
            Strike(EyePosition(), direction);
        } else {
            ShootRay(EyePosition(), direction);
        }
    }
}

void Weapon::ShootRay(Vec3 origin, Vec3 direction) {
    std::optional<CastHit> hit = Physics::CastRay(origin, direction, range(), bulletMask);
    if (!hit) return;
    Land(*hit, direction);
    // Water stops the first ray, so a second one goes on from there and the shot lands on both the
    // surface and what lies below. It has the full range again: with a range of 100 and water at
    // 40, it reaches 140 from the eye. Where it finds nothing, there is neither a special shot nor
    // an impact.
    if (hit->tag == Tag::kWater) {
        hit = Physics::CastRay(hit->point, direction, range(), liquidMask);
        if (!hit) return;
        Land(*hit, direction);
    }
    TrySpecialShot(*hit, direction);
    // Off the surface, so that a blast there sees what stands in front of it.
    if (impactObj) ShowImpact(hit->point + hit->normal * kImpactLift);
}

void Weapon::Strike(Vec3 origin, Vec3 direction) {
    const Probe blade = Probe::Sphere(origin, capsule_ ? capsule_->radius() * kSwingWidth : 0);
    // Half the height modifier is added as a share of the range: a range of 2 and a modifier of
    // 0.5 reach 2.5.
    const float reach = range() + range() * FPSWalkerComponent->playerHeightMod * 0.5f;
    std::optional<CastHit> hit = Physics::Cast(blade, direction, reach, bulletMask);
    // The sphere passes over what is so close that it starts inside.
    if (!hit) hit = Physics::CastRay(origin, direction, range(), bulletMask);
    if (hit) Land(*hit, direction);
}

void Weapon::Land(const CastHit& hit, Vec3 direction) {
    HitObject(hit, direction);
}

Vec3 Weapon::EyePosition() const {
    return (mainCamera_ ? mainCamera_->transform() : transform()).position();
}

// For a `shotSpread` of 0.1, an aimed shot in a chosen single mode keeps 0.02, and crouching makes
// that 0.015. With growing recoil, the first shots of a row multiply it by 1.2, to 0.018. That
// last factor is not kept in `shotSpreadAmt`.
Vec3 Weapon::SprayDirection() {
    if (!HasPeers()) return transform().forward();
    const bool single = fireModeSelectable && semiAuto;
    if (player->zoomed && !IsMelee()) {
        shotSpreadAmt = shotSpread * (single ? kAimedSingleSpread : kAimedSpread);
    } else {
        shotSpreadAmt = shotSpread * (single ? kSingleSpread : 1);
    }
    if (FPSWalkerComponent->crouched) shotSpreadAmt *= kCrouchedSpread;

    const float spread = shotSpreadAmt * (useRecoilIncrease ? RecoilGrowth(aimDirRecoilIncrease) : 1);
    const float x = spread * (1 - 2 * Random::Fraction());
    const float y = spread * (1 - 2 * Random::Fraction());
    // The forward part is 1, so x and y are the tangents of the angles by which the pellet strays.
    return transform().DirectionToWorld({x, y, 1});
}

/// How much worse a row of shots has made the next one.
float Weapon::RecoilGrowth(float slowness) const {
    // The check on `slowness` also guards the division below. With 3 shots free and a slowness of
    // 1.2 the exponent is 1, so the fourth shot gives 2 and the fifth 3. A slowness of 2.4
    // flattens the fourth to about 1.4.
    if (bulletsJustFired <= shotsBeforeRecoil || slowness <= 0) return kBaseRecoil;
    return std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1), kBaseRecoil / slowness);
}

void Weapon::WeaponKick() {
    if (!HasPeers()) return;
    const bool steady = (player->zoomed || FPSWalkerComponent->prone) && !IsMelee();
    const bool crouchWalking = FPSWalkerComponent->crouched && (horizontal != 0 || vertical != 0);
    // Aiming or lying down goes before crouch walking, and a blade never counts as steady. Whoever
    // crouches without moving gets the hip kick.
    const float looseness = steady ? 1 : crouchWalking ? kCrouchWalkKick : kHipKick;
    kickUpAmt = kickUp * looseness;
    kickSideAmt = kickSide * looseness;

    const float side = Random::Range(-2 * kickSideAmt, 2 * kickSideAmt);
    // Sideways the kick may go either way, but upward it has a floor: a `kickUp` of 2 from the hip
    // becomes 3.5 and draws between 5.25 and 7.
    const float up = Random::Range(1.5f * kickUpAmt, 2 * kickUpAmt);
    Transform& eye = mainCamera_->transform();
    kickRotation = FromEuler(eye.localEuler() - Vec3(up, side, 0));
    eye.SetLocalRotation(Slerp(eye.localRotation(), kickRotation, kKickShare));
    if (useViewClimb) ClimbView(up, side);
}

void Weapon::ClimbView(float up, float side) {
    Vec2 climb{0};
    if (viewClimbUp > 0) climb.y = up * kClimbPerKickUp * viewClimbUp;
    if (viewClimbSide > 0 || viewClimbRight > 0) climb.x = viewClimbRight + side * kClimbPerKickSide * viewClimbSide;
    if (useRecoilIncrease) {
        // An upward climb of 1.5 becomes 0.3 in the first shots of a row, by 1/6 and 1.2. Lying
        // down makes it 0.125, however long the row is.
        climb *= kGrowingClimb * (FPSWalkerComponent->prone ? kProneRecoil : RecoilGrowth(viewKickIncrease));
    }
    for (const Ref<SmoothMouseLook>& look : {MouseLookComponent, AimingSmoothMouseLookComponent}) {
        if (!look) continue;
        // Added rather than set, so that the climb of quick shots piles up.
        look->recoilX += climb.x;
        look->recoilY += climb.y;
    }
}

}  // namespace tessera
