#include "game/enemies/drone/flying_object_animations.h"

namespace tessera {
namespace {

/// Degrees a frame.
constexpr float kTiltStep = 1;
constexpr float kFullTurn = 360;

}  // namespace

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

void FlyingObjectAnimations::StartFrontTilt() {
    StartRoutine("FrontTilt", FrontTilt());
}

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

// Each tilt writes once a frame, once the frame's motion is done, and stops after the angle that reaches its limit.

Routine FlyingObjectAnimations::FrontTilt() {
    frontTilt = true;
    for (float pitch = 0;; pitch += kTiltStep) {
        co_await EndOfFrame();
        if (!helicopterTransform) co_return;
        const Vec3 angles = helicopterTransform->euler();
        helicopterTransform->SetEuler({pitch, angles.y, angles.z});
        if (pitch >= frontTiltDegrees) co_return;
    }
}

Routine FlyingObjectAnimations::BackTilt() {
    backTilt = true;
    if (!helicopterTransform) co_return;
    // Yaw and roll as they were at the start.
    const Vec3 start = helicopterTransform->euler();
    for (float pitch = kFullTurn;; pitch -= kTiltStep) {
        co_await EndOfFrame();
        if (!helicopterTransform) co_return;
        helicopterTransform->SetEuler({pitch, start.y, start.z});
        if (pitch <= kFullTurn - backTiltDegrees) co_return;
    }
}

Routine FlyingObjectAnimations::LeftTilt() {
    leftTilt = true;
    for (float roll = 0;; roll += kTiltStep) {
        co_await EndOfFrame();
        if (!helicopterTransform) co_return;
        const Vec3 angles = helicopterTransform->euler();
        helicopterTransform->SetEuler({angles.x, angles.y, roll});
        if (roll >= sidesTiltDegrees) co_return;
    }
}

Routine FlyingObjectAnimations::RightTilt() {
    rightTilt = true;
    for (float roll = kFullTurn;; roll -= kTiltStep) {
        co_await EndOfFrame();
        if (!helicopterTransform) co_return;
        const Vec3 angles = helicopterTransform->euler();
        helicopterTransform->SetEuler({angles.x, angles.y, roll});
        if (roll <= kFullTurn - sidesTiltDegrees) co_return;
    }
}

Routine FlyingObjectAnimations::ReturnToOriginalRotation() {
    // Near the gunship's own return, but not the same: that one counts an axis level from the step that levelled it,
    // while the drone looks at both axes afresh each frame, so that a tilt still under way keeps it returning. Sharing
    // one routine would change one of the two, so each keeps its own.
    // One axis: toward level by a step in the direction that undoes its last tilt, and level for good within a step.
    const auto level = [](float& angle, bool lower, bool raise) {
        if (angle <= kTiltStep) {
            angle = 0;
            return true;
        }
        if (lower) {
            angle -= kTiltStep;
        } else if (raise) {
            angle += kTiltStep;
        } else {
            angle = 0;
            return true;
        }
        return false;
    };
    while (true) {
        co_await EndOfFrame();
        if (!helicopterTransform) co_return;
        Vec3 angles = helicopterTransform->euler();
        const bool pitchDone = level(angles.x, frontTilt, backTilt);
        const bool rollDone = level(angles.z, leftTilt, rightTilt);
        helicopterTransform->SetEuler(angles);
        if (pitchDone && rollDone) {
            frontTilt = backTilt = leftTilt = rightTilt = false;
            co_return;
        }
    }
}

}  // namespace tessera
