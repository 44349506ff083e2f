#include "game/enemies/helicopter/helicopter_animations.h"

#include "game/enemies/helicopter/helicopter_names.h"

namespace tessera {
namespace {

// The tuning that the set-up writes.
constexpr float kFrontTilt = 20;
constexpr float kBackTilt = 12;
constexpr float kSidesTilt = 12;
/// A whole turn: the tilts that lean back or to the right count down from it.
constexpr int kTurn = 360;
/// The places of the pitch and the roll among the body's angles.
constexpr int kPitch = 0;
constexpr int kRoll = 2;

/// One step of the way back to level on one axis, a degree a frame; true once that axis is level.
bool LevelOut(float& angle, bool tiltedUp, bool tiltedDown) {
    if (angle <= 1 || (!tiltedUp && !tiltedDown)) {
        angle = 0;
        return true;
    }
    angle += tiltedUp ? -1.0f : 1.0f;
    return false;
}

}  // namespace

void HelicopterAnimations::Describe(Type<HelicopterAnimations>& type) {
    using H = HelicopterAnimations;
    type.Field("helicopterTransform", &H::helicopterTransform).Field("frontTiltDegrees", &H::frontTiltDegrees);
    type.Field("backTiltDegrees", &H::backTiltDegrees).Field("sidesTiltDegrees", &H::sidesTiltDegrees);
    type.State("frontTilt", &H::frontTilt).State("backTilt", &H::backTilt);
    type.State("leftTilt", &H::leftTilt).State("rightTilt", &H::rightTilt);
    type.Method("StartFrontTilt", &H::StartFrontTilt).Method("StartBackTilt", &H::StartBackTilt);
    type.Method("StartLeftTilt", &H::StartLeftTilt).Method("StartRightTilt", &H::StartRightTilt);
    type.Method("StopTilts", &H::StopTilts).Method("GetFrontTiltDegrees", &H::GetFrontTiltDegrees);
    type.Method("SetUpHelicopterAnimations", &H::SetUpHelicopterAnimations);
    type.Method("FrontTilt", &H::FrontTilt).Method("BackTilt", &H::BackTilt).Method("LeftTilt", &H::LeftTilt);
    type.Method("RightTilt", &H::RightTilt).Method("ReturnToOriginalRotation", &H::ReturnToOriginalRotation);
}
TESSERA_CLASS(HelicopterAnimations);

void HelicopterAnimations::OnFirstFrame() {
    if (!helicopterTransform) helicopterTransform = object().FindBelow(HelicopterNames::kTiltedBody);
}

void HelicopterAnimations::StartFrontTilt() {
    StartRoutine("FrontTilt", FrontTilt());
}

void HelicopterAnimations::StartBackTilt() {
    StartRoutine("BackTilt", BackTilt());
}

void HelicopterAnimations::StartLeftTilt() {
    StartRoutine("LeftTilt", LeftTilt());
}

void HelicopterAnimations::StartRightTilt() {
    StartRoutine("RightTilt", RightTilt());
}

void HelicopterAnimations::StopTilts() {
    StartRoutine("ReturnToOriginalRotation", ReturnToOriginalRotation());
}

void HelicopterAnimations::SetUpHelicopterAnimations() {
    frontTiltDegrees = kFrontTilt;
    backTiltDegrees = kBackTilt;
    sidesTiltDegrees = kSidesTilt;
}

Vec3 HelicopterAnimations::Angles() const {
    return helicopterTransform ? helicopterTransform->transform().euler() : Vec3();
}

void HelicopterAnimations::SetAngles(Vec3 degrees) {
    if (helicopterTransform) helicopterTransform->transform().SetEuler(degrees);
}

Routine HelicopterAnimations::FrontTilt() {
    frontTilt = true;
    co_await Tilt(kPitch, true, &HelicopterAnimations::frontTiltDegrees, false);
}

Routine HelicopterAnimations::BackTilt() {
    backTilt = true;
    co_await Tilt(kPitch, false, &HelicopterAnimations::backTiltDegrees, true);
}

Routine HelicopterAnimations::LeftTilt() {
    leftTilt = true;
    co_await Tilt(kRoll, true, &HelicopterAnimations::sidesTiltDegrees, false);
}

Routine HelicopterAnimations::RightTilt() {
    rightTilt = true;
    co_await Tilt(kRoll, false, &HelicopterAnimations::sidesTiltDegrees, false);
}

Routine HelicopterAnimations::Tilt(int axis, bool up, float HelicopterAnimations::*degrees, bool holdOthers) {
    const Vec3 start = Angles();
    // A degree a frame, once the frame is drawn, and it stops after the step that reaches its angle.
    for (int counter = up ? 0 : kTurn;; counter += up ? 1 : -1) {
        co_await EndOfFrame();
        Vec3 angles = holdOthers ? start : Angles();
        angles[axis] = static_cast<float>(counter);
        SetAngles(angles);
        const float limit = this->*degrees;
        if (up ? static_cast<float>(counter) >= limit
               : static_cast<float>(kTurn) - limit >= static_cast<float>(counter))
            co_return;
    }
}

Routine HelicopterAnimations::ReturnToOriginalRotation() {
    bool pitchLevel = false;
    bool rollLevel = false;
    while (true) {
        co_await EndOfFrame();
        Vec3 angles = Angles();
        // An axis counts as level from the step that levelled it, even if a tilt still under way leans it again.
        pitchLevel = LevelOut(angles.x, frontTilt, backTilt) || pitchLevel;
        rollLevel = LevelOut(angles.z, leftTilt, rightTilt) || rollLevel;
        SetAngles(angles);
        if (pitchLevel && rollLevel) {
            frontTilt = backTilt = leftTilt = rightTilt = false;
            co_return;
        }
    }
}

}  // namespace tessera
