/*
 * Replays the queued events into the device state once a frame, in the input stage, and derives
 * named buttons and axes from it. Button states are stored as the events are applied, while axis
 * values are worked out from the current state at each query. A name that is in no table throws
 * when it is looked up.
 */
#include "engine/input/input_system.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/runtime.h"

namespace tessera::detail {

namespace {

// Throws rather than inserting, so a misspelt name cannot quietly become a new entry.
template <class Table>
auto& Entry(Table& table, std::string_view name, std::string_view kind) {
    const auto entry = table.find(name);
    if (entry == table.end()) throw Error("settings/input.json has no {} \"{}\"", kind, name);
    return entry->second;
}

/// Stretches what lies outside the dead zone over 0 to 1, so that there is no jump at its rim.
float BeyondDeadZone(float length, float deadZone) {
    return Clamp01((length - deadZone) / (1 - deadZone));
}

}  // namespace

InputSystem::InputSystem() {
    try {
        const Shared<InputBindings> bindings = Assets::Load<InputBindings>("input");
        for (const auto& [name, controls] : bindings->buttons) buttons_[name].controls = controls;
        for (const auto& [name, binding] : bindings->virtualAxes) virtualAxes_[name].binding = binding;
        axes_ = bindings->axes;
        sticks_ = bindings->sticks;
    } catch (const Error& error) {
        Log::Error("{}", error.what());
    }
}

void InputSystem::BeginFrame() {
    devices_.BeginFrame();
    for (auto& [name, axis] : virtualAxes_) axis.travel = 0;
    for (auto& [name, button] : buttons_) {
        button.BeginFrame();
        Refresh(button);
    }
    // The queue is emptied before the loop and buttons are refreshed per event, so a press and a
    // release within one frame both reach `Set`.
    for (const InputEvent& event : std::exchange(queue_, {})) {
        devices_.Apply(event);
        if (std::holds_alternative<MouseMoved>(event) || std::holds_alternative<FingerMoved>(event)) continue;
        for (auto& [name, button] : buttons_) Refresh(button);
    }
}

InputSystem::Button& InputSystem::ButtonNamed(std::string_view name) {
    return Entry(buttons_, name, "button");
}

void InputSystem::Refresh(Button& button) const {
    bool down = false;
    for (const BoundControl& bound : button.controls) {
        if (!devices_.Counts(bound)) continue;
        down |= devices_[bound.control].down;
        // A travelling control can be pressed without being down, so the button is set here and
        // the call below clears it unless something holds it.
        if (bound.control.travels() && devices_[bound.control].pressed) button.Set(true);
    }
    button.Set(down);
}

float InputSystem::AxisValue(std::string_view name) const {
    return ValueOf(Entry(axes_, name, "axis"));
}

InputSystem::ScreenAxis& InputSystem::VirtualAxisNamed(std::string_view name) {
    return Entry(virtualAxes_, name, "virtual axis");
}

// A stick's axis is computed with its partner, which limits their joint length; any other axis is
// a plain sum without a limit.
float InputSystem::VirtualAxisValue(std::string_view name) {
    for (const StickBinding& stick : sticks_) {
        if (name == stick.x) return ValueOf(stick).x;
        if (name == stick.y) return ValueOf(stick).y;
    }
    const ScreenAxis& axis = VirtualAxisNamed(name);
    return axis.position + axis.travel + BoundValueOf(axis);
}

float InputSystem::ValueOf(const AxisBinding& axis) const {
    float position = 0;
    float travel = 0;
    for (const BoundControl& bound : axis.plus) {
        (bound.control.travels() ? travel : position) += devices_.ValueOf(bound);
    }
    for (const BoundControl& bound : axis.minus) {
        (bound.control.travels() ? travel : position) -= devices_.ValueOf(bound);
    }
    // The sign is put back afterwards, since `pow` of a negative base can be NaN. With dead zone
    // 0.2 and curve 2, -0.6 becomes 0.5, then -0.25 before scaling. Travel skips both steps.
    const float tilt = std::pow(BeyondDeadZone(std::abs(position), axis.deadZone), axis.curve);
    return (Sign(position) * tilt + travel) * axis.scale;
}

Vec2 InputSystem::ValueOf(const StickBinding& stick) {
    const ScreenAxis& x = VirtualAxisNamed(stick.x);
    const ScreenAxis& y = VirtualAxisNamed(stick.y);
    const Vec2 bound{BoundValueOf(x), BoundValueOf(y)};
    const Vec2 onScreen{x.position + x.travel, y.position + y.travel};
    // The dead zone acts on the joint length, so (1, 1) gives about (0.71, 0.71). The screen's
    // share is added after it and loses nothing.
    return ClampLength(Normalized(bound) * BeyondDeadZone(Length(bound), stick.deadZone) + onScreen, 1);
}

TESSERA_STAGE(Stage::Input, [] { PerRun<InputSystem>().BeginFrame(); });

}  // namespace tessera::detail
