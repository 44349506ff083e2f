/*
 * Starts the helicopter's tilts as routines and leaves the motion itself to `LeanBody` and
 * `LevelBody`. Each tilt raises its own flag before it leans, and levelling passes all four flags
 * on, so that it knows which ways to undo. `Tilts` supplies the body and the shared settings to
 * both kinds of motion.
 */
#include "game/enemies/helicopter/helicopter_animations.h"

#include "game/enemies/helicopter/helicopter_names.h"

namespace tessera {
namespace {

// The tuning that the set-up writes.
constexpr float kFrontTilt = 20;
constexpr float kBackTilt = 12;
constexpr float kSidesTilt = 12;

}  // namespace

void HelicopterAnimations::Describe(Type<HelicopterAnimations>& type) {
    using Self = HelicopterAnimations;
    type.Field("helicopterTransform", &Self::helicopterTransform).Field("frontTiltDegrees", &Self::frontTiltDegrees);
    type.Field("backTiltDegrees", &Self::backTiltDegrees).Field("sidesTiltDegrees", &Self::sidesTiltDegrees);
    type.State("frontTilt", &Self::frontTilt).State("backTilt", &Self::backTilt);
    type.State("leftTilt", &Self::leftTilt).State("rightTilt", &Self::rightTilt);
    type.Method("StartFrontTilt", &Self::StartFrontTilt).Method("StartBackTilt", &Self::StartBackTilt);
    type.Method("StartLeftTilt", &Self::StartLeftTilt).Method("StartRightTilt", &Self::StartRightTilt);
    type.Method("StopTilts", &Self::StopTilts).Method("GetFrontTiltDegrees", &Self::GetFrontTiltDegrees);
    type.Method("SetUpHelicopterAnimations", &Self::SetUpHelicopterAnimations);
    type.Method("FrontTilt", &Self::FrontTilt).Method("BackTilt", &Self::BackTilt).Method("LeftTilt", &Self::LeftTilt);
    type.Method("RightTilt", &Self::RightTilt).Method("ReturnToOriginalRotation", &Self::ReturnToOriginalRotation);
}
TESSERA_CLASS(HelicopterAnimations);

void HelicopterAnimations::OnFirstFrame() {
    // A body assigned beforehand is kept; the search by name runs only when there is none.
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

// Overwrites whatever angles were set before.
void HelicopterAnimations::SetUpHelicopterAnimations() {
    frontTiltDegrees = kFrontTilt;
    backTiltDegrees = kBackTilt;
    sidesTiltDegrees = kSidesTilt;
}

BodyTilt HelicopterAnimations::Tilts() {
    // Looks the body up at each call instead of holding on to it, so a body found later is picked
    // up and a missing one gives an empty reference. It captures `this`, so the result must not be
    // used after this component is gone.
    const auto body = [this] {
        return helicopterTransform ? Ref<Transform>(helicopterTransform->transform()) : Ref<Transform>();
    };
    return {.body = body, .endWithoutBody = false, .levelStaysLevel = true};
}

Routine HelicopterAnimations::FrontTilt() {
    // Raised before the lean begins, so that a levelling asked for halfway through already counts
    // this tilt.
    frontTilt = true;
    co_await LeanBody(Tilts(), BodyTilt::kPitch, true, frontTiltDegrees, false);
}

Routine HelicopterAnimations::BackTilt() {
    backTilt = true;
    // Shares the pitch axis with the front tilt and passes the opposite direction, with its own
    // angle.
    co_await LeanBody(Tilts(), BodyTilt::kPitch, false, backTiltDegrees, true);
}

Routine HelicopterAnimations::LeftTilt() {
    leftTilt = true;
    // Left and right are the same lean on the roll axis, told apart by the direction flag, and
    // `sidesTiltDegrees` bounds both.
    co_await LeanBody(Tilts(), BodyTilt::kRoll, true, sidesTiltDegrees, false);
}

Routine HelicopterAnimations::RightTilt() {
    rightTilt = true;
    co_await LeanBody(Tilts(), BodyTilt::kRoll, false, sidesTiltDegrees, false);
}

Routine HelicopterAnimations::ReturnToOriginalRotation() {
    co_await LevelBody(Tilts(), frontTilt, backTilt, leftTilt, rightTilt);
}

}  // namespace tessera
