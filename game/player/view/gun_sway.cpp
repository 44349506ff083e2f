/*
 * Turns the weapons' pivot with the camera and makes the gun lag and rock. In each frame it
 * chooses amounts for the current movement, reads the camera, measures how far two smoothed copies
 * of its angles are behind, and writes the rotation. Sideways and upward lag go to Ironsights as
 * side and raise, which shift the gun's position, while the roll stays here for Point. With
 * followKicks, Point runs again after the camera has been kicked.
 */
#include "game/player/view/gun_sway.h"

#include "engine/render/camera.h"
#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/bobs.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

/// How fast the rocking changes between its walking and sprinting amounts, a second.
constexpr float kRockingChange = 60;
constexpr float kSprintYaw = 12;
// The sign is opposite to sprinting, so the gun yaws the other way. At full amounts the change
// from 12 to -16 takes about 0.47 seconds.
constexpr float kWalkYaw = -16;
constexpr float kRoll = 15;
constexpr float kLeanRoll = 10;
constexpr float kRollSmoothTime = 0.075f;

// Works in one direction and leaves a value beyond the limit alone: a gunBobYaw of 16 stays 16 in
// a sprint with a limit of 12, until walking has lowered it.
void RaiseTo(float& value, float limit) {
    if (value < limit) value = MoveTowards(value, limit, kRockingChange * Time::Delta());
}

void LowerTo(float& value, float limit) {
    if (value > limit) value = MoveTowards(value, limit, kRockingChange * Time::Delta());
}

}  // namespace

void GunSway::Describe(Type<GunSway>& type) {
    type.Field("cameraObj", &GunSway::cameraObj)
        .Field("playerObj", &GunSway::playerObj)
        .Field("weaponObj", &GunSway::weaponObj)
        .Field("swayAmount", &GunSway::swayAmount)
        .Field("rollSwayAmount", &GunSway::rollSwayAmount)
        .Field("walkBobYawAmount", &GunSway::walkBobYawAmount)
        .Field("walkBobRollAmount", &GunSway::walkBobRollAmount)
        .Field("sprintBobYawAmount", &GunSway::sprintBobYawAmount)
        .Field("sprintBobRollAmount", &GunSway::sprintBobRollAmount)
        .Field("followKicks", &GunSway::followKicks);
    type.State("swingAmt", &GunSway::swingAmt)
        .State("swingSpeed", &GunSway::swingSpeed)
        .State("rollSpeed", &GunSway::rollSpeed)
        .State("gunBobRoll", &GunSway::gunBobRoll)
        .State("gunBobYaw", &GunSway::gunBobYaw)
        .State("localSide", &GunSway::localSide)
        .State("localRaise", &GunSway::localRaise)
        .State("localRoll", &GunSway::localRoll);
}
TESSERA_CLASS(GunSway);

void GunSway::OnFirstFrame() {
    // They scale the rocking angles in ChooseAmounts, so the range is enforced once here, whatever
    // was entered.
    for (float* amount : {&walkBobYawAmount, &walkBobRollAmount, &sprintBobYawAmount, &sprintBobRollAmount}) {
        *amount = Clamp01(*amount);
    }
    mainCamera_ = Camera::Main();
    if (!playerObj || !cameraObj) return;
    walker_ = playerObj->Get<FPSRigidBodyWalker>();
    ironsights_ = playerObj->Get<Ironsights>();
    horizontalBob_ = playerObj->Get<HorizontalBob>();
    player_ = playerObj->Get<FPSPlayer>();
    // The heading at which a level starts is no turn to trail behind.
    targetRotation2 = cameraObj->transform().euler();
    targetRotationRoll = targetRotation2.y;
}

bool GunSway::CanSway() const {
    const bool hasPeers = cameraObj && mainCamera_ && walker_ && ironsights_ && horizontalBob_ && player_;
    // The frame length is a divisor in Trail, so paused frames are left out.
    return hasPeers && weapon_ && Time::Scale() > 0 && Time::Delta() > 0;
}

void GunSway::OnFrame() {
    if (!weapon_ && player_) weapon_ = player_->WeaponBehaviorComponent;
    if (!CanSway()) return;
    ChooseAmounts();
    ReadCamera();
    Trail();
    Point();
}

void GunSway::OnLateFrame() {
    // The camera has been kicked since, and a gun that followed a frame later would flicker.
    if (followKicks && CanSway()) Point();
}

void GunSway::ChooseAmounts() {
    // Sets the cap on the lag, the lag for each degree a second, and the roll, all scaled by the
    // weapon's own sway.
    const auto choose = [&](float weaponSway, float reach, float swing, float roll) {
        swingAmt = swayAmount * reach * weaponSway;
        swingSpeed = swayAmount * swing * weaponSway;
        rollSpeed = rollSwayAmount * roll * weaponSway;
    };
    if (walker_->canRun) {
        // No roll from turning in a sprint; localRoll eases back to 0.
        choose(weapon_->swayAmountUnzoomed, 0.02f, 0.000025f, 0);
        RaiseTo(gunBobYaw, sprintBobYawAmount * kSprintYaw);
        RaiseTo(gunBobRoll, sprintBobRollAmount * kRoll);
        return;
    }
    LowerTo(gunBobYaw, walkBobYawAmount * kWalkYaw);
    LowerTo(gunBobRoll, walkBobRollAmount * kRoll);
    // Aiming allows less lag but three times the roll. Melee weapons and reloading keep the
    // amounts of the hip.
    if (player_->zoomed && !weapon_->IsMelee() && !ironsights_->reloading) {
        choose(weapon_->swayAmountZoomed, 0.025f, 0.0001f, 0.075f);
    } else {
        choose(weapon_->swayAmountUnzoomed, 0.035f, 0.00015f, 0.025f);
    }
}

void GunSway::ReadCamera() {
    targetRotation = cameraObj->transform().localEuler();
    zAxis1 = mainCamera_->transform().localEuler().z;
    zAxis2 = targetRotation.z;
    // The step is tiny, so the gun takes practically the roll of the main camera, not that of
    // cameraObj.
    targetRotation.z = MoveTowardsAngle(zAxis1, zAxis2, 0.0625f * Time::Delta());
}

void GunSway::Trail() {
    const float delta = Time::Delta();
    // The lag is measured before the copies move on below. As they catch up almost within a frame,
    // dividing by its length gives the turning speed: 2 degrees in 0.02 seconds are 100 a second,
    // which at a swingSpeed of 0.00015 makes 0.015 units.
    localSide = -AngleBetween(targetRotation2.y, targetRotation.y) * swingSpeed / delta;
    localRaise = AngleBetween(targetRotation2.x, targetRotation.x) * swingSpeed / delta;
    ironsights_->side = Clamp(localSide, -swingAmt, swingAmt);
    ironsights_->raise = Clamp(localRaise, -swingAmt, swingAmt);
    // Uses the slower copy, so the roll lingers after a turn, and eases towards it rather than
    // jumping.
    localRoll = LerpAngle(localRoll, AngleBetween(targetRotationRoll, targetRotation.y) * rollSpeed * -3, 5 * delta);

    targetRotation2.x = SpringTowardsAngle(targetRotation2.x, targetRotation.x, dampVelocity1, dampSpeed, delta);
    targetRotation2.y = SpringTowardsAngle(targetRotation2.y, targetRotation.y, dampVelocity2, dampSpeed, delta);
    // Shares its target with the yaw above but needs a velocity of its own, as each spring carries
    // one from frame to frame.
    targetRotationRoll =
        SpringTowardsAngle(targetRotationRoll, targetRotation.y, dampVelocity6, kRollSmoothTime, delta);
}

void GunSway::Point() {
    // The same smoothed offset that moves the camera, which keeps gun and view in step. An offset
    // of 0.05 at a gunBobYaw of -16 yaws the gun by -0.8 degrees.
    const float bob = horizontalBob_->dampOrg;
    const Vec3 sway(0, bob * gunBobYaw, localRoll - bob * gunBobRoll - kLeanRoll * walker_->leanPos);
    if (followKicks) {
        // A world rotation built on the kicked camera, with the sway in that camera's own axes.
        // The other branch starts from the angles of cameraObj.
        transform().SetRotation(mainCamera_->transform().rotation() * FromEuler(sway));
    } else {
        transform().SetLocalEuler(targetRotation + sway);
    }
}

}  // namespace tessera
