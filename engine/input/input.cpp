/*
 * Forwards the static calls of Input and VirtualInput to the one InputSystem that PerRun gives.
 * Named buttons and axes are looked up in that system, while single keys, touches and the mouse
 * are read from its DeviceState. Nothing is stored here, so the answers change only as the
 * system's state does.
 */
#include "engine/input/input.h"

#include "engine/base/per_run.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"

namespace tessera {

namespace {

detail::InputSystem& System() {
    return PerRun<detail::InputSystem>();
}

detail::DeviceState& Devices() {
    return System().devices();
}

}  // namespace

bool Input::Held(std::string_view button) {
    return System().ButtonNamed(button).held();
}

bool Input::Pressed(std::string_view button) {
    return System().ButtonNamed(button).pressed;
}

bool Input::Released(std::string_view button) {
    return System().ButtonNamed(button).released;
}

float Input::Axis(std::string_view axis) {
    return System().AxisValue(axis);
}

bool Input::KeyHeld(std::string_view key) {
    // Goes by the control itself, so no binding and no "in play" or "in menus" condition applies.
    return Devices()[Control::Named(key)].held();
}

bool Input::KeyPressed(std::string_view key) {
    return Devices()[Control::Named(key)].pressed;
}

const std::vector<PointerChange>& Input::PointerChanges() {
    // This refers to the live list, which is emptied when the next frame begins; copy it to keep
    // it longer.
    return Devices().pointerChanges();
}

bool Input::PointerPressed() {
    // The left button is read as a control, so its press counts even while the mouse is captured
    // and is no pointer.
    return Devices()[Control::Mouse(MouseButton::Left)].pressed || std::ranges::any_of(Touches(), &Touch::began);
}

const std::vector<Touch>& Input::Touches() {
    return Devices().touches();
}

Vec2 Input::MousePosition() {
    return Devices().mousePosition();
}

float Input::Wheel() {
    // Each direction is a control with its own sum: 2 up and 1 down in a frame give 1.
    return Devices()[Control::WheelUp()].value - Devices()[Control::WheelDown()].value;
}

void Input::SetMouseCaptured(bool captured) {
    // Only the flag changes now; a pointer press still open is cancelled when the next frame
    // begins.
    Devices().SetCaptured(captured);
}

bool Input::MouseCaptured() {
    return Devices().captured();
}

InputDevice Input::LastDevice() {
    return Devices().lastDevice();
}

std::string Input::LabelOf(std::string_view button) {
    // The first binding that fits wins, whatever its condition. No control belongs to touch, so
    // after a touch the label is empty.
    for (const BoundControl& bound : System().ButtonNamed(button).controls) {
        if (bound.control.device() == LastDevice()) return bound.control.Label();
    }
    return {};
}

void Input::Post(const InputEvent& event) {
    System().Post(event);
}

void VirtualInput::AddAxis(std::string_view axis) {
    System().AddVirtualAxis(axis);
}

float VirtualInput::Axis(std::string_view axis) {
    return System().VirtualAxisValue(axis);
}

void VirtualInput::SetAxis(std::string_view axis, float value) {
    System().VirtualAxisNamed(axis).position = value;
}

void VirtualInput::AddTravel(std::string_view axis, float amount) {
    // Adds to what is there, where SetAxis replaces the position.
    System().VirtualAxisNamed(axis).travel += amount;
}

void VirtualInput::SetBindingsMuted(std::string_view axis, bool muted) {
    System().VirtualAxisNamed(axis).muted = muted;
}

}  // namespace tessera
