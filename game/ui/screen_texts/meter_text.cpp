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
    text_->fontSize = RoundToInt(fontScale * Screen::Height());
}

void MeterText::Show(std::string_view label, float value, float& shown) {
    if (!text_ || value == shown) return;
    text_->text = std::string(label) + ToText(value);
    text_->pixelOffset = Vec2(horizontalOffset, verticalOffset) * Vec2(Screen::Size());
    shown = value;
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

}  // namespace tessera
