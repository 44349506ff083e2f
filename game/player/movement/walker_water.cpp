/*
 * Gives the walker its vertical motion on ladders and in water, and harms it when its breath runs
 * out. Looking up or down while pushing forward picks a rate, which SteerUpAndDown writes into the
 * velocity and leaves in verticalSpeedAmt for LadderSpeed. Swim adds a rise or sink from the jump
 * and crouch buttons, and Drown counts from diveStartTime.
 */
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/movement/movement.h"

namespace tessera {
namespace {

constexpr float kForwardFrom = 0.1f;
/// Looking this many degrees up or down climbs or dives at full speed.
constexpr float kFullLook = 48;

}  // namespace

void FPSRigidBodyWalker::SteerUpAndDown() {
    if ((!climbing && !swimming) || jumping) return;
    float rate = 0;
    if (InputComponent->moveY > kForwardFrom) {
        // With a climbSpeed of 4, a level look climbs at 1, 24 degrees up at 3, and 36 or more at
        // the full 4.
        rate = verticalSpeedAmt =
            climbing ? Clamp(climbSpeed * (LookAngle() / kFullLook) + 1, -climbSpeed, climbSpeed) : SwimmingClimbRate();
    }
    movement->SetVelocity({velocity.x, rate, velocity.z});
}

float FPSRigidBodyWalker::SwimmingClimbRate() const {
    constexpr float kTowardFloor = -15;
    constexpr float kDiveBelow = -55;
    const float look = LookAngle();
    // At the surface only a look steeper than 55 degrees down starts a dive; under water, a
    // downward look is levelled out once there is ground below.
    const bool level = belowWater ? look <= kTowardFloor && CastToGround() : look >= kDiveBelow;
    return level ? 0 : swimSpeed * (look / kFullLook) + 1;
}

float FPSRigidBodyWalker::LadderSpeed() {
    constexpr float kByButton = 0.75f;
    if (InputComponent->moveY > kForwardFrom) return verticalSpeedAmt;
    if (!InputComponent->jumpHold && !InputComponent->crouchHold) return 0;
    inputY = InputComponent->jumpHold ? 1 : -1;
    return inputY * kByButton * climbSpeed;
}

void FPSRigidBodyWalker::Swim() {
    constexpr float kPlungeSeconds = 0.2f;
    constexpr float kPlungeAfterLanding = 0.3f;
    constexpr Vec3 kPlunge{0, -6, 0};
    constexpr float kStroke = 3;
    constexpr float kSinking = -0.2f;
    constexpr float kRate = 4;

    if (Time::Now() - swimStartTime < kPlungeSeconds) {
        if (Time::Now() - landStartTime < kPlungeAfterLanding && !CastToGround()) body_->AddVelocityChange(kPlunge);
        return;
    }
    const bool rises = InputComponent->jumpHold;
    const bool dives = InputComponent->crouchHold && !rises;
    const float target = rises ? kStroke : dives ? -kStroke : kSinking;
    // Easing at 4 per second, a held jump takes 0.75 seconds from 0 to the full 3.
    swimmingVerticalSpeed = belowWater || dives ? MoveTowards(swimmingVerticalSpeed, target, kRate * Time::Delta()) : 0;
    // One long hold cannot surface and leap: canWaterJump returns only when jump is up at the
    // surface.
    if (rises && belowWater && holdingBreath) canWaterJump = false;
    if (!rises && !belowWater) canWaterJump = true;
    body_->AddVelocityChange(kUp * swimmingVerticalSpeed);
}

void FPSRigidBodyWalker::Drown() {
    constexpr float kBreathToWarning = 1.5f;
    constexpr float kSecondsBetweenHits = 1.75f;
    constexpr float kGaspVolume = 0.75f;
    if (!holdingBreath) {
        if (std::exchange(drowning, false)) PlayAtCamera(player->gasp, kGaspVolume);
        return;
    }
    const float under = Time::Now() - diveStartTime;
    if (under > holdBreathDuration / kBreathToWarning) drowning = true;
    // Here drownStartTime is the earliest time of the next hit, so hits come at least 1.75 seconds
    // apart.
    if (under > holdBreathDuration && drownStartTime < Time::Now()) {
        player->ApplyDamage(ToInt(drownDamage));
        drownStartTime = Time::Now() + kSecondsBetweenHits;
    }
}

}  // namespace tessera
