#include "engine/physics/physics.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/core/scene_management.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/player/fps_player.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

/// From a point one unit behind the bullet, in the axes of its flight: a little to the left, above and behind, close
/// enough to the line of flight that what it flies at stays in view ahead of it.
constexpr Vec3 kBulletCameraOffset{-0.4f, 0.3f, -1};
/// The time scale's largest fall in a step, and its climb in a second.
constexpr float kSlowingStep = 10;
constexpr float kRecoveryRate = 3;
constexpr float kNearlyNormal = 0.05f;
/// Where the climb begins. It runs on game time, so from a standstill the view would stay frozen for seconds.
constexpr float kThawedScale = 0.05f;
constexpr float kSightsFreezeAfter = 1;

}  // namespace

void Weapon::TrySpecialShot(const CastHit& hit, Vec3 direction) {
    const bool due = projectileObj && HordeScript && HordeScript->isSpecialShot && hit.collider;
    if (!due || !SceneManagement::InSniperScene()) return;
    const int layer = hit.object().layer();
    if (layer != Layer::kEnemy && layer != Layer::kWeakSpot) return;
    Log::Info("Using a bullet");
    FireProjectile(hit.point, direction);
    HordeScript->isSpecialShot = false;
    bulletTimeActive = true;
}

void Weapon::FireProjectile(Vec3 target, Vec3 direction) {
    if (!projectileObj) return;
    // There is one camera, and it follows the latest bullet.
    StopRoutines("FollowProjectile");
    Destroy(projectile_);
    StartRoutine("FollowProjectile", FollowProjectile(target, direction));
}

Routine Weapon::FollowProjectile(Vec3 target, Vec3 direction) {
    const Vec3 start = EyePosition();
    projectile_ = Spawn(projectileObj, start, projectileObj->transform().rotation());
    PlaceBulletCamera(direction);
    co_await NextFrame();

    // By the frame, because time all but stands still.
    const Vec3 step = direction * projectileSpeed;
    while (projectile_ && SquaredLength(step) > 0 &&
           Distance(start, projectile_->transform().position()) < Distance(start, target)) {
        projectile_->transform().MoveLocal(step);
        // The camera is turned along the flight, so its step is taken in the world's axes.
        if (bulletCamera) bulletCamera->transform().Move(step);
        AimBulletCamera();
        // The player's own clock pulls the other way in every frame, and physics steps have all but stopped.
        if (bulletTimeActive) BulletTime();
        co_await NextFrame();
    }
    EndFlight();
}

void Weapon::PlaceBulletCamera(Vec3 direction) {
    const Transform& bullet = projectile_->transform();
    if (!bulletCamera) bulletCamera = Spawn(bulletCameraPrefab, bullet.position(), bullet.rotation());
    if (!bulletCamera) return;
    bulletCamera->SetActive(true);
    // The bullet flies unturned, so the camera takes the way of the flight rather than the bullet's forward.
    Transform& view = bulletCamera->transform();
    view.Face(direction);
    view.SetPosition(bullet.position() - direction + view.DirectionToWorld(kBulletCameraOffset));
    AimBulletCamera();
}

void Weapon::AimBulletCamera() const {
    const Ref<Object> lens = bulletCamera ? bulletCamera->Child(0) : Ref<Object>();
    if (lens) lens->transform().FacePoint(projectile_->transform().position());
}

void Weapon::EndFlight() {
    if (bulletCamera) bulletCamera->SetActive(false);
    if (std::exchange(bulletTimeActive, false) && Time::Scale() > 0) {
        Time::SetScale(std::max(Time::Scale(), kThawedScale));
    }
    Destroy(std::exchange(projectile_, {}));
}

void Weapon::BulletTime() {
    const float scale = Time::Scale();
    if (scale == 0) return;
    if (bulletTimeActive) {
        Time::SetScale(MoveTowards(scale, bulletTimeSpeed, kSlowingStep));
    } else {
        Time::SetScale(1 - scale > kNearlyNormal ? MoveTowards(scale, 1, kRecoveryRate * Time::Delta()) : 1);
    }
}

void Weapon::ZoomAimSniperFix() {
    if (!HasPeers()) return;
    if (!player->zoomed) {
        disableOnce = true;
        IronsightsComponent->SetEnabled(true);
    } else if (disableOnce && SceneManagement::InSniperScene()) {
        disableOnce = false;
        StopRoutines("DisableIronSights");
        StartRoutine("DisableIronSights", DisableIronSights());
    }
}

Routine Weapon::DisableIronSights() {
    co_await Seconds(kSightsFreezeAfter);
    if (IronsightsComponent) IronsightsComponent->SetEnabled(false);
}

}  // namespace tessera
