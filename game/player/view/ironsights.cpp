/*
 * Decides where the gun sits, how wide the view is and how strongly things bob. Each frame first
 * eases the gun and the field of view towards the targets left by the frame before, then picks new
 * ones: a pose for standing, walking or sprinting, then sway and jump offsets, and at last the
 * sights or the hip. That last choice reads what the earlier steps have set and may overrule it,
 * so their order counts. GunSway feeds in side and raise, CameraKick jumpAmt; results also go to
 * the walker and the mouse looks.
 */
#include "game/player/view/ironsights.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/audio/sounds.h"
#include "engine/render/camera.h"
#include "game/core/scene_management.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/bobs.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_clips.h"

namespace tessera {
namespace {

// Shorter than the smoothing time below, so the gun turns back before it has gone the whole way of
// a kick.
constexpr float kKickBackSeconds = 0.1f;
constexpr float kKickBackSmoothTime = 0.25f;
/// Units a second at which the gun slides to its sprinting side and back.
constexpr float kSprintSlide = 16;
/// A gun that has turned further than this into its sprinting pose cannot be aimed.
constexpr float kAimablePose = 0.35f;
/// A drop of the first ends the sprinting pose, and one of the second lowers the gun as a jump does.
constexpr float kStumbleDistance = 0.75f;
constexpr float kFallDistance = 1.25f;
constexpr float kLowSideMove = -0.0125f;

}  // namespace

void Ironsights::Describe(Type<Ironsights>& type) {
    type.Field("playerObj", &Ironsights::playerObj)
        .Field("weaponObj", &Ironsights::weaponObj)
        .Field("CameraObj", &Ironsights::CameraObj)
        .Field("WeapCameraObj", &Ironsights::WeapCameraObj)
        .Field("AimingSmoothMouseLookComponent", &Ironsights::AimingSmoothMouseLookComponent)
        .Field("defaultFov", &Ironsights::defaultFov)
        .Field("sprintFov", &Ironsights::sprintFov)
        .Field("weaponCamFovDiff", &Ironsights::weaponCamFovDiff)
        .Field("zoomMode", &Ironsights::zoomMode)
        .Field("zoomSensitivity", &Ironsights::zoomSensitivity)
        .Field("sightsUpSnd", &Ironsights::sightsUpSnd)
        .Field("sightsDownSnd", &Ironsights::sightsDownSnd)
        .Field("sprintStrafeRoll", &Ironsights::sprintStrafeRoll)
        .Field("walkStrafeRoll", &Ironsights::walkStrafeRoll);
    type.State("weapon", &Ironsights::weapon)
        .State("gun", &Ironsights::gun)
        .State("gunObj", &Ironsights::gunObj)
        .State("reloading", &Ironsights::reloading)
        .State("switchMove", &Ironsights::switchMove)
        .State("climbMove", &Ironsights::climbMove)
        .State("jumpAmt", &Ironsights::jumpAmt)
        .State("side", &Ironsights::side)
        .State("raise", &Ironsights::raise)
        .State("nextFov", &Ironsights::nextFov)
        .State("newFov", &Ironsights::newFov)
        .State("FovSmoothSpeed", &Ironsights::FovSmoothSpeed)
        .State("nextPosX", &Ironsights::nextPosX)
        .State("nextPosY", &Ironsights::nextPosY)
        .State("nextPosZ", &Ironsights::nextPosZ)
        .State("newPosX", &Ironsights::newPosX)
        .State("newPosY", &Ironsights::newPosY)
        .State("newPosZ", &Ironsights::newPosZ)
        .State("zPosRecNext", &Ironsights::zPosRecNext)
        .State("zPosRec", &Ironsights::zPosRec)
        .State("gunAnimTime", &Ironsights::gunAnimTime)
        .State("zoomSfxState", &Ironsights::zoomSfxState)
        .State("horizontalGunPosAmt", &Ironsights::horizontalGunPosAmt)
        .State("weaponSprintXPositionAmt", &Ironsights::weaponSprintXPositionAmt)
        .State("bobMove", &Ironsights::bobMove)
        .State("sideMove", &Ironsights::sideMove)
        .State("jumpmove", &Ironsights::jumpmove);
    DescribeBob(type);
}
TESSERA_CLASS(Ironsights);

void Ironsights::OnFirstFrame() {
    if (!playerObj) playerObj = Ref<Object>(&object());
    walker_ = playerObj->Get<FPSRigidBodyWalker>();
    verticalBob_ = playerObj->Get<VerticalBob>();
    horizontalBob_ = playerObj->Get<HorizontalBob>();
    player_ = playerObj->Get<FPSPlayer>();
    input_ = playerObj->Get<InputControl>();
    if (CameraObj) look_ = CameraObj->Get<SmoothMouseLook>();
    if (weaponObj) inventory_ = weaponObj->Get<PlayerWeapons>();
    if (WeapCameraObj) weaponCamera_ = WeapCameraObj->Get<Camera>();
    mainCamera_ = Camera::Main();
    // Asked once; it makes the aimed gun steadier in PoseStanding.
    steadyScene_ = SceneManagement::InSniperScene();
}

bool Ironsights::HasPeers() const {
    // The look and the weapon camera are not required here, as both are tested where they are
    // used.
    return walker_ && verticalBob_ && horizontalBob_ && player_ && input_ && inventory_ && mainCamera_;
}

void Ironsights::OnFrame() {
    if (!weapon || !gun || !HasPeers() || Time::Scale() == 0 || Time::Delta() == 0) return;
    EaseGun();
    EaseFieldOfView();
    if (walker_->moving) {
        PoseMoving();
    } else {
        PoseStanding();
    }
    ChooseSway();
    ChooseJumpMove();
    // Must come before CanAim, which compares it with kAimablePose.
    gunAnimTime = SprintClipProgress();

    if (CanAim()) {
        AimDownSights(GunBob());
        BobAiming();
    } else {
        HoldAtHip(GunBob());
        BobAtHip();
    }
}

void Ironsights::EaseGun() {
    const float delta = Time::Delta();
    newPosX = SpringTowards(newPosX, nextPosX, dampVel.x, yDampSpeed, delta);
    newPosY = SpringTowards(newPosY, nextPosY, dampVel.y, yDampSpeed, delta);
    newPosZ = SpringTowards(newPosZ, nextPosZ, dampVel.z, zDampSpeed, delta);
    // The recoil has a spring of its own and is added to the depth, so a shot does not disturb the
    // easing between poses.
    zPosRec = SpringTowards(zPosRec, zPosRecNext, recZDamp, kKickBackSmoothTime, delta);
    tempGunPos = {newPosX, newPosY, newPosZ + zPosRec};
    gun->SetLocalPosition(tempGunPos);

    const float kickBack = player_->zoomed ? weapon->kickBackAmtZoom : weapon->kickBackAmtUnzoom;
    // The target is the kick for a tenth of a second after a shot and 0 from then on. It is chosen
    // after the gun has been placed, so it counts from the next frame.
    zPosRecNext = Time::Now() < weapon->shootStartTime + kKickBackSeconds ? kickBack : 0;
}

void Ironsights::EaseFieldOfView() {
    // Starts from the camera's present value rather than the last newFov, so a change made
    // elsewhere is eased away instead of being overwritten at once.
    newFov = SpringTowards(mainCamera_->fieldOfView, nextFov, dampFOV, FovSmoothSpeed, Time::Delta());
    if (weaponCamera_) {
        // A strong scope would otherwise turn the weapon's picture inside out.
        constexpr float kNarrowest = 1;
        // Uses the main camera's value from before this frame's step. A view of 5 less a
        // difference of 10 would give -5, and the limit makes it 1.
        weaponCamera_->fieldOfView = std::max(mainCamera_->fieldOfView - weaponCamFovDiff, kNarrowest);
    }
    mainCamera_->fieldOfView = newFov;
}

bool Ironsights::IsLow() const {
    // The height test also covers the way between stances: with a standing height of 0.9, anything
    // under 0.765 counts as low.
    return walker_->crouched || walker_->midPos < 0.85f * walker_->standingCamHeight;
}

bool Ironsights::IsZoomedWithGun() const {
    return player_->zoomed && !weapon->IsMelee();
}

void Ironsights::PoseStanding() {
    nextFov = defaultFov;
    horizontalGunPosAmt = weapon->weaponNormalPosition.x;
    // What is left of the sprinting slide drains slowly here. It does not move the standing gun,
    // but the next step starts sliding from what remains.
    if (weaponSprintXPositionAmt > 0) weaponSprintXPositionAmt -= 0.25f * Time::Delta();
    sprintBob = 96;

    const bool tuckedIn = IsLow() && !reloading && !player_->zoomed;
    bobMove = tuckedIn ? -0.005f : 0;
    sideMove = tuckedIn ? kLowSideMove : 0;

    float steadiness = walker_->swimming ? 400 : 800;
    // A divisor, so larger is steadier: 800 lets the gun drift by 0.00125 units, 4800 by about
    // 0.0002.
    if (IsZoomedWithGun()) steadiness = steadyScene_ ? 100000 : 4800;
    // The two rates differ, so the gun wanders in a figure that repeats after about 25 seconds
    // rather than along a line.
    idleX = std::sin(1.25f * Time::Now()) / steadiness;
    idleY = std::sin(1.5f * Time::Now()) / steadiness;
}

void Ironsights::PoseMoving() {
    idleX = idleY = 0;
    // Set before the choice below, since a sprint widens it in some cases only.
    nextFov = defaultFov;
    if (InSprintPose() && walker_->fallingDistance < kStumbleDistance && !player_->zoomed) {
        PoseSprinting();
    } else {
        PoseWalking();
    }
}

bool Ironsights::InSprintPose() const {
    const FPSRigidBodyWalker& walker = *walker_;
    if (walker.crouched) return false;
    // With proneRisen set, the gun waits until the eyes are back at standing height. Otherwise
    // lying prone is enough without a sprint, so crawling uses this pose as well.
    if (walker.proneRisen) {
        return walker.sprintActive && !walker.cancelSprint && walker.midPos >= walker.standingCamHeight;
    }
    return !reloading && (walker.prone || walker.sprintActive);
}

void Ironsights::PoseSprinting() {
    sprintBob = 128;
    // Reloading can still arrive here, through the proneRisen case of InSprintPose. The gun then
    // gives up the sprinting swing and drops slightly, and its sideways slide stays where it is.
    if (walker_->cancelSprint || reloading || walker_->jumping) {
        gunRunSide = gunRunUp = 1;
        bobMove = -0.01f;
        if (!walker_->prone) switchMove = 0;
        return;
    }
    // Strafing alone or crawling does not widen the view.
    if (walker_->inputY != 0 && !walker_->prone) nextFov = sprintFov;
    // Fast enough to look immediate: an offset of 0.2 units is covered in 0.0125 seconds.
    weaponSprintXPositionAmt =
        MoveTowards(weaponSprintXPositionAmt, weapon->weaponSprintPosition.x, kSprintSlide * Time::Delta());
    horizontalGunPosAmt = weapon->weaponNormalPosition.x + weaponSprintXPositionAmt;
    gunRunSide = 2;
    // Builds up during a sprint, from 1 to 1.4 in 1.6 seconds; walking puts it back to 1.
    if (gunRunUp < 1.4f) gunRunUp += 0.25f * Time::Delta();
    bobMove = gunup + weapon->weaponSprintPosition.y;
}

void Ironsights::PoseWalking() {
    gunRunSide = gunRunUp = 1;
    // The same slide as in a sprint, run back to 0, so the gun returns to its normal side without
    // a jump.
    weaponSprintXPositionAmt = MoveTowards(weaponSprintXPositionAmt, 0, kSprintSlide * Time::Delta());
    horizontalGunPosAmt = weapon->weaponNormalPosition.x + weaponSprintXPositionAmt;
    sprintBob = 216;
    if (reloading) {
        bobMove = sideMove = 0;
    } else if (IsZoomedWithGun()) {
        sprintBob = 96;
        bobMove = 0;
    } else {
        bobMove = IsLow() ? -0.01f : -0.005f;
        sideMove = IsLow() ? kLowSideMove : 0;
    }
}

void Ironsights::ChooseSway() {
    const FPSRigidBodyWalker& walker = *walker_;
    // The height test holds the wide sway back until the body is down at crouching height. The
    // factors scale the bob in HoldAtHip, where 1 leaves it unchanged.
    if (walker.allowProne && walker.prone && walker.moving && walker.midPos <= walker.crouchingCamHeight) {
        proneSwayX = weapon->PistolSprintAnim ? 1.5f : 3.5f;
        proneSwayY = weapon->PistolSprintAnim ? 2.5f : 4.5f;
    } else {
        proneSwayX = proneSwayY = 1;
    }
}

void Ironsights::ChooseJumpMove() {
    constexpr float kRiseSeconds = 0.175f;
    // On the ground, or in a drop of up to 1.25 units, there is no offset.
    if (!walker_->jumping && walker_->fallingDistance <= kFallDistance) {
        jumpmove = 0;
    } else if (player_->zoomed) {
        jumpmove = -0.01f;
    } else {
        // The gun goes up for the first 0.175 seconds after airTime and down from then on; zoomed,
        // it keeps to one small drop.
        jumpmove = Time::Now() < walker_->airTime + kRiseSeconds ? 0.015f : -0.025f;
    }
}

float Ironsights::SprintClipProgress() const {
    const Ref<ClipPlayer> clips = gun->Get<ClipPlayer>();
    // Counts as fully out of the sprinting pose, so a gun without clips is not kept from aiming by
    // it.
    if (!clips) return 0;
    const bool pistol = weapon->PistolSprintAnim && walker_->canRun;
    return clips->State(pistol ? WeaponClip::kPistolSprinting : WeaponClip::kRifleSprinting).progress();
}

// Being zoomed is not enough. With a switchTime of 10 and a readyTime of 0.6, the sights stay down
// until after 10.6, and a last reload is waited out in the same way even when reloading is off.
bool Ironsights::CanAim() const {
    const bool drawn = Time::Now() > inventory_->switchTime + weapon->readyTime;
    const bool loaded = !reloading && Time::Now() > weapon->reloadLastStartTime + weapon->reloadLastTime;
    const bool armed = inventory_->currentWeaponID != WeaponID::Unarmed;
    return IsZoomedWithGun() && player_->hitPoints > 0 && armed && drawn && loaded && gunAnimTime < kAimablePose;
}

void Ironsights::AimDownSights(Vec2 gunBob) {
    constexpr float kSwayDivisor = 1.5f;
    // Replaces the field of view that the pose has chosen, so this has to run after it.
    nextFov = weapon->fov();
    // Half the smoothing time used at the hip, so the sights come up faster than they go down.
    FovSmoothSpeed = yDampSpeed = 0.09f;
    zDampSpeed = 0.15f;

    const Vec3 place = weapon->weaponZoomPosition;
    // Aiming keeps two thirds of the lag from GunSway: a side of 0.03 shifts the gun by 0.02.
    nextPosX = place.x + idleX + side / kSwayDivisor + gunBob.x;
    nextPosY = place.y + idleY + raise / kSwayDivisor + Lift() + gunBob.y;
    nextPosZ = place.z;

    walker_->zoomSpeed = true;
    SoundSights(true);
    ScaleSensitivity(zoomSensitivity);
}

void Ironsights::HoldAtHip(Vec2 gunBob) {
    FovSmoothSpeed = 0.18f;
    // A little slower during a weapon switch.
    yDampSpeed = inventory_->switching ? 0.2f : 0.18f;
    zDampSpeed = 0.1f;

    const Vec3 place = weapon->weaponNormalPosition;
    // The sideways place comes from the pose, which may include the sprinting slide, while height
    // and depth are the weapon's own. A leanAmt of 1 adds about 0.017 units.
    nextPosX = horizontalGunPosAmt + idleX + side + sideMove + walker_->leanAmt / 60 + gunBob.x * proneSwayX;
    nextPosY = place.y + idleY + raise + Lift() + gunBob.y * proneSwayY;
    nextPosZ = place.z;

    walker_->zoomSpeed = false;
    SoundSights(false);
    ScaleSensitivity(1);
}

void Ironsights::SoundSights(bool up) {
    // zoomSfxState tells which sound is due next, true for raising. As this is called in each
    // frame, the test lets one sound through per change. Melee and unarmed weapons return before
    // the state flips, so the sound that was due stays due.
    if (zoomSfxState != up || weapon->IsMelee() || weapon->unarmed) return;
    Sounds::PlayAt(up ? sightsUpSnd : sightsDownSnd, mainCamera_->transform().position());
    zoomSfxState = !up;
}

void Ironsights::ScaleSensitivity(float factor) {
    for (const Ref<SmoothMouseLook>& look : {look_, AimingSmoothMouseLookComponent}) {
        // Scales the base sensitivity, not the last result, or the factor would compound from
        // frame to frame. AimingSnap runs later and replaces the value while it holds an enemy.
        if (look) look->sensitivityAmt = look->sensitivity * factor;
    }
}

}  // namespace tessera
