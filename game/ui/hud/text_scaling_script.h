#pragma once

#include "engine/scene/component.h"

namespace tessera {

class NewRadarScript;
class Text;

/// Fits the HUD's fonts and the radar's range to the screen once, as it starts: they are designed for a screen 414
/// pixels wide, and grow in tenths with the width.
class TextScalingScript : public Component {
public:
    static constexpr float kDesignWidth = 414;

    Ref<Text> m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText, m_HealthText, m_AmmoText;
    Ref<Text> m_LevelNumberText, m_LevelTimerText, m_EnemyText;
    Ref<Text> m_DeathScriptText, m_DeathTimerText, m_DeathNoThanksText;
    Ref<Text> m_LevelCompletedText1, m_LevelCompletedText2, m_LevelCompletedText3, m_LevelCompletedText4;
    Ref<NewRadarScript> m_RadarDistance;

    static void Describe(Type<TextScalingScript>& type);

    void InitaliseTextScale();

private:
    void OnFirstFrame() override { InitaliseTextScale(); }
};

}  // namespace tessera
