#pragma once

#include "engine/input/device_state.h"

namespace tessera::detail {

/// Turns the queued events into this frame's named buttons and axes.
class InputSystem {
public:
    struct Button : Edges {
        std::vector<BoundControl> controls;
    };

    struct ScreenAxis {
        AxisBinding binding;
        float position = 0;
        float travel = 0;
        bool muted = false;
    };

    /// Reads the bindings. When they are malformed it logs why, and knows no names.
    InputSystem();

    void Post(const InputEvent& event) { queue_.push_back(event); }
    void BeginFrame();

    DeviceState& devices() { return devices_; }
    Button& ButtonNamed(std::string_view name);
    float AxisValue(std::string_view name) const;

    void AddVirtualAxis(std::string_view name) { virtualAxes_.try_emplace(std::string(name)); }
    ScreenAxis& VirtualAxisNamed(std::string_view name);
    float VirtualAxisValue(std::string_view name);

private:
    void Refresh(Button& button) const;
    float ValueOf(const AxisBinding& axis) const;
    float BoundValueOf(const ScreenAxis& axis) const { return axis.muted ? 0 : ValueOf(axis.binding); }
    Vec2 ValueOf(const StickBinding& stick);

    std::vector<InputEvent> queue_;
    DeviceState devices_;
    InputBindings::ByName<Button> buttons_;
    InputBindings::ByName<AxisBinding> axes_;
    InputBindings::ByName<ScreenAxis> virtualAxes_;
    std::vector<StickBinding> sticks_;
};

}  // namespace tessera::detail
