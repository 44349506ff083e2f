/*
 * Turns the walker's input into sine waves that move the camera. Both bobs call Advance, which
 * derives waveslice, totalAxes and the swing from a shared kind of timer, then spring dampOrg
 * towards their target and hand it to CameraKick. The vertical one also sounds footsteps, tilts
 * the view and breathes at rest; its Nod and Breathe depend on the waveslice that Advance has just
 * set.
 */
#include "game/player/view/bobs.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "game/player/movement/footsteps.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"
#include "game/player/view/ironsights.h"

namespace tessera {
namespace {

constexpr float kCycle = 2 * kPi;
constexpr float kSmoothTime = 0.1f;

}  // namespace

void CameraBob::Describe(Type<CameraBob>& type) {
    type.Field("playerObj", &CameraBob::playerObj);
    type.State("bobbingSpeed", &CameraBob::bobbingSpeed)
        .State("bobbingAmount", &CameraBob::bobbingAmount)
        .State("timer", &CameraBob::timer)
        .State("waveslice", &CameraBob::waveslice)
        .State("totalAxes", &CameraBob::totalAxes)
        .State("translateChange", &CameraBob::translateChange)
        .State("dampTo", &CameraBob::dampTo)
        .State("dampOrg", &CameraBob::dampOrg);
}

void CameraBob::FindPeers() {
    if (!playerObj) playerObj = Ref<Object>(&object());
    walker_ = playerObj->Get<FPSRigidBodyWalker>();
    if (const Ref<Camera> camera = Camera::Main()) kick_ = camera->Get<CameraKick>();
}

bool CameraBob::CanBob() const {
    // Advance divides by the frame length, so a frame of no length must not get that far.
    return walker_ && kick_ && Time::Scale() > 0 && Time::Delta() > 0;
}

bool CameraBob::IsWalking() const {
    return walker_->moving && walker_->grounded;
}

bool CameraBob::Advance() {
    horizontal = walker_->inputX;
    vertical = walker_->inputY;
    if (IsWalking()) {
        // Read before the timer moves on, so the first frame of a walk still has a waveslice of 0.
        waveslice = std::sin(timer);
        // The larger axis sets the pace, so walking diagonally with both at 1 is no faster than
        // walking straight.
        inputSpeed = std::max(std::abs(horizontal), std::abs(vertical));
        timer += inputSpeed * bobbingSpeed * Time::Delta();
    } else {
        waveslice = timer = 0;
    }

    totalAxes = waveslice == 0 ? 0 : Clamp01(std::abs(horizontal) + std::abs(vertical));
    translateChange = waveslice * bobbingAmount * totalAxes;
    // Takes the frame length back out of the amount. A frame of 0.02 seconds is 2 ticks, so an
    // amount of 0.2 gives a swing of 0.1 at the crest with the stick fully pushed.
    swing_ = translateChange / (Time::Delta() * kTicksPerSecond);

    if (timer <= kCycle) return false;
    // Subtracting keeps the overshoot, so the wave runs on smoothly: a timer of 6.4 goes on from
    // about 0.117.
    timer -= kCycle;
    return true;
}

// Both run after the sights, so that an amount is divided by the same frame length that it was multiplied by.

void HorizontalBob::Describe(Type<HorizontalBob>& type) {
    type.Extends<CameraBob>().Runs(Order::Late, Phase::Frame);
}
TESSERA_CLASS(HorizontalBob);

void HorizontalBob::OnFrame() {
    if (!CanBob()) return;
    // The end of a cycle is ignored here; the vertical bob sounds the steps, and doing it twice
    // would double them.
    Advance();
    dampTo = Swing();
    dampOrg = SpringTowards(dampOrg, dampTo, dampVelocity, kSmoothTime, Time::Delta());
    kick_->dampOriginX = dampOrg;
}

void VerticalBob::Describe(Type<VerticalBob>& type) {
    type.Extends<CameraBob>().Runs(Order::Late, Phase::Frame).Runs(Order::Late, Phase::FirstFrame);
    type.State("rollingAmount", &VerticalBob::rollingAmount)
        .State("yawingAmount", &VerticalBob::yawingAmount)
        .State("pitchingAmount", &VerticalBob::pitchingAmount)
        .State("timerRoll", &VerticalBob::timerRoll)
        .State("midpoint", &VerticalBob::midpoint)
        .State("idleYBob", &VerticalBob::idleYBob);
}
TESSERA_CLASS(VerticalBob);

void VerticalBob::OnFirstFrame() {
    FindPeers();
    ironsights_ = playerObj->Get<Ironsights>();
    footsteps_ = playerObj->Get<Footsteps>();
    // Starts the spring at eye height; from 0 the camera would rise out of the body's centre.
    if (walker_ && kick_) kick_->dampOriginY = dampOrg = walker_->midPos;
}

void VerticalBob::OnFrame() {
    if (!CanBob()) return;
    const bool stepped = Advance();
    if (stepped && footsteps_ && !walker_->noClimbingSfx) footsteps_->FootstepSfx();
    Nod();
    if (waveslice == 0) Breathe();

    midpoint = walker_->midPos;
    dampTo = midpoint + (waveslice == 0 ? idleYBob : Swing());
    dampOrg = SpringTowards(dampOrg, dampTo, dampVelocity, walker_->camDampSpeed, Time::Delta());
    kick_->dampOriginY = dampOrg;
    kick_->bobAngles = SpringTowards(kick_->bobAngles, tempLocalEulerAngles, dampVelocity2, kSmoothTime, Time::Delta());
}

void VerticalBob::Nod() {
    if (!IsWalking()) {
        timerRoll = 0;
        // The target goes to zero, and the spring in OnFrame eases bobAngles back to it.
        tempLocalEulerAngles = {};
        return;
    }
    wavesliceRoll = std::sin(timerRoll);
    timerRoll = Wrap(timerRoll + bobbingSpeed / 2 * Time::Delta(), kCycle);
    // At a zero of the wave the last angles stay as the target, which avoids a jolt in mid-walk.
    if (waveslice == 0) return;
    translateChangePitch = waveslice * pitchingAmount * totalAxes;
    translateChangeYaw = wavesliceRoll * yawingAmount;
    translateChangeRoll = wavesliceRoll * rollingAmount * totalAxes;
    tempLocalEulerAngles = {translateChangePitch, translateChangeYaw, translateChangeRoll};
}

// With the flag for the current state off, idleYBob keeps its last value. Swimming gives a swell
// of 0.08 units about every 3.8 seconds, standing one of 0.015 about every 5.
void VerticalBob::Breathe() {
    if (!ironsights_) return;
    if (walker_->swimming) {
        if (ironsights_->cameraSwimBob) idleYBob = std::sin(1.65f * Time::Now()) * 0.08f;
    } else if (ironsights_->cameraIdleBob) {
        idleYBob = std::sin(1.25f * Time::Now()) * 0.015f;
    }
}

}  // namespace tessera
