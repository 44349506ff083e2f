/*
 * Decides whether the player sprints, what that costs in stamina, and how fast the body should go.
 * `UpdateSprint` turns the button into a wish, `sprintActive`, drops the wish when something
 * forbids sprinting, and derives `canRun` from what is left. `canRun` then chooses between
 * draining and regaining stamina, and `EaseSpeed` uses it to pick the pace that `Movement` reads.
 */
#include "game/levels/power_up.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/movement/movement.h"
#include "game/player/touch/ui_input_manager.h"
#include "game/player/weapons/weapon.h"

namespace tessera {

// A press flips the wish, and a release ends it only if the press outlasted the delay. Pressed at
// 10.0 and let go at 10.2, a sprint stays on until the next press; let go at 11.0, it ends there.
// At a time scale of 0.5 the limit is 0.2 instead of 0.4.
void FPSRigidBodyWalker::TakeSprintInput() {
    const bool held = InputComponent->sprintHold;
    const float now = Time::Now();
    const float delay = sprintDelay * Time::Scale();
    if (inputY == 0) {
        if (!held) sprintActive = false;
    } else if (held && !sprintStartState) {
        sprintStart = now;
        sprintStartState = true;
        sprintEndState = false;
        if (sprintEnd - now < delay) sprintActive = !sprintActive;
    } else if (!held && !sprintEndState) {
        sprintEnd = now;
        sprintEndState = true;
        if (now - sprintStart > delay) sprintActive = false;
    }
    // Also at a standstill, or the next press would go unseen.
    if (!held) sprintStartState = false;
}

bool FPSRigidBodyWalker::MustStopSprint() const {
    const InputControl& input = *InputComponent;
    const bool aims = input.zoomHold && WeaponBehaviorComponent && WeaponBehaviorComponent->canZoom;
    if (sprintActive && (input.fireHold || input.reloadPress || aims)) return true;
    if (player->zoomed && input.fireHold) return true;
    if (jumping || swimming || climbing || (limitedSprint && staminaForSprintAmt <= 0)) return true;

    const Ref<UIInputManager> stick = UIInputManager::Instance();
    // Without an input manager there is no direction to go by, which counts as a reason to stop.
    return !stick || stick->GetBack() || !(stick->GetForward() || stick->GetLeft() || stick->GetRight());
}

void FPSRigidBodyWalker::UpdateSprint() {
    constexpr float kDrainPerSecond = 2;
    TakeSprintInput();
    if (MustStopSprint()) {
        cancelSprint = true;
        sprintActive = false;
    }
    // While zoom is held the cancel outlives this call, so a new sprint wish can't start a run. It
    // lifts only once both the wish and the zoom are gone.
    if (!sprintActive && !InputComponent->zoomHold) cancelSprint = false;
    if (limitedSprint && staminaForSprintAmt <= 0) {
        staminaDepleted = true;
        if (!std::exchange(breathFxState, true) && catchBreathSound) PlayAtCamera(player->catchBreath);
    }

    canRun = (inputY > 0 || StickForward()) && sprintActive && !crouched && !prone && !cancelSprint;
    if (canRun) {
        player->zoomed = false;
        sprintStopState = true;
        if (limitedSprint && staminaForSprintAmt > 0) staminaForSprintAmt -= kDrainPerSecond * Time::Delta();
    } else {
        // `sprintStopState` makes this stamp the first frame after a run only; stamping each idle
        // frame would keep pushing the regain wait ahead.
        if (std::exchange(sprintStopState, false)) sprintStopTime = Time::Now();
        if (limitedSprint) RegainStamina();
    }
}

// Without the wait, stamina returns at 1 a second, so an empty store of 5 takes 5 seconds. With
// it, a store that never ran out gains a quarter as fast, and a spent one stays empty until the
// wait is over. Clearing `breathFxState` lets the breath sound play again.
void FPSRigidBodyWalker::RegainStamina() {
    constexpr float kSlowRegain = 0.25f;
    if (!sprintRegenWait) {
        staminaForSprintAmt = std::min(staminaForSprintAmt + Time::Delta(), staminaForSprint);
        breathFxState = false;
    } else if (!staminaDepleted) {
        staminaForSprintAmt = std::min(staminaForSprintAmt + kSlowRegain * Time::Delta(), staminaForSprint);
    } else if (Time::Now() - sprintStopTime > sprintRegenTime) {
        staminaForSprintAmt = staminaForSprint;
        staminaDepleted = breathFxState = false;
    }
}

void FPSRigidBodyWalker::EaseSpeed() {
    constexpr float kDeadBand = 0.1f;
    constexpr float kSprintRate = 12;
    constexpr float kWalkRate = 16;
    const float boost = 1 + PowerUp::speedIncreasePercentage * static_cast<float>(PowerUp::speed());
    // Running wins over swimming, and the power-up boost scales whichever pace is chosen. Going
    // from 4 to 9 at 12 a second takes about 0.4 seconds.
    const float target = boost * (canRun ? sprintSpeed : swimming ? swimSpeed : walkSpeed);
    const float change = (canRun ? kSprintRate : kWalkRate) * Time::Delta();
    // One change is wider than the band, so it must stop at the target or it could swing about it for ever.
    if (std::abs(movement->speed - target) > kDeadBand) movement->speed = MoveTowards(movement->speed, target, change);
}

}  // namespace tessera
