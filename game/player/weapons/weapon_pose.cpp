#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_clips.h"

namespace tessera {
namespace {

/// How far it sinks on a ladder. A blade is long, and must go further to leave the view.
constexpr float kGunClimbDrop = -0.4f;
constexpr float kBladeClimbDrop = -1.4f;
/// A fall deeper than this ends the sprint pose.
constexpr float kRealFall = 0.75f;
/// The share of the sprint clip within which the gun still points ahead.
constexpr float kRaisedWithin = 0.35f;
constexpr float kPistolLowerSpeed = 4;
constexpr float kRifleLowerSpeed = 2;
constexpr float kSettleTime = 0.14f;

}  // namespace

void Weapon::UpdateReadiness() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (walker.hideWeapon) {
        if (walker.lowerGunForClimb) IronsightsComponent->climbMove = IsMelee() ? kBladeClimbDrop : kGunClimbDrop;
        SetReady(!walker.lowerGunForClimb);
        return;
    }
    IronsightsComponent->climbMove = 0;
    if (IsBraced()) {
        sprintReloadState = false;
        SetReady(true);
    } else {
        SetReady(vertical == 0 && (horizontal == 0 || !walker.prone));
    }
}

/// Whether the player holds it ready however they move.
bool Weapon::IsBraced() const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool upright = !walker.sprintActive && !walker.prone;
    const bool airborne = (!walker.grounded && walker.jumping) || walker.fallingDistance > kRealFall;
    const bool inUse =
        IronsightsComponent->reloading || (player->zoomed && !IsMelee()) || (InputComponent->fireHold && !walker.prone);
    return upright || airborne || inUse || walker.crouched || walker.cancelSprint;
}

void Weapon::SetReady(bool ready) {
    if (ready && !sprintState) recoveryTime = Time::Now();
    sprintState = ready;
    canShoot = ready;
}

bool Weapon::WantsSprintPose() const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool rising = walker.proneRisen && walker.midPos < walker.standingCamHeight;
    const bool running = walker.moving && !walker.cancelSprint && !walker.crouched && !rising;
    return running && !canShoot && !walker.hideWeapon && !IronsightsComponent->reloading;
}

void Weapon::AnimateSprintPose() {
    const bool lower = WantsSprintPose();
    if (lower == sprintAnimState) return;
    sprintAnimState = lower;
    playerWeapons->sprintSwitchTime = Time::Now();

    // The clip holds its pose while its time runs on past either end.
    const ClipsOf own(&object());
    own.SetProgress(SprintClip(), Clamp01(own.Progress(SprintClip())));
    const float speed = PistolSprintAnim ? kPistolLowerSpeed : kRifleLowerSpeed;
    own.Resume(SprintClip(), lower ? speed : -speed);
}

std::string_view Weapon::SprintClip() const {
    return PistolSprintAnim ? WeaponClip::kPistolSprinting : WeaponClip::kRifleSprinting;
}

bool Weapon::IsRaised(std::string_view sprintClip) const {
    return ClipsOf(&object()).Progress(sprintClip) < kRaisedWithin;
}

void Weapon::SettleAngles() {
    const float delta = Time::EvenDelta();
    if (delta <= 0) return;
    for (int axis = 0; axis < 3; ++axis) {
        gunAngles[axis] =
            SpringTowardsAngle(gunAngles[axis], gunAnglesTarget[axis], gunAngleVel[axis], kSettleTime, delta);
    }
    transform().SetLocalEuler(gunAngles);
}

}  // namespace tessera
