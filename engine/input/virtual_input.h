#pragma once

#include <string>
#include <string_view>

namespace tessera {

/// Where the on-screen controls meet the keys and the gamepad, so that rules need not know which is in use.
class VirtualInput {
public:
    /// Virtual axes have names of their own, apart from those of `Input`. This adds one that the bindings lack.
    static void AddAxis(std::string_view axis);
    /// What the screen gives it plus what is bound to it. The two axes of a stick have a length of at most 1.
    static float Axis(std::string_view axis);
    /// A position, which stays until it is set again.
    static void SetAxis(std::string_view axis, float value);
    /// A distance, which counts in this frame only.
    static void AddTravel(std::string_view axis, float amount);
    /// While muted, the keys and sticks bound to it count for nothing.
    static void SetBindingsMuted(std::string_view axis, bool muted);
};

/// An on-screen control's handle on a virtual axis. The default one reads 0 and writes nowhere.
class VirtualAxis {
public:
    VirtualAxis() = default;
    explicit VirtualAxis(std::string name) : name_(std::move(name)) { VirtualInput::AddAxis(name_); }

    const std::string& name() const { return name_; }
    float value() const { return name_.empty() ? 0 : VirtualInput::Axis(name_); }
    void SetValue(float value) const {
        if (!name_.empty()) VirtualInput::SetAxis(name_, value);
    }

private:
    std::string name_;
};

}  // namespace tessera
