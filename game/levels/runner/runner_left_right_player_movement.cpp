/*
 * Turns presses of the HUD's two strafe buttons into sideways steps of the player and the truck.
 * The button handlers only set or clear `isLeft` and `isRight`; `OnFrame` reads them, asks
 * `CanReach` about the limit and lets `Carry` move both objects. Enabling the component fetches
 * the player, the truck and the limits and joins the buttons, and disabling it undoes the joining.
 */
#include "game/levels/runner/runner_left_right_player_movement.h"

#include "engine/scene/find.h"
#include "game/core/helpers/scene_markers.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/touch/ui_button.h"
#include "game/ui/hud/ui_game_play.h"

namespace tessera {
namespace {

constexpr std::string_view kLeftButton = "Strafe left";
constexpr std::string_view kRightButton = "Strafe right";

// Walks from the HUD to its arrows, the named button object and its `UIButton`; a gap anywhere on
// the way gives an empty reference, which the caller skips.
Ref<UIButton> StrafeButton(std::string_view name) {
    const Ref<UIGamePlay> hud = Locator::Get<UIGamePlay>();
    if (!hud || !hud->strafearrows) return {};
    const Ref<Object> button = hud->strafearrows->FindBelow(name);
    return button ? button->Get<UIButton>() : Ref<UIButton>();
}

}  // namespace

void RunnerLeftRightPlayerMovement::Describe(Type<RunnerLeftRightPlayerMovement>& type) {
    type.Field("truck", &RunnerLeftRightPlayerMovement::truck)
        .Field("strafeStuff", &RunnerLeftRightPlayerMovement::strafeStuff)
        .Field("velocity", &RunnerLeftRightPlayerMovement::velocity)
        .State("player", &RunnerLeftRightPlayerMovement::player)
        .State("clampPivot", &RunnerLeftRightPlayerMovement::clampPivot)
        .State("isLeft", &RunnerLeftRightPlayerMovement::isLeft)
        .State("isRight", &RunnerLeftRightPlayerMovement::isRight)
        .Method("OnLeftClick", &RunnerLeftRightPlayerMovement::OnLeftClick)
        .Method("OnRightClick", &RunnerLeftRightPlayerMovement::OnRightClick)
        .Method("OnReleaseButtons", &RunnerLeftRightPlayerMovement::OnReleaseButtons);
}
TESSERA_CLASS(RunnerLeftRightPlayerMovement);

void RunnerLeftRightPlayerMovement::OnLeftClick() {
    isLeft = true;
}

void RunnerLeftRightPlayerMovement::OnRightClick() {
    isRight = true;
}

// Both buttons share this handler, so letting go of one also ends the other's strafe, even if that
// one is still held.
void RunnerLeftRightPlayerMovement::OnReleaseButtons() {
    isLeft = false;
    isRight = false;
}

void RunnerLeftRightPlayerMovement::OnEnable() {
    const Ref<FPSPlayer> found = Find::ByType<FPSPlayer>();
    player = found ? Ref<Object>(found->object()) : Ref<Object>();
    // The type is qualified because the member of the same name hides it inside the class.
    if (!strafeStuff) strafeStuff = Find::ByType<tessera::strafeStuff>();
    if (strafeStuff) {
        // The marker's truck replaces one set on the component; that one stays only if no marker
        // is found.
        truck = strafeStuff->truck;
        clampPivot = strafeStuff->clampPivot;
    }
    ListenToButtons(true);
}

void RunnerLeftRightPlayerMovement::OnDisable() {
    ListenToButtons(false);
    // Once the buttons are unjoined, their release no longer arrives here, so a flag left set
    // would resume the strafe on the next enabling.
    OnReleaseButtons();
}

void RunnerLeftRightPlayerMovement::ListenToButtons(bool listen) {
    for (const auto& [name, press] : {std::pair{kLeftButton, &RunnerLeftRightPlayerMovement::OnLeftClick},
                                      std::pair{kRightButton, &RunnerLeftRightPlayerMovement::OnRightClick}}) {
        const Ref<UIButton> button = StrafeButton(name);
        if (!button) continue;
        // Removed before being added, so that joining again does not leave a button with the same
        // handler twice.
        button->RemoveOnDown(this, press);
        button->RemoveOnUp(this, &RunnerLeftRightPlayerMovement::OnReleaseButtons);
        if (!listen) continue;
        button->AddOnDown(this, press);
        button->AddOnUp(this, &RunnerLeftRightPlayerMovement::OnReleaseButtons);
    }
}

void RunnerLeftRightPlayerMovement::OnFrame() {
    // The limit is tested before the step, so the truck may end up to one step beyond it.
    if (isLeft) {
        Log::Info("Click on left button");
        if (CanReach(0, +1)) Carry(velocity);
    }
    // Not an alternative to the left test: with both flags set and both limits open, the two steps
    // cancel out.
    if (isRight) {
        Log::Info("Click on right button");
        if (CanReach(1, -1)) Carry(-velocity);
    }
}

bool RunnerLeftRightPlayerMovement::CanReach(std::size_t limit, float side) const {
    if (!player || !truck || limit >= clampPivot.size() || !clampPivot[limit]) return false;
    // `side` flips the sign so that one test serves both limits. With limit 0 at z = 3 and the
    // truck at 2.9, 1 * 0.1 is above 0 and a step of 0.2 leads to 3.1; there the result is -0.1
    // and the truck stops.
    return side * (clampPivot[limit]->position().z - truck->transform().position().z) > 0;
}

// Relies on `CanReach` having just confirmed that the player and the truck exist. Both take the
// same step, which keeps their distance unchanged.
void RunnerLeftRightPlayerMovement::Carry(float step) {
    player->transform().Move({0, 0, step});
    truck->transform().Move({0, 0, step});
}

}  // namespace tessera
