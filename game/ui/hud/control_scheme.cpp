#include "game/ui/hud/control_scheme.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/widget_group.h"
#include "engine/widgets/screen_report.h"
#include "game/player/input_control.h"
#include "game/player/touch/joystick.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

void LetKeysWalk(bool allowed) {
    VirtualInput::SetBindingsMuted("Horizontal", !allowed);
    VirtualInput::SetBindingsMuted("Vertical", !allowed);
}

}  // namespace

void ControlScheme::Describe(Type<ControlScheme>& type) {
    type.Field("touchControls", &ControlScheme::touchControls).Field("stick", &ControlScheme::stick);
    type.Field("lookZone", &ControlScheme::lookZone);
    // Before the player's input is read, so that the press that changes the device is not lost.
    type.Runs(Order::First, Phase::Frame);
}
TESSERA_CLASS(ControlScheme);

void ControlScheme::OnCreate() {
    Scenes::Loaded().Add(this, &ControlScheme::ShowLookZone);
}

void ControlScheme::OnEnable() {
    FollowDevice();
    StartRoutine(HoldMouseDuringPlay());
}

void ControlScheme::OnFrame() {
    if (!player_) player_ = Find::ByType<InputControl>();
    FollowDevice();
    LetKeysWalk(StickInUse());
}

void ControlScheme::OnDisable() {
    StopAllRoutines();
    Input::SetMouseCaptured(false);
    LetKeysWalk(true);
}

void ControlScheme::ShowLookZone() {
    SetShown(lookZone, true);
}

void ControlScheme::FollowDevice() {
    const bool touch = Input::LastDevice() == InputDevice::Touch;
    if (touchControls) touchControls->alpha = touch ? 1 : 0;
    if (!player_) return;
    if (touch && player_->keyboard) {
        // The touch controls never write the first two, and would take held sights for toggled ones.
        player_->jumpHold = player_->fireModePress = player_->zoomHold = false;
    }
    player_->keyboard = !touch;
}

bool ControlScheme::StickInUse() const {
    if (!stick) return true;
    const Ref<Image> area = stick->Get<Image>();
    return stick->enabled() && !stick->deactivate && area && area->catchesPointers;
}

Routine ControlScheme::HoldMouseDuringPlay() {
    while (true) {
        // Only now is it known whether this frame has opened or closed a menu.
        co_await EndOfFrame();
        Input::SetMouseCaptured(player_ && !MenuIsUp());
    }
}

}  // namespace tessera
