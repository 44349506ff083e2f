/*
 * Leans the drone's model by starting a named routine for each tilt, which records its direction
 * in a flag and then leaves the frame-by-frame turning to LeanBody. StopTilts hands the same flags
 * to LevelBody, which reads from them which way to undo each axis and clears them when both are
 * level.
 */
#include "game/enemies/drone/flying_object_animations.h"

namespace tessera {

void FlyingObjectAnimations::Describe(Type<FlyingObjectAnimations>& type) {
    type.Field("helicopterTransform", &FlyingObjectAnimations::helicopterTransform)
        .Field("frontTiltDegrees", &FlyingObjectAnimations::frontTiltDegrees)
        .Field("backTiltDegrees", &FlyingObjectAnimations::backTiltDegrees)
        .Field("sidesTiltDegrees", &FlyingObjectAnimations::sidesTiltDegrees);
    type.State("frontTilt", &FlyingObjectAnimations::frontTilt)
        .State("backTilt", &FlyingObjectAnimations::backTilt)
        .State("leftTilt", &FlyingObjectAnimations::leftTilt)
        .State("rightTilt", &FlyingObjectAnimations::rightTilt);
    type.Method("StartFrontTilt", &FlyingObjectAnimations::StartFrontTilt)
        .Method("StartBackTilt", &FlyingObjectAnimations::StartBackTilt)
        .Method("StartLeftTilt", &FlyingObjectAnimations::StartLeftTilt)
        .Method("StartRightTilt", &FlyingObjectAnimations::StartRightTilt)
        .Method("StopTilts", &FlyingObjectAnimations::StopTilts)
        .Method("GetFrontTiltDegrees", &FlyingObjectAnimations::GetFrontTiltDegrees);
}
TESSERA_CLASS(FlyingObjectAnimations);

// Pitch counts up from 0 whatever the model's pitch was: with frontTiltDegrees 15 it writes 0 to
// 15 over 16 frames.
void FlyingObjectAnimations::StartFrontTilt() {
    StartRoutine("FrontTilt", FrontTilt());
}

// Pitch counts down from 360, so 10 degrees of back tilt end at 350.
void FlyingObjectAnimations::StartBackTilt() {
    StartRoutine("BackTilt", BackTilt());
}

void FlyingObjectAnimations::StartLeftTilt() {
    StartRoutine("LeftTilt", LeftTilt());
}

void FlyingObjectAnimations::StartRightTilt() {
    StartRoutine("RightTilt", RightTilt());
}

void FlyingObjectAnimations::StopTilts() {
    StartRoutine("ReturnToOriginalRotation", ReturnToOriginalRotation());
}

// The lookup captures this component and reads the field at each step, so a model that is replaced
// or gone is noticed in the middle of a tilt.
BodyTilt FlyingObjectAnimations::Tilts() {
    return {.body = [this] { return helicopterTransform; }, .endWithoutBody = true, .levelStaysLevel = false};
}

Routine FlyingObjectAnimations::FrontTilt() {
    // Set before the first step, so that a return to level begun halfway already knows the
    // direction.
    frontTilt = true;
    co_await LeanBody(Tilts(), BodyTilt::kPitch, true, frontTiltDegrees, false);
}

Routine FlyingObjectAnimations::BackTilt() {
    backTilt = true;
    // Yaw and roll as they were at the start.
    co_await LeanBody(Tilts(), BodyTilt::kPitch, false, backTiltDegrees, true);
}

Routine FlyingObjectAnimations::LeftTilt() {
    leftTilt = true;
    co_await LeanBody(Tilts(), BodyTilt::kRoll, true, sidesTiltDegrees, false);
}

Routine FlyingObjectAnimations::RightTilt() {
    rightTilt = true;
    co_await LeanBody(Tilts(), BodyTilt::kRoll, false, sidesTiltDegrees, false);
}

// A front tilt at 15 goes down a degree a frame and snaps to 0 from 1. An axis with neither flag
// set goes to 0 in one step.
Routine FlyingObjectAnimations::ReturnToOriginalRotation() {
    co_await LevelBody(Tilts(), frontTilt, backTilt, leftTilt, rightTilt);
}

}  // namespace tessera
