#pragma once

#include <array>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_bindings.h"

namespace tessera::detail {

/// A button over one frame.
struct Edges {
    bool down = false;
    bool pressed = false;
    bool released = false;

    bool held() const { return down || pressed; }
    void BeginFrame() { pressed = released = false; }
    void Set(bool now) {
        if (now != down) (now ? pressed : released) = true;
        down = now;
    }
};

struct ControlState : Edges {
    float value = 0;
    /// A press belongs to where it began, so that the button that closes a menu does not also act in play.
    bool beganInPlay = false;
};

/// The keys, mouse, fingers and gamepad as the events so far have left them.
class DeviceState {
public:
    void BeginFrame();
    void Apply(const InputEvent& event);
    void SetCaptured(bool captured) { captured_ = captured; }

    const ControlState& operator[](Control control) const { return controls_[control.index()]; }
    /// Whether the binding's condition holds for what its control is doing now.
    bool Counts(const BoundControl& bound) const;
    float ValueOf(const BoundControl& bound) const;

    bool captured() const { return captured_; }
    InputDevice lastDevice() const { return lastDevice_; }
    Vec2 mousePosition() const { return mousePosition_; }
    const std::vector<Touch>& touches() const { return touches_; }
    const std::vector<PointerChange>& pointerChanges() const { return pointerChanges_; }

private:
    void On(const ControlMoved& event);
    void On(const MouseMoved& event);
    void On(const FingerMoved& event);
    void On(GamepadUnplugged);
    void On(FocusLost);

    void Move(Control control, float value);
    void PressMousePointer(bool down);
    void CancelMousePointer();

    std::array<ControlState, Control::kCount> controls_;
    /// Every control that has ever moved; the rest need no upkeep.
    std::vector<Control> used_;
    std::vector<Touch> touches_;
    std::vector<PointerChange> pointerChanges_;
    Vec2 mousePosition_;
    bool mousePointerDown_ = false;
    bool captured_ = false;
    InputDevice lastDevice_ = InputDevice::KeysAndMouse;
};

}  // namespace tessera::detail
