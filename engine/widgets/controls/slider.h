#pragma once

#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/widget.h"

namespace tessera {

/// A value between two limits, from left to right. Without a handle it is a bar that only shows its value.
class Slider : public WidgetControl {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Filled as far as the value.
    Ref<Image> bar;
    /// Travels the width of its parent.
    Ref<Widget> handle;
    /// On each real change, also from code and while hidden.
    SceneEvent<float> changed;

    static void Describe(Type<Slider>& type);

    float value() const { return Allowed(value_); }
    void SetValue(float value);
    /// The value from 0 to 1.
    float fraction() const { return InverseLerp(minValue, maxValue, value()); }

    bool TakesFocus() const override { return Adjustable(); }
    bool OnArrow(Vec2 direction) override;
    void OnSubmit() override {}
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    bool ClaimsDrags() const override { return Adjustable(); }

private:
    void OnEnable() override { Show(); }
    // The limits are plain fields, so it cannot tell when they change.
    void OnLateFrame() override { Show(); }

    bool Adjustable() const { return interactable && handle; }
    float Allowed(float value) const;
    void Show() const;

    float value_ = 0;
};

}  // namespace tessera
