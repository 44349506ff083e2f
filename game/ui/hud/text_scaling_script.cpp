/*
 * Works out one factor from the screen's width and applies it to a set of font sizes and to the
 * radar's range. InitaliseTextScale reads the live values and overwrites them, so a further call
 * would scale what is already scaled.
 */
#include "game/ui/hud/text_scaling_script.h"

#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/widgets/text/text.h"
#include "game/ui/hud/new_radar_script.h"

namespace tessera {
namespace {

/// Tenths of the design size, with the rest dropped, as the sizes are whole numbers.
int Scaled(int size, int tenths) {
    // Multiplies before it divides, to keep the tenths: size 14 at 15 tenths gives 210 / 10 = 21,
    // while 15 / 10 first would leave it at 14.
    return size * tenths / 10;
}

}  // namespace

void TextScalingScript::Describe(Type<TextScalingScript>& type) {
    using Self = TextScalingScript;
    type.Field("m_ZoomText", &Self::m_ZoomText)
        .Field("m_ReloadText", &Self::m_ReloadText)
        .Field("m_JumpText", &Self::m_JumpText)
        .Field("m_RunText", &Self::m_RunText)
        .Field("m_CrouchText", &Self::m_CrouchText)
        .Field("m_TapText", &Self::m_TapText)
        .Field("m_HealthText", &Self::m_HealthText)
        .Field("m_AmmoText", &Self::m_AmmoText)
        .Field("m_LevelNumberText", &Self::m_LevelNumberText)
        .Field("m_LevelTimerText", &Self::m_LevelTimerText)
        .Field("m_EnemyText", &Self::m_EnemyText)
        .Field("m_DeathScriptText", &Self::m_DeathScriptText)
        .Field("m_DeathTimerText", &Self::m_DeathTimerText)
        .Field("m_DeathNoThanksText", &Self::m_DeathNoThanksText)
        .Field("m_LevelCompletedText1", &Self::m_LevelCompletedText1)
        .Field("m_LevelCompletedText2", &Self::m_LevelCompletedText2)
        .Field("m_LevelCompletedText3", &Self::m_LevelCompletedText3)
        .Field("m_LevelCompletedText4", &Self::m_LevelCompletedText4)
        .Field("m_RadarDistance", &Self::m_RadarDistance);
    type.Method("InitaliseTextScale", &Self::InitaliseTextScale);
}
TESSERA_CLASS(TextScalingScript);

void TextScalingScript::InitaliseTextScale() {
    const float factor = static_cast<float>(Screen::Width()) / kDesignWidth;
    Log::Info("{} FIX", ToText(factor));
    // A width of 621 pixels gives 1.5 and so 15 tenths. Narrower screens shrink the text: 400
    // pixels give 9 tenths.
    const int tenths = static_cast<int>(factor * 10.0f);
    const auto scale = [tenths](const std::vector<Ref<Text>>& texts) {
        for (const Ref<Text>& text : texts) {
            // Empty references are passed over, so a scene need not fill in every text.
            if (text) text->fontSize = Scaled(text->fontSize, tenths);
        }
    };
    scale({m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText, m_HealthText, m_AmmoText,
           m_LevelNumberText, m_LevelTimerText, m_EnemyText});
    // SetDistance takes the whole range and not a factor, so the current one is read first. It is
    // cut like the fonts: 25 at 15 tenths becomes 37.
    if (m_RadarDistance) m_RadarDistance->SetDistance(Scaled(m_RadarDistance->Distance(), tenths));
    scale({m_DeathScriptText, m_DeathNoThanksText, m_DeathTimerText, m_LevelCompletedText1, m_LevelCompletedText2,
           m_LevelCompletedText3, m_LevelCompletedText4});
}

}  // namespace tessera
