#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Text;
class WeaponImageSwap;

/// Holds the HUD's texts, for the player, the weapons and the levels to write. It belongs on an object that stays
/// active.
class UIInformationManager : public Component {
public:
    /// The parent of this text, like that of `m_EnemyText`, is its frame, which levels show and hide.
    Ref<Text> m_LevelText;
    Ref<Text> m_TimerText;
    Ref<Text> m_EnemyText;
    Ref<Text> m_HealthText;
    Ref<Text> m_AmmoText;
    Ref<Text> m_LevelCompleteEnemyText;
    Ref<Text> m_LevelCompleteTimerText;
    Ref<Text> m_LevelCompletedInTimeText;
    Ref<Text> m_LevelCompleteWeaponText;
    /// Hidden by every scene load; the tutorial shows it again.
    Ref<Object> SkipTutorialButton;
    Ref<WeaponImageSwap> m_CongratsWeaponImage;

    static void Describe(Type<UIInformationManager>& type);

    /// The first living one, if any.
    static Ref<UIInformationManager> Instance() { return instance(); }
    static Ref<UIInformationManager>& instance();

    void SkipTutorial();

private:
    void OnCreate() override;

    void HideSkipButton();
};

}  // namespace tessera
