/*
 * Writes health, hunger, thirst and ammunition into the screen text on the same object, but only
 * when a number has changed. Each frame compares the current number with the last one shown; that
 * memory starts at kNeverShown, so any number but that one is written at first. Health, hunger and
 * thirst share MeterText::Show, while AmmoText keeps its own offsets and compares two numbers at
 * once.
 */
#include "game/ui/screen_texts/meter_text.h"

#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/widgets/immediate/screen_element.h"

namespace tessera {

void MeterText::Describe(Type<MeterText>& type) {
    type.Field("textColor", &MeterText::textColor).Field("horizontalOffset", &MeterText::horizontalOffset);
    type.Field("verticalOffset", &MeterText::verticalOffset).Field("fontScale", &MeterText::fontScale);
}

void MeterText::OnFirstFrame() {
    text_ = Get<ScreenText>();
    if (!text_) return;
    text_->color = textColor;
    // Set once, unlike the offset, which Show works out again with each new number.
    text_->fontSize = RoundToInt(fontScale * Screen::Height());
}

void MeterText::Show(std::string_view label, float value, float& shown) {
    Show(label, value, shown, value);
}

// The value is compared and remembered, while written is what appears. A health of -5 shown as 0
// is remembered as -5; with 0 remembered it would look new in every frame and be written again.
void MeterText::Show(std::string_view label, float written, float& shown, float value) {
    if (!text_ || value == shown) return;
    text_->text = std::string(label) + ToText(written);
    text_->pixelOffset = Vec2(horizontalOffset, verticalOffset) * Vec2(Screen::Size());
    shown = value;
}

void HealthText::Describe(Type<HealthText>& type) {
    type.Extends<MeterText>().State("healthGui", &HealthText::healthGui);
    type.Field("showNegativeHP", &HealthText::showNegativeHP).State("oldHealthGui", &HealthText::oldHealthGui);
}
TESSERA_CLASS(HealthText);

void HealthText::OnFrame() {
    if (healthGui < 0 && !showNegativeHP) return Show("Health : ", 0, oldHealthGui, healthGui);
    Show("Health : ", healthGui, oldHealthGui);
}

void HungerText::Describe(Type<HungerText>& type) {
    type.Extends<MeterText>().State("hungerGui", &HungerText::hungerGui);
    type.State("oldHungerGui", &HungerText::oldHungerGui);
}
TESSERA_CLASS(HungerText);

void ThirstText::Describe(Type<ThirstText>& type) {
    type.Extends<MeterText>().State("thirstGui", &ThirstText::thirstGui);
    type.State("oldThirstGui", &ThirstText::oldThirstGui);
}
TESSERA_CLASS(ThirstText);

void AmmoText::Describe(Type<AmmoText>& type) {
    type.Field("textColor", &AmmoText::textColor).Field("horizontalOffset", &AmmoText::horizontalOffset);
    type.Field("verticalOffset", &AmmoText::verticalOffset).Field("fontScale", &AmmoText::fontScale);
    type.Field("horizontalOffsetAmt", &AmmoText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &AmmoText::verticalOffsetAmt);
    type.State("ammoGui", &AmmoText::ammoGui).State("ammoGui2", &AmmoText::ammoGui2);
    type.State("oldAmmo", &AmmoText::oldAmmo).State("oldAmmo2", &AmmoText::oldAmmo2);
}
TESSERA_CLASS(AmmoText);

void AmmoText::OnEnable() {
    // The Amt pair is what places the text, and each enabling resets it to the plain offsets.
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    if (const Ref<ScreenText> text = Get<ScreenText>()) text->fontSize = RoundToInt(fontScale * Screen::Height());
    // Forgetting the last numbers makes the next frame write the text, even if the ammunition is
    // the same.
    oldAmmo = oldAmmo2 = kNeverShown;
}

void AmmoText::OnFrame() {
    const Ref<ScreenText> text = Get<ScreenText>();
    // One changed number is enough to rewrite both: going from 30 / 90 to 29 / 90 does it, a
    // second frame at 29 / 90 does not.
    if (!text || (ammoGui == oldAmmo && ammoGui2 == oldAmmo2)) return;
    text->pixelOffset = Vec2(horizontalOffsetAmt, verticalOffsetAmt) * Vec2(Screen::Size());
    text->text = fmt::format("Ammo : {} / {}", ammoGui, ammoGui2);
    text->color = textColor;
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
}

}  // namespace tessera
