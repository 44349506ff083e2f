/*
 * Eases the camera's bob between aiming, sprinting, walking, crouching, lying prone and leaving
 * the ground, and works out the swing of the gun. BobAiming and BobAtHip each step the shared
 * current amounts toward the targets of the present state, then hand them to the two bob
 * components. Only one of them should run in a frame, since a second would step the amounts again
 * and overwrite what was handed over. GunBob goes the other way: it reads the components' swing
 * and leaves the amounts alone. The peers and the weapon are dereferenced unchecked, so they must
 * be set beforehand.
 */
#include <cmath>

#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/bobs.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

// How fast the amounts change, a second.
constexpr float kOffsetChange = 0.5f;
constexpr float kAngleChange = 0.75f;
// Used off the ground. An offset of 0.1 is gone in 0.1 seconds here, where kOffsetChange would
// take 0.2.
constexpr float kOffsetDecay = 1;
constexpr float kAngleDecay = 2;

}  // namespace

void Ironsights::DescribeBob(Type<Ironsights>& type) {
    type.Field("cameraIdleBob", &Ironsights::cameraIdleBob).Field("cameraSwimBob", &Ironsights::cameraSwimBob);
    type.Field("WalkHorizontalBobAmount", &Ironsights::WalkHorizontalBobAmount)
        .Field("WalkVerticalBobAmount", &Ironsights::WalkVerticalBobAmount)
        .Field("WalkBobPitchAmount", &Ironsights::WalkBobPitchAmount)
        .Field("WalkBobRollAmount", &Ironsights::WalkBobRollAmount)
        .Field("WalkBobYawAmount", &Ironsights::WalkBobYawAmount)
        .Field("WalkBobSpeed", &Ironsights::WalkBobSpeed);
    type.Field("CrouchHorizontalBobAmount", &Ironsights::CrouchHorizontalBobAmount)
        .Field("CrouchVerticalBobAmount", &Ironsights::CrouchVerticalBobAmount)
        .Field("CrouchBobPitchAmount", &Ironsights::CrouchBobPitchAmount)
        .Field("CrouchBobRollAmount", &Ironsights::CrouchBobRollAmount)
        .Field("CrouchBobYawAmount", &Ironsights::CrouchBobYawAmount)
        .Field("CrouchBobSpeed", &Ironsights::CrouchBobSpeed);
    type.Field("ProneHorizontalBobAmount", &Ironsights::ProneHorizontalBobAmount)
        .Field("ProneVerticalBobAmount", &Ironsights::ProneVerticalBobAmount)
        .Field("ProneBobPitchAmount", &Ironsights::ProneBobPitchAmount)
        .Field("ProneBobRollAmount", &Ironsights::ProneBobRollAmount)
        .Field("ProneBobYawAmount", &Ironsights::ProneBobYawAmount)
        .Field("ProneBobSpeed", &Ironsights::ProneBobSpeed);
    type.Field("ZoomHorizontalBobAmount", &Ironsights::ZoomHorizontalBobAmount)
        .Field("ZoomVerticalBobAmount", &Ironsights::ZoomVerticalBobAmount)
        .Field("ZoomBobPitchAmount", &Ironsights::ZoomBobPitchAmount)
        .Field("ZoomBobRollAmount", &Ironsights::ZoomBobRollAmount)
        .Field("ZoomBobYawAmount", &Ironsights::ZoomBobYawAmount)
        .Field("ZoomBobSpeed", &Ironsights::ZoomBobSpeed);
    type.Field("SprintHorizontalBobAmount", &Ironsights::SprintHorizontalBobAmount)
        .Field("SprintVerticalBobAmount", &Ironsights::SprintVerticalBobAmount)
        .Field("SprintBobPitchAmount", &Ironsights::SprintBobPitchAmount)
        .Field("SprintBobRollAmount", &Ironsights::SprintBobRollAmount)
        .Field("SprintBobYawAmount", &Ironsights::SprintBobYawAmount)
        .Field("SprintBobSpeed", &Ironsights::SprintBobSpeed);
    // The eased amounts are registered as state, apart from the targets above, which are settings.
    type.State("GBamt", &Ironsights::GBamt)
        .State("HBamt", &Ironsights::HBamt)
        .State("HPamt", &Ironsights::HPamt)
        .State("HRamt", &Ironsights::HRamt)
        .State("HYamt", &Ironsights::HYamt);
}

// The weapon's amount ends up as a multiplier, because it divides sprintBob, which in turn divides
// the swing. With sprintBob at 96 and an amount of 8 the divisor is 12, which kGunShare cancels,
// so the gun moves by the plain swing; an amount of 16 doubles that. The sign flips when the
// horizontal wave is exactly zero.
Vec2 Ironsights::GunBob() {
    constexpr float kGunShare = 12;
    bobDir = horizontalBob_->waveslice != 0 ? 1.0f : -1.0f;
    sprintBobAmtX = sprintBob / (walker_->canRun ? weapon->sprintBobAmountX : weapon->walkBobAmountX);
    sprintBobAmtY = sprintBob / (walker_->canRun ? weapon->sprintBobAmountY : weapon->walkBobAmountY);
    const Vec2 swing(gunRunSide * horizontalBob_->Swing() / sprintBobAmtX,
                     gunRunUp * verticalBob_->Swing() / sprintBobAmtY);
    return swing * bobDir * kGunShare;
}

void Ironsights::BobAiming() {
    // The values fill Bob by position: horizontal, vertical, pitch, roll, yaw. All are floats, so
    // a swapped pair would still compile.
    MoveAmountsTowards(
        {ZoomHorizontalBobAmount, ZoomVerticalBobAmount, ZoomBobPitchAmount, ZoomBobRollAmount, ZoomBobYawAmount});
    SetBobSpeed(ZoomBobSpeed * SwimSlowdown());
    HandOverAmounts(BobMapping::Aiming);
}

bool Ironsights::HasSprintBob() const {
    const FPSRigidBodyWalker& walker = *walker_;
    // With any strafe input, inputY must reach 0.75 in size: 0.7 alone passes, but 0.7 with a
    // strafe does not.
    const bool forward = walker.inputY != 0 && (walker.inputX == 0 || std::abs(walker.inputY) >= 0.75f);
    return walker.sprintActive && !walker.cancelSprint && forward && IsUpright() && !player_->zoomed &&
           !input_->fireHold;
}

// The camera must also have risen to standing height, so a player still getting up from a crouch
// is not yet upright.
bool Ironsights::IsUpright() const {
    return !walker_->crouched && !walker_->prone && walker_->midPos >= walker_->standingCamHeight;
}

void Ironsights::BobAtHip() {
    const bool sprinting = HasSprintBob();
    // Being off the ground comes first, so even a sprinting jump lets the amounts die away. The
    // sprint's speed and gun position below still apply during that jump.
    if (!walker_->grounded) {
        DecayAmounts();
    } else if (sprinting) {
        MoveAmountsTowards({SprintHorizontalBobAmount, SprintVerticalBobAmount, SprintBobPitchAmount,
                            SprintBobRollAmount, SprintBobYawAmount});
    } else {
        BobOnFoot();
    }
    if (sprinting) {
        SetBobSpeed(SprintBobSpeed);
        nextPosZ = weapon->weaponSprintPosition.z;
    }
    // Comes after the stepping, so that the components get this frame's amounts and not the last
    // one's.
    HandOverAmounts(sprinting ? BobMapping::Aiming : BobMapping::Walking);
}

// While the player is rising, neither crouched nor prone but not yet upright, no branch runs: the
// amounts and the speed stay as they were until the camera reaches standing height.
void Ironsights::BobOnFoot() {
    if (IsUpright()) {
        const float roll = WalkBobRollAmount * (walker_->swimming ? 2.0f : 1.0f);
        MoveAmountsTowards(
            {WalkHorizontalBobAmount, WalkVerticalBobAmount, WalkBobPitchAmount, roll, WalkBobYawAmount});
        SetBobSpeed(WalkBobSpeed * SwimSlowdown());
    } else if (walker_->crouched) {
        MoveAmountsTowards({CrouchHorizontalBobAmount, CrouchVerticalBobAmount, CrouchBobPitchAmount,
                            CrouchBobRollAmount, CrouchBobYawAmount});
        SetBobSpeed(CrouchBobSpeed);
    } else if (walker_->prone) {
        MoveAmountsTowards({ProneHorizontalBobAmount, ProneVerticalBobAmount, ProneBobPitchAmount, ProneBobRollAmount,
                            ProneBobYawAmount});
        SetBobSpeed(ProneBobSpeed);
        // Input of 0.15 or less on both axes counts as lying still, which brings the gun's target
        // back to 0.
        const bool crawling = std::abs(walker_->inputX) > 0.15f || std::abs(walker_->inputY) > 0.15f;
        nextPosZ = crawling ? 0.02f : 0;
    }
}

void Ironsights::MoveAmountsTowards(const Bob& bob) {
    StepAmounts(bob, kOffsetChange, kAngleChange);
}

// The empty braces make a Bob of zeros, so every amount heads for no bob at all.
void Ironsights::DecayAmounts() {
    StepAmounts({}, kOffsetDecay, kAngleDecay);
}

void Ironsights::StepAmounts(const Bob& bob, float offsetRate, float angleRate) {
    GBamt = MoveTowards(GBamt, bob.horizontal, offsetRate * Time::Delta());
    HBamt = MoveTowards(HBamt, bob.vertical, offsetRate * Time::Delta());
    HPamt = MoveTowards(HPamt, bob.pitch, angleRate * Time::Delta());
    HRamt = MoveTowards(HRamt, bob.roll, angleRate * Time::Delta());
    HYamt = MoveTowards(HYamt, bob.yaw, angleRate * Time::Delta());
}

void Ironsights::SetBobSpeed(float speed) {
    verticalBob_->bobbingSpeed = speed;
    // One sway for a left and a right step.
    horizontalBob_->bobbingSpeed = speed / 2;
}

// Halves the walking and aiming speeds in water, 12 becoming 6; the other stances set theirs
// unscaled.
float Ironsights::SwimSlowdown() const {
    return walker_->swimming ? 0.5f : 1;
}

// Only the two offsets depend on the mapping. With the walking amounts settled, GBamt is 0.11 and
// HBamt 0.075: Walking sends 0.11 to the vertical bob and 0.075 to the horizontal one, and Aiming
// sends them the other way round. The swap takes effect at once, without easing.
void Ironsights::HandOverAmounts(BobMapping mapping) {
    const float ticks = Time::Delta() * CameraBob::kTicksPerSecond;
    const bool aiming = mapping == BobMapping::Aiming;
    verticalBob_->pitchingAmount = HPamt * ticks;
    verticalBob_->rollingAmount = HRamt * ticks;
    verticalBob_->yawingAmount = HYamt * ticks;
    verticalBob_->bobbingAmount = (aiming ? HBamt : GBamt) * ticks;
    horizontalBob_->bobbingAmount = (aiming ? GBamt : HBamt) * ticks;
}

}  // namespace tessera
