/*
 * Turns a finger's drag into values on two virtual axes. A press moves the base and knob under the
 * finger, a drag moves the knob within the radius and writes its offset as a tilt, and a release
 * puts both back and writes zero. The radius is taken from the slider on the first frame and on
 * every frame after it. The axes are written only once CreateVirtualAxes has chosen them.
 */
#include "game/player/touch/joystick.h"

#include "engine/widgets/controls/slider.h"

namespace tessera {
namespace {

/// The slider's value at which the knob would have no travel left, and the pixels that each step below it adds.
constexpr float kSliderEnd = 20;
constexpr int kPixelsPerStep = 10;

}  // namespace

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("deactivate", &Joystick::deactivate).Field("radius", &Joystick::radius);
    type.Field("axesToUse", &Joystick::axesToUse).Field("horizontalAxisName", &Joystick::horizontalAxisName);
    type.Field("verticalAxisName", &Joystick::verticalAxisName);
    type.Field("bottom", &Joystick::bottom).Field("top", &Joystick::top);
    type.Field("sliderRadius", &Joystick::sliderRadius).Field("graphic", &Joystick::graphic);
    type.State("hVirtualAxis", [](const Joystick& self) { return self.hVirtualAxis().value(); });
    type.State("vVirtualAxis", [](const Joystick& self) { return self.vVirtualAxis().value(); });
    type.State("newTopPosition", &Joystick::newTopPosition).State("bottomPosition", &Joystick::bottomPosition);
    type.State("startBottomPosition", &Joystick::startBottomPosition).State("startTopScale", &Joystick::startTopScale);
    type.State("use_x", &Joystick::use_x).State("use_y", &Joystick::use_y);
    type.Method("CreateVirtualAxes", &Joystick::CreateVirtualAxes).Method("SetColor", &Joystick::SetColor);
    type.Method("UpdateRadiusFromSlider", &Joystick::UpdateRadiusFromSlider);
}
TESSERA_CLASS(Joystick);

void Joystick::OnFirstFrame() {
    if (bottom) bottomPosition = startBottomPosition = bottom->position();
    if (top) startTopScale = top->localScale();
    UpdateRadiusFromSlider();
}

// Until this runs, use_x and use_y are false and WriteAxes sets nothing.
void Joystick::CreateVirtualAxes() {
    use_x = axesToUse != AxisOption::OnlyVertical;
    use_y = axesToUse != AxisOption::OnlyHorizontal;
    if (use_x) horizontalVirtualAxis = VirtualAxis(horizontalAxisName);
    if (use_y) verticalVirtualAxis = VirtualAxis(verticalAxisName);
}

void Joystick::SetColor(Color color) {
    for (const Ref<Image>& image : graphic) {
        if (image) image->color = color;
    }
}

void Joystick::UpdateRadiusFromSlider() {
    if (!sliderRadius) return;
    // A slider value of 5.9 is cut to 5, leaving 15 steps or 150 pixels. From 19 upward one step
    // remains, so the radius never falls below 10 and WriteAxes does not divide by zero.
    const float steps = std::max(1.0f, kSliderEnd - std::trunc(sliderRadius->value()));
    radius = kPixelsPerStep * RoundToInt(steps);
}

void Joystick::OnPress(const Pointer& pointer) {
    if (!bottom || !top) return;
    // The resting place moves when the window changes its size.
    if (std::exchange(resting_, false)) startBottomPosition = bottom->position();
    newTopPosition = bottomPosition = Vec3(pointer.position, 0);
    bottom->SetPosition(bottomPosition);
    top->SetPosition(newTopPosition);
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (!bottom || !top || resting_) return;
    // Here newTopPosition is an offset from the base, while OnPress stores a screen position in
    // it.
    newTopPosition = ClampLength(Vec3(pointer.position, 0) - bottomPosition, static_cast<float>(radius));
    top->SetPosition(bottom->position() + newTopPosition);
    WriteAxes(newTopPosition);
}

void Joystick::OnRelease(const Pointer&) {
    if (!bottom || !top) return;
    resting_ = true;
    bottomPosition = startBottomPosition;
    bottom->SetPosition(bottomPosition);
    bottom->SetLocalScale(Vec3(1));
    top->SetPosition(bottomPosition);
    top->SetLocalScale(startTopScale);
    // Without this the axes would keep the last tilt and the player would walk on.
    WriteAxes(Vec3(0));
}

void Joystick::WriteAxes(Vec3 deflection) const {
    if (deactivate) return;
    // With a radius of 100, a drag 50 pixels right gives x 0.5, and one of 150 is clamped first
    // and gives 1.
    const Vec3 tilt = deflection / static_cast<float>(radius);
    if (use_x) horizontalVirtualAxis.SetValue(tilt.x);
    if (use_y) verticalVirtualAxis.SetValue(tilt.y);
}

}  // namespace tessera
