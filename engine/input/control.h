#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

enum class InputDevice { KeysAndMouse, Touch, Gamepad };

enum class MouseButton { Left, Middle, Right, Back, Forward };

/// One physical key, button or direction of travel. Its names are listed in docs/formats/input.md.
class Control {
public:
    static constexpr int kCount = 576;

    /// Raises an error for an unknown name.
    static Control Named(std::string_view name);

    /// The numbers are SDL's: a scancode, and a game controller's button or axis. Empty for one that has no use here.
    static std::optional<Control> Key(int scancode);
    static std::optional<Control> PadButton(int button);
    static std::optional<Control> PadAxis(int axis);
    static Control Mouse(MouseButton button);
    static Control MouseX();
    static Control MouseY();
    static Control WheelUp();
    static Control WheelDown();

    int index() const { return index_; }
    InputDevice device() const;
    /// Whether its value is a distance covered in one frame, as the mouse's and the wheel's are, and not a position.
    bool travels() const;
    /// Whether SDL counts it positive downward.
    bool pointsDown() const;
    std::string Name() const;
    /// What to show a player: "R", "Left Shift", "RB". A key is named as the keyboard's layout prints it.
    std::string Label() const;

    friend bool operator==(Control, Control) = default;

private:
    explicit Control(int index) : index_(index) {}

    int index_;
};

}  // namespace tessera
