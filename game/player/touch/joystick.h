#pragma once

#include <string>
#include <vector>

#include "engine/input/virtual_input.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

class Image;
class Slider;

/// The on-screen stick. It jumps to wherever its area is pressed, and writes the knob's offset to two virtual axes.
class Joystick : public Component, public PointerListener {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    /// Set, it still moves but writes no axis.
    bool deactivate = false;
    /// Reading one also gives what the keys and the gamepad add to it.
    VirtualAxis horizontalVirtualAxis;
    VirtualAxis verticalVirtualAxis;

    static void Describe(Type<Joystick>& type);

    const VirtualAxis& hVirtualAxis() const { return horizontalVirtualAxis; }
    const VirtualAxis& vVirtualAxis() const { return verticalVirtualAxis; }

    void CreateVirtualAxes();
    void SetColor(Color color);
    void UpdateRadiusFromSlider();

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override { UpdateRadiusFromSlider(); }

    /// `deflection` is in pixels from the base.
    void WriteAxes(Vec3 deflection) const;

    /// The knob's travel, in pixels.
    int radius = 100;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    /// The base and the knob.
    Ref<Transform> bottom;
    Ref<Transform> top;
    /// The higher its value, the shorter the knob's travel.
    Ref<Slider> sliderRadius;
    std::vector<Ref<Image>> graphic;

    Vec3 newTopPosition{};
    Vec3 bottomPosition{};
    Vec3 startBottomPosition{};
    Vec3 startTopScale{1};
    bool use_x = false;
    bool use_y = false;
    bool resting_ = true;
};

}  // namespace tessera
