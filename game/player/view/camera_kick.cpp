/*
 * Places and tilts the camera late in the frame from values that other components have left in its
 * fields. FollowPlayer springs after the body and adds the bob offsets, Tilt fades the old angles
 * and adds new ones, and DipGunOnLanding works out a dip that it hands to Ironsights. Ironsights
 * in turn supplies the strafe roll. Nothing happens until the walker, sights and player have been
 * found; the recentering component is optional.
 */
#include "game/player/view/camera_kick.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/view/ironsights.h"
#include "game/player/view/riding.h"

namespace tessera {
namespace {

/// After the world has been shifted, the camera holds on to the body for this long instead of trailing it.
constexpr float kRecenterSeconds = 0.3f;
// A trailing time in seconds, like camSmoothSpeed, so the smaller value holds the camera closer.
constexpr float kRidingSmoothSpeed = 0.025f;
constexpr float kReturnSpeed = 4;
/// In a level's first second, so that the view has settled when it fades in.
constexpr float kSettlingReturnSpeed = 32;
constexpr float kClipTicksPerSecond = 75;
constexpr float kLeanRoll = 3;
/// A shorter drop is no fall.
constexpr float kFallDistance = 1.25f;

}  // namespace

void CameraKick::Describe(Type<CameraKick>& type) {
    type.Field("gun", &CameraKick::gun)
        .Field("playerObj", &CameraKick::playerObj)
        .Field("weaponObj", &CameraKick::weaponObj)
        .Field("camSmoothSpeed", &CameraKick::camSmoothSpeed)
        .Field("landTime", &CameraKick::landTime)
        .Field("landAmt", &CameraKick::landAmt);
    type.State("CameraYawAmt", &CameraKick::CameraYawAmt)
        .State("CameraPitchAmt", &CameraKick::CameraPitchAmt)
        .State("CameraRollAmt", &CameraKick::CameraRollAmt)
        .State("bobAngles", &CameraKick::bobAngles)
        .State("dampOriginX", &CameraKick::dampOriginX)
        .State("dampOriginY", &CameraKick::dampOriginY)
        .State("returnSpeed", &CameraKick::returnSpeed)
        .State("strafeRollAmt", &CameraKick::strafeRollAmt)
        .State("lerpSpeedAmt", &CameraKick::lerpSpeedAmt)
        .State("tempLerpPos", &CameraKick::tempLerpPos)
        .State("targetPos", &CameraKick::targetPos)
        .State("landState", &CameraKick::landState)
        .State("landValue", &CameraKick::landValue)
        .State("gunDown", &CameraKick::gunDown)
        .State("spawnPointParent", &CameraKick::spawnPointParent)
        .State("SpawnRotation", &CameraKick::SpawnRotation);
    type.Method("Respawn", &CameraKick::Respawn);
    // The weapons follow the camera in the same pass.
    type.Runs(Order::Early, Phase::LateFrame);
}
TESSERA_CLASS(CameraKick);

Ref<Object> CameraKick::PlayerOfMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraKick> kick = camera ? camera->Get<CameraKick>() : Ref<CameraKick>();
    return kick ? kick->playerObj : Ref<Object>();
}

void CameraKick::OnCreate() {
    Locator::Add(Ref<Component>(this));
}

void CameraKick::OnFirstFrame() {
    const Ref<Object>& parent = object().parent();
    // Respawn measures from the parent's place when there is one, and adds the standing height to
    // it.
    spawnPointParent = parent ? parent->transform().position() : transform().position();
    spawnRotation = transform().rotation();
    if (!playerObj) return;
    walker_ = playerObj->Get<FPSRigidBodyWalker>();
    ironsights_ = playerObj->Get<Ironsights>();
    player_ = playerObj->Get<FPSPlayer>();
    recenter_ = playerObj->Get<WorldRecenter>();
    // Both ends of the spring start on the body, or the camera would sweep in from the world's
    // origin.
    tempLerpPos = targetPos = playerObj->transform().position();
}

void CameraKick::OnLateFrame() {
    if (!walker_ || !ironsights_ || !player_ || Time::Scale() == 0 || Time::Delta() == 0) return;
    const Ref<ClipPlayer> clips = Get<ClipPlayer>();
    // A clip leaves its last turning speeds behind; without this the camera would go on turning
    // after it.
    if (!clips || !clips->playing()) CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0;
    FollowPlayer();
    Tilt();
    DipGunOnLanding();
}

void CameraKick::FollowPlayer() {
    const Transform& body = walker_->transform();
    if (recenter_ && Time::Now() < recenter_->worldRecenterTime + kRecenterSeconds / Time::Scale()) {
        // Moving both ends together drops the distance trailed, so the shift itself is not
        // smoothed into a long glide.
        tempLerpPos = targetPos = body.position();
    } else {
        // The trailing time changes gradually as well, by 1 a second: from 0.075 to the riding
        // value of 0.025 takes 0.05 seconds.
        lerpSpeedAmt =
            MoveTowards(lerpSpeedAmt, IsRiding(*walker_) ? kRidingSmoothSpeed : camSmoothSpeed, Time::Delta());
        targetPos = body.position() + body.right() * walker_->leanPos;
        tempLerpPos = SpringTowards(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, Time::Delta());
    }
    // The bob is added after the spring because the bobs have smoothed it already; smoothing it
    // again would flatten and delay the steps.
    PlaceAt(tempLerpPos + body.right() * dampOriginX + kUp * dampOriginY);
}

void CameraKick::PlaceAt(Vec3 position) {
    // The parent goes first, since moving it carries the camera along; the second line then puts
    // the camera exactly in place.
    if (const Ref<Object>& parent = object().parent()) parent->transform().SetPosition(position);
    transform().SetPosition(position);
}

void CameraKick::Tilt() {
    returnSpeed = Time::SinceSceneLoad() < 1 ? kSettlingReturnSpeed : kReturnSpeed;
    strafeRollAmt = walker_->sprintActive ? ironsights_->sprintStrafeRoll : ironsights_->walkStrafeRoll;
    // The share of the tilt lost in this frame, and the share of the roll put in. With 0.02
    // seconds and a speed of 4 it is 0.08: a lean of 1 adds 0.24 degrees of roll a frame, which
    // balances the loss at 3 degrees.
    const float fade = Time::Delta() * returnSpeed;

    Vec3 angles = ToEuler(Slerp(transform().localRotation(), Quat(), fade));
    angles += Vec3(-bobAngles.x, bobAngles.y, -bobAngles.z);
    // An amount of 1 turns the camera by 75 degrees a second, or 1.5 in a frame of 0.02 seconds.
    angles += Vec3(CameraPitchAmt, CameraYawAmt, CameraRollAmt) * Time::Delta() * kClipTicksPerSecond;
    // Pushed in at the rate at which it fades, a roll settles at just these angles.
    angles.z -= (kLeanRoll * walker_->leanAmt + walker_->inputX * strafeRollAmt) * fade;
    transform().SetLocalEuler(angles);
}

void CameraKick::DipGunOnLanding() {
    // Taken before a landing sets the new start, so the dip begins in the frame after it.
    landElapsedTime = Time::Now() - landStartTime;
    if (walker_->fallingDistance < kFallDistance && !walker_->jumping) {
        // The exchange lets the first frame on the ground set the start; later ones would keep
        // restarting the dip.
        if (!std::exchange(landState, true)) landStartTime = Time::Now();
    } else if (landElapsedTime >= landTime) {
        landState = false;
    }

    if (landElapsedTime < landTime) {
        // Down for the first half and up for the second. With 20 and 0.35 seconds it reaches about
        // -3.5, which the division below turns into -0.036, or half that when zoomed.
        landValue += (landElapsedTime < landTime / 2 ? -landAmt : landAmt) * Time::Delta();
    } else {
        // Clears what uneven frame lengths leave over from the two halves.
        landValue = 0;
    }
    gunDown = landValue / (player_->zoomed ? 192.0f : 96.0f);
    ironsights_->jumpAmt = gunDown;
}

void CameraKick::Respawn() {
    if (!walker_) return;
    // Setting both ends of the spring makes the camera jump there instead of gliding from where
    // the player was.
    tempLerpPos = targetPos = spawnPointParent + kUp * walker_->standingCamHeight;
    PlaceAt(targetPos);
    transform().SetRotation(spawnRotation);
}

}  // namespace tessera
