#pragma once

#include <variant>

#include "engine/input/control.h"
#include "engine/math/vector.h"

namespace tessera {

// What the outside world reports, in its own terms: pixels count from the top left, and a stick is positive downward.

/// A key or button at 0 or 1, a stick or trigger at its position, or the wheel turned by so many notches.
struct ControlMoved {
    Control control;
    float value;
};

struct MouseMoved {
    Vec2 position;
    /// Not the change of position while the mouse is captured.
    Vec2 travel;
};

enum class PointerPhase {
    Down,
    Move,
    Up,
    /// The press is over but must not count as a click.
    Cancel,
};

struct FingerMoved {
    /// 0 or more.
    int finger;
    PointerPhase phase;
    Vec2 position;
};

struct GamepadUnplugged {};

struct FocusLost {};

using InputEvent = std::variant<ControlMoved, MouseMoved, FingerMoved, GamepadUnplugged, FocusLost>;

}  // namespace tessera
