/*
 * Folds input events into what each control, finger and pointer is doing in the current frame.
 * BeginFrame clears what lasts a single frame and must run before that frame's events. Apply then
 * picks the matching On, which passes changes of a control to Move and queues pointer changes in
 * the order they happen. Counts and ValueOf read the result through a binding's condition.
 */
#include "engine/input/device_state.h"

#include "engine/base/lists.h"

namespace tessera::detail {

namespace {

/// A trigger or stick is a pressed button from the first position until it is back below the second.
constexpr float kPressAt = 0.4f;
constexpr float kReleaseAt = 0.3f;
/// Pixels in one report. Less is a knock on the desk, not a player who has taken up the mouse.
constexpr float kDeliberateTravel = 3;

}  // namespace

void DeviceState::BeginFrame() {
    for (const Control control : used_) {
        ControlState& state = controls_[control.index()];
        state.BeginFrame();
        // Travel is a sum over one frame and starts again from 0, while a key or stick keeps its
        // value until its next event.
        if (control.travels()) state.value = 0;
    }
    // An ended touch stays for the rest of the frame in which it ended, so that it can be seen,
    // and goes here.
    std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
    // Keeping only finger and position resets the travel and both flags.
    for (Touch& touch : touches_) touch = {touch.finger, touch.position};
    pointerChanges_.clear();
    // After the clearing above, so that a press still open when the mouse was captured is
    // cancelled in this frame's list.
    if (captured_) CancelMousePointer();
}

void DeviceState::Apply(const InputEvent& event) {
    std::visit([this](const auto& each) { On(each); }, event);
}

bool DeviceState::Counts(const BoundControl& bound) const {
    if (bound.when == BoundControl::When::Always) return true;
    const ControlState& state = (*this)[bound.control];
    const bool inPlay = bound.when == BoundControl::When::InPlay;
    // If a press that began in a menu is still held when play starts, an "in play" binding ignores
    // it until it is let go and pressed again.
    return captured_ == inPlay && (!state.held() || state.beganInPlay == inPlay);
}

float DeviceState::ValueOf(const BoundControl& bound) const {
    if (!Counts(bound)) return 0;
    const ControlState& state = (*this)[bound.control];
    // A key that went down and up within one frame is back at 0, yet reads 1 here so that the tap
    // is not lost.
    return state.pressed && state.value == 0 ? 1 : state.value;
}

void DeviceState::On(const ControlMoved& event) {
    Move(event.control, event.value);
    // A stick that drifts below the press threshold does not change the device last used.
    if (std::abs(event.value) >= kPressAt) lastDevice_ = event.control.device();
    if (event.control == Control::Mouse(MouseButton::Left)) PressMousePointer(event.value != 0);
}

void DeviceState::On(const MouseMoved& event) {
    Move(Control::MouseX(), event.travel.x);
    Move(Control::MouseY(), event.travel.y);
    if (Length(event.travel) >= kDeliberateTravel) lastDevice_ = InputDevice::KeysAndMouse;
    mousePosition_ = event.position;
    if (!captured_) pointerChanges_.push_back({kMousePointer, PointerPhase::Move, mousePosition_});
}

void DeviceState::On(const FingerMoved& event) {
    const Vec2 position = event.position;
    const auto touch =
        std::ranges::find_if(touches_, [&](const Touch& each) { return each.finger == event.finger && !each.ended; });
    // A finger cannot come down twice, and one that came down before the focus was lost no longer counts.
    if ((event.phase == PointerPhase::Down) != (touch == touches_.end())) return;

    if (event.phase == PointerPhase::Down) {
        touches_.push_back({.finger = event.finger, .position = position, .began = true});
        lastDevice_ = InputDevice::Touch;
    } else {
        // Several moves in one frame add up, while the position is simply the latest.
        touch->travel += position - touch->position;
        touch->position = position;
        touch->ended = event.phase != PointerPhase::Move;
    }
    pointerChanges_.push_back({event.finger, event.phase, position});
}

void DeviceState::On(GamepadUnplugged) {
    for (const Control control : used_) {
        if (control.device() == InputDevice::Gamepad) Move(control, 0);
    }
    if (lastDevice_ == InputDevice::Gamepad) lastDevice_ = InputDevice::KeysAndMouse;
}

void DeviceState::On(FocusLost) {
    // Move adds only controls that are not yet listed, so the list does not change while it is
    // walked.
    for (const Control control : used_) Move(control, 0);
    // Cancelled and not lifted, so that losing the focus does not look like a finished click.
    CancelMousePointer();
    for (Touch& touch : touches_) {
        if (!touch.ended) pointerChanges_.push_back({touch.finger, PointerPhase::Cancel, touch.position});
        touch.ended = true;
    }
}

void DeviceState::Move(Control control, float value) {
    if (!Contains(used_, control)) used_.push_back(control);
    // Turned round so that up is positive for the mouse and both sticks.
    if (control.pointsDown()) value = -value;

    ControlState& state = controls_[control.index()];
    const bool wasDown = state.down;
    if (control.travels()) {
        state.value += value;
        // Each turn of the wheel is a whole press.
        state.pressed = state.released = state.value != 0;
    } else {
        state.value = value;
        // At 0.35 a trigger that was down stays down and one that was up stays up, so trembling
        // near the threshold gives no extra presses.
        state.Set(std::abs(value) >= (wasDown ? kReleaseAt : kPressAt));
    }
    // Set only while the control was up, so capturing the mouse during a press does not change
    // where it began.
    if (!wasDown) state.beganInPlay = captured_;
}

void DeviceState::PressMousePointer(bool down) {
    // A repeated state adds no change. A release that arrives while captured is dropped too, as
    // BeginFrame cancels the open press.
    if (captured_ || down == mousePointerDown_) return;
    mousePointerDown_ = down;
    pointerChanges_.push_back({kMousePointer, down ? PointerPhase::Down : PointerPhase::Up, mousePosition_});
}

void DeviceState::CancelMousePointer() {
    if (!std::exchange(mousePointerDown_, false)) return;
    pointerChanges_.push_back({kMousePointer, PointerPhase::Cancel, mousePosition_});
}

}  // namespace tessera::detail
