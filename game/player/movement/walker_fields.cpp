/*
 * Registers the walker's members under text names, settings and references through `Field` and
 * mostly changing values through `State`. `Describe` runs the two lists in turn, then adds one
 * method and the walker's place in the physics step. Apart from the last three, the entries in the
 * lists point straight at data members, so no code of the walker runs between a name and its
 * value.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "game/player/movement/fps_rigid_body_walker.h"

namespace tessera {

using Walker = FPSRigidBodyWalker;

void FPSRigidBodyWalker::Describe(Type<FPSRigidBodyWalker>& type) {
    DescribeSettings(type);
    DescribeState(type);
    type.Method("StairStep", &Walker::StairStep);
    // It must see the velocity before `Movement` adds to it, or its brake would take the whole walk off again.
    type.Runs(Order::Early, Phase::PhysicsStep);
}
TESSERA_CLASS(FPSRigidBodyWalker);

// Being a member of the class lets this name private fields such as `maxVelocityChange`. The
// strings repeat the members' names, so a rename has to touch both if they are to stay alike.
void FPSRigidBodyWalker::DescribeSettings(Type<FPSRigidBodyWalker>& type) {
    type.Field("walkSpeed", &Walker::walkSpeed)
        .Field("m_SlowWalkSpeed", &Walker::m_SlowWalkSpeed)
        .Field("sprintSpeed", &Walker::sprintSpeed)
        .Field("swimSpeed", &Walker::swimSpeed)
        .Field("climbSpeed", &Walker::climbSpeed)
        .Field("jumpSpeed", &Walker::jumpSpeed)
        .Field("stairHeight", &Walker::stairHeight)
        .Field("InputLerpSpeed", &Walker::InputLerpSpeed)
        .Field("maxVelocityChange", &Walker::maxVelocityChange);
    // At the defaults, 5 units of stamina drained at 2 a second last for 2.5 seconds of sprint.
    // With `limitedSprint` off, stamina neither drains nor ends a sprint.
    type.Field("sprintMode", &Walker::sprintMode)
        .Field("limitedSprint", &Walker::limitedSprint)
        .Field("sprintRegenWait", &Walker::sprintRegenWait)
        .Field("sprintRegenTime", &Walker::sprintRegenTime)
        .Field("staminaForSprint", &Walker::staminaForSprint)
        .Field("catchBreathSound", &Walker::catchBreathSound);
    type.Field("allowProne", &Walker::allowProne)
        .Field("allowLeaning", &Walker::allowLeaning)
        .Field("lowerGunForClimb", &Walker::lowerGunForClimb)
        .Field("lowerGunForSwim", &Walker::lowerGunForSwim)
        .Field("lowerGunForHold", &Walker::lowerGunForHold);
    // `NoteCameraRise` compares the camera with 95% of the first two, so changing them also moves
    // the points where a rise counts as done: 0.855 and 0.4275 at the defaults. `proneCamHeight`
    // is negative by default and puts the camera below the body's centre.
    type.Field("standingCamHeight", &Walker::standingCamHeight)
        .Field("crouchingCamHeight", &Walker::crouchingCamHeight)
        .Field("proneCamHeight", &Walker::proneCamHeight)
        .Field("playerHeightMod", &Walker::playerHeightMod)
        .Field("crouchHeightPercentage", &Walker::crouchHeightPercentage);
    // `Jump` works out its take-off speed from `gravity`, so a larger value also makes the
    // take-off faster. A `fallDamageMultiplier` of 0 turns fall damage off altogether.
    type.Field("gravity", &Walker::gravity)
        .Field("slopeLimit", &Walker::slopeLimit)
        .Field("fallDamageThreshold", &Walker::fallDamageThreshold)
        .Field("fallDamageMultiplier", &Walker::fallDamageMultiplier)
        .Field("antiBunnyHopFactor", &Walker::antiBunnyHopFactor)
        .Field("holdBreathDuration", &Walker::holdBreathDuration)
        .Field("drownDamage", &Walker::drownDamage);
    // `clipMask` picks what the headroom probes and the lean cast can hit; a ceiling on a layer
    // outside it won't keep the player crouched.
    type.Field("clipMask", &Walker::clipMask)
        .Field("forwardCollision", &Walker::forwardCollision)
        .Field("mainObj", &Walker::mainObj)
        .Field("weaponObj", &Walker::weaponObj)
        .Field("CameraObj", &Walker::CameraObj)
        .Field("leanObj", &Walker::leanObj)
        .Field("myTransform", &Walker::myTransform)
        .Field("agent", &Walker::agent)
        .Field("landfx", &Walker::landfx);
}

void FPSRigidBodyWalker::DescribeState(Type<FPSRigidBodyWalker>& type) {
    // `crouched` and `prone` exclude each other: `UpdateCrouch` and `UpdateProne` clear one when
    // they set the other. These entries point at the plain members and don't uphold that.
    type.State("grounded", &Walker::grounded)
        .State("crouched", &Walker::crouched)
        .State("prone", &Walker::prone)
        .State("crouchState", &Walker::crouchState)
        .State("proneState", &Walker::proneState)
        .State("crouchRisen", &Walker::crouchRisen)
        .State("proneRisen", &Walker::proneRisen)
        .State("proneMove", &Walker::proneMove)
        .State("midPos", &Walker::midPos)
        .State("camDampSpeed", &Walker::camDampSpeed)
        .State("leanAmt", &Walker::leanAmt)
        .State("leanPos", &Walker::leanPos)
        .State("capsule", &Walker::capsule);
    // `airTime` and `landStartTime` are moments on the game clock, not durations.
    // `fallingDistance` counts downward as positive and goes back to 0 on landing.
    type.State("moving", &Walker::moving)
        .State("inputX", &Walker::inputX)
        .State("inputY", &Walker::inputY)
        .State("inputXSmoothed", &Walker::inputXSmoothed)
        .State("inputYSmoothed", &Walker::inputYSmoothed)
        .State("velocity", &Walker::velocity)
        .State("jumping", &Walker::jumping)
        .State("jumpBtn", &Walker::jumpBtn)
        .State("landStartTime", &Walker::landStartTime)
        .State("airTime", &Walker::airTime)
        .State("fallingDistance", &Walker::fallingDistance);
    // `staminaForSprintAmt` can end a little below 0, because the drain of the last sprinting
    // frame isn't clamped; a test for empty has to allow for that.
    type.State("sprintActive", &Walker::sprintActive)
        .State("canRun", &Walker::canRun)
        .State("cancelSprint", &Walker::cancelSprint)
        .State("sprintStopTime", &Walker::sprintStopTime)
        .State("staminaForSprintAmt", &Walker::staminaForSprintAmt)
        .State("staminaDepleted", &Walker::staminaDepleted)
        .State("zoomSpeed", &Walker::zoomSpeed)
        .State("hideWeapon", &Walker::hideWeapon)
        .State("holdingObject", &Walker::holdingObject);
    type.State("inWater", &Walker::inWater)
        .State("swimming", &Walker::swimming)
        .State("belowWater", &Walker::belowWater)
        .State("holdingBreath", &Walker::holdingBreath)
        .State("canWaterJump", &Walker::canWaterJump)
        .State("drowning", &Walker::drowning)
        .State("swimStartTime", &Walker::swimStartTime)
        .State("diveStartTime", &Walker::diveStartTime)
        .State("climbing", &Walker::climbing)
        .State("noClimbingSfx", &Walker::noClimbingSfx)
        .State("verticalSpeedAmt", &Walker::verticalSpeedAmt);
    // These three go through functions. `SetPosition` keeps a move made by name from counting as a
    // fall, and `RayCastHeight` has only a getter, so its entry offers no way to write it.
    type.State("position", &Walker::position, &Walker::SetPosition)
        .State("rigidbody", &Walker::rigidbody, &Walker::SetRigidbody)
        .State("RayCastHeight", &Walker::RayCastHeight);
}

}  // namespace tessera
