/*
 * Carries the body from take-off to landing, by the clock and by its height. `UpdateJump` and
 * `Jump` handle the button, `Fall` remembers the height where a fall began, and `Land` measures
 * the drop from it, so `Fall` has to run before `Land`. `landStartTime`, set on landing, holds
 * back the next jump.
 */
#include "engine/animation/clip_player.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"

namespace tessera {

void FPSRigidBodyWalker::UpdateJump() {
    constexpr float kTakeOffSeconds = 0.05f;
    if (jumping) {
        if (Time::Now() - jumpTimer <= kTakeOffSeconds) return;
        FeelLanding();
        jumping = jumpBtn = false;
        jumpfxstate = true;
        return;
    }
    if (Time::Now() - landStartTime <= antiBunnyHopFactor) return;
    if (InputComponent->jumpPress && CanJump()) Jump();
    if (!InputComponent->jumpHold) jumpBtn = true;
}

bool FPSRigidBodyWalker::CanJump() const {
    return jumpBtn && !player->zoomed && !crouched && !prone && !belowWater && canWaterJump && !climbing &&
           (!rayTooSteep || inWater);
}

void FPSRigidBodyWalker::Jump() {
    jumpTimer = Time::Now();
    if (std::exchange(jumpfxstate, false)) PlayAtCamera(player->jumpfx);
    PlayCameraClip("CameraJump");
    // With `jumpSpeed` 3 and `gravity` 15 this takes off at the root of 90, about 9.5 units a
    // second. The old vertical speed is replaced, not added to.
    body_->SetVelocity({velocity.x, std::sqrt(2 * jumpSpeed * static_cast<float>(gravity)), velocity.z});
    jumping = true;
}

void FPSRigidBodyWalker::Fall() {
    if (std::exchange(airTimeState, false)) airTime = Time::Now();
    // Only the first call of a fall marks the height; `Land` clears `falling` for the next one.
    if (!std::exchange(falling, true)) fallStartLevel = position().y;
    fallingDistance = fallStartLevel - position().y;
}

void FPSRigidBodyWalker::Land() {
    constexpr float kFeltFrom = 2;
    const float drop = fallStartLevel - position().y;
    fallingDistance = 0;
    landStartTime = Time::Now();
    falling = false;
    if (drop > kFeltFrom) FeelLanding();
    // At the default settings a drop of 6 costs 12, one of 3 is only felt, and water spares the
    // damage.
    if (drop > fallDamageThreshold && !inWater && fallDamageMultiplier > 0) {
        player->ApplyDamage(ToInt(fallDamageMultiplier * drop));
    }
}

void FPSRigidBodyWalker::FeelLanding() {
    if (!inWater) PlayAtCamera(landfx);
    PlayCameraClip("CameraLand");
}

void FPSRigidBodyWalker::PlayCameraClip(std::string_view clip) const {
    constexpr float kFadeSeconds = 0.35f;
    const Ref<ClipPlayer> clips = mainCamTransform->Get<ClipPlayer>();
    if (!clips) return;
    if (clips->IsPlaying(clip)) clips->Rewind(clip);
    clips->BlendToAlone(clip, kFadeSeconds);
}

}  // namespace tessera
