/*
 * Converts between a place along the handle's parent, a value within the limits, and the fraction
 * that sets the bar's fill and the handle's anchors. Presses, drags and arrows go through
 * SetValue, which rounds and clamps, shows the result and only then reports a change.
 */
#include "engine/widgets/controls/slider.h"

namespace tessera {
namespace {

constexpr float kArrowSteps = 20;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Extends<WidgetControl>();
    type.Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers).Field("value", &Slider::value_);
    type.Field("bar", &Slider::bar).Field("handle", &Slider::handle).Field("changed", &Slider::changed);
    type.State("fraction", &Slider::fraction).Method("SetValue", &Slider::SetValue);
}
TESSERA_CLASS(Slider);

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    // Compared as allowed, not as stored: with a limit of 1 and a stored 5, setting 1 reports
    // nothing.
    const float before = this->value();
    value_ = Allowed(value);
    Show();
    if (value_ != before) changed(value_);
}

bool Slider::OnArrow(Vec2 direction) {
    if (direction.x == 0) return false;
    const float step = (maxValue - minValue) / kArrowSteps;
    // A whole step is at least 1, since from 0 to 4 a twentieth is 0.2, which rounding would undo
    // on every arrow.
    SetValue(value() + direction.x * (wholeNumbers ? std::max(1.0f, Round(step)) : step));
    PlaySound();
    return true;
}

void Slider::OnPress(const Pointer& pointer) {
    WidgetControl::OnPress(pointer);
    // The press counts as a first drag, so the value jumps to the pointer without waiting for it
    // to move.
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!Adjustable()) return;
    const Object& rail = *handle->object().parent();
    const Rect span = RectOf(rail);
    const float along = rail.transform().PointToLocal(Vec3(pointer.position, 0)).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.x, span.max().x, along)));
}

void Slider::OnRelease(const Pointer& pointer) {
    WidgetControl::OnRelease(pointer);
    if (Adjustable()) PlaySound();
}

float Slider::Allowed(float value) const {
    return Clamp(wholeNumbers ? Round(value) : value, minValue, maxValue);
}

void Slider::Show() const {
    if (bar) bar->fill = fraction();
    if (handle) handle->anchor.min.x = handle->anchor.max.x = fraction();
}

}  // namespace tessera
