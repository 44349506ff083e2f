/*
 * Works out how a control looks from its press and hover counts, the current focus and a short
 * timer, each time it is asked, and makes a submit act as a tap on the object.
 */
#include "engine/widgets/controls/widget_control.h"

#include "engine/audio/sounds.h"
#include "engine/widgets/controls/focus.h"
#include "engine/widgets/graphics/widget_painter.h"

namespace tessera {
namespace {

constexpr Color kPressedTint{0.84f, 0.84f, 0.84f, 1};
constexpr Color kDisabledTint{0.5f, 0.52f, 0.58f, 1};
constexpr Color kHoverGlow{1, 1, 1, 0.55f};
constexpr float kHighlightTexel = 3;
constexpr double kKeyPressSeconds = 0.1;

}  // namespace

void WidgetControl::Describe(Type<WidgetControl>& type) {
    type.Field("interactable", &WidgetControl::interactable).Field("firstFocus", &WidgetControl::firstFocus);
    type.Field("highlight", &WidgetControl::highlight).Field("pressDepth", &WidgetControl::pressDepth);
    type.Field("sound", &WidgetControl::sound).State("pressed", &WidgetControl::pressed);
    type.State("focused", [](const WidgetControl& self) { return Focus::Current().get() == &self; });
}

Color WidgetControl::FeedbackTint() const {
    if (!interactable) return kDisabledTint;
    return pressDepth > 0 && LooksPressed() ? kPressedTint : kWhite;
}

void WidgetControl::PaintHighlight(WidgetPainter& painter, const Rect& area) const {
    const Ref<WidgetControl> focus = Focus::Current();
    // While a focus shows, it alone decides and hovering is ignored, so two controls are not
    // framed at once by mouse and focus. Without one, the hovered control gets the fainter frame.
    if (!highlight || (focus ? focus.get() != this : !hovered())) return;
    const float reach = painter.WholePixels(kHighlightTexel);
    painter.Panel(highlight, Rect::Between(area.min() - reach, area.max() + reach), focus ? kWhite : kHoverGlow,
                  kHighlightTexel, WidgetPainter::Middle::Hollow);
}

void WidgetControl::OnSubmit() {
    // Set before the tap, whose listeners may then already see the control as pressed.
    looksPressedUntil_ = Time::ExactReal() + kKeyPressSeconds;
    TapWidget(object());
}

void WidgetControl::PlaySound() const {
    if (sound) Sounds::Play(sound);
}

bool WidgetControl::LooksPressed() const {
    // A pointer that slides off while held lets the control rise again, though pressed() stays
    // true until the release.
    return (pressed() && hovered()) || Time::ExactReal() < looksPressedUntil_;
}

}  // namespace tessera
