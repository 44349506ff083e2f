#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace tessera {

/// The pointer id of the mouse. Fingers are 0 or more.
inline constexpr int kMousePointer = -1;

/// One thing that a finger, or the mouse and its left button, did. The mouse also moves with no button down.
struct PointerChange {
    int id;
    PointerPhase phase;
    Vec2 position;
};

/// A finger on the screen, or one that left it in this frame.
struct Touch {
    int finger;
    Vec2 position;
    /// Since the last frame.
    Vec2 travel;
    bool began = false;
    bool ended = false;
};

/// What the player is doing. It stands still within a frame, and positions are pixels from the top left.
///
/// Buttons and axes go by the names in `settings/input.json`; any other name raises an error. A press that is over
/// within one frame is pressed, held and released in that frame.
class Input {
public:
    static bool Held(std::string_view button);
    static bool Pressed(std::string_view button);
    static bool Released(std::string_view button);
    static float Axis(std::string_view axis);

    /// One key or mouse button, whatever it is bound to: "F", "Left Shift", "Mouse Left".
    static bool KeyHeld(std::string_view key);
    static bool KeyPressed(std::string_view key);

    /// This frame's, in the order they happened. A captured mouse is no pointer.
    static const std::vector<PointerChange>& PointerChanges();
    /// Whether a finger or the left mouse button went down in this frame.
    static bool PointerPressed();
    /// In the order they came down.
    static const std::vector<Touch>& Touches();
    static Vec2 MousePosition();
    /// Notches turned in this frame; away from the player is positive.
    static float Wheel();

    /// A captured mouse is hidden and only reports travel. Capture is also what tells play from menus in the bindings.
    static void SetMouseCaptured(bool captured);
    static bool MouseCaptured();

    static InputDevice LastDevice();
    /// The key or button that presses a named button on the device last used; empty when there is none.
    static std::string LabelOf(std::string_view button);

    /// How the window and the driver feed it. Events take effect at the start of the next frame.
    static void Post(const InputEvent& event);
};

}  // namespace tessera
