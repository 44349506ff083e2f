/*
 * Turns each input call into an event posted to the platform. Names are looked up through SDL and
 * checked on the way, so a bad one raises an error before anything is posted. The pointer's place
 * is kept here, because mouse events carry both a position and a travel.
 */
#include <SDL.h>

#include "tests/driver/driver.h"

namespace tessera {
namespace {

Control Known(std::optional<Control> control, std::string_view kind, std::string_view name) {
    if (!control) throw Error("there is no {} \"{}\"", kind, name);
    return *control;
}

}  // namespace

void Driver::SetKey(const std::string& key, bool down) {
    const Control control = Known(Control::Key(SDL_GetScancodeFromName(key.c_str())), "key", key);
    platform_.Post(ControlMoved{control, down ? 1.0f : 0.0f});
}

void Driver::MoveMouseTo(Vec2 position) {
    // A captured mouse has no place from which it could have come, so this does not turn the view.
    platform_.Post(MouseMoved{position, mouseCaptured() ? Vec2() : position - mouse_});
    // Updated last, because the travel is measured from the old place: from (100, 50) to (130, 50)
    // it is (30, 0).
    mouse_ = position;
}

void Driver::MoveMouseBy(Vec2 travel) {
    // A free pointer stops at the screen's edge: on a screen 1280 wide, 30 to the right of 1270
    // ends at 1279, though the event still carries the full 30. A captured one keeps its place.
    if (!mouseCaptured()) mouse_ = glm::clamp(mouse_ + travel, Vec2(), Vec2(platform_.ScreenSize() - 1));
    platform_.Post(MouseMoved{mouse_, travel});
}

void Driver::SetMouseButton(MouseButton button, bool down) {
    platform_.Post(ControlMoved{Control::Mouse(button), down ? 1.0f : 0.0f});
}

void Driver::TurnWheel(float notches) {
    // The sign picks the control and the size becomes its value, so -2 is WheelDown at 2.
    platform_.Post(ControlMoved{notches > 0 ? Control::WheelUp() : Control::WheelDown(), std::abs(notches)});
}

void Driver::MoveFinger(int finger, PointerPhase phase, Vec2 position) {
    if (finger < 0) throw Error("fingers are numbered from 0");
    platform_.Post(FingerMoved{finger, phase, position});
}

void Driver::SetPadButton(const std::string& button, bool down) {
    const int number = SDL_GameControllerGetButtonFromString(button.c_str());
    platform_.Post(ControlMoved{Known(Control::PadButton(number), "gamepad button", button), down ? 1.0f : 0.0f});
}

void Driver::SetPadAxis(const std::string& axis, float value) {
    const int number = SDL_GameControllerGetAxisFromString(axis.c_str());
    // SDL numbers the two triggers after the stick axes. A trigger has no negative half, so -0.5
    // becomes 0 there but stays -0.5 on a stick.
    const float lowest = number >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : -1;
    platform_.Post(ControlMoved{Known(Control::PadAxis(number), "gamepad axis", axis), Clamp(value, lowest, 1.0f)});
}

}  // namespace tessera
