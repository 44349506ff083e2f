#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace tessera {

class CubePickupUI;
class DevMessagePanel;
class EarnAmmoScript;
class EarnRocketScript;
class LaunchController;
class RateUsManager;
class SaveLifeScript;
class Slider;
class Text;
class UIDifficultySelection;
class UIGamePlay;
class UILoading;
class UIMovementTouch;
class UISaveMe;

/// The root of every canvas and pop-up that outlives a scene. It switches them after each load, and is the rules' way
/// to the HUD's bars and to the loading screen.
class UIManager : public Component {
public:
    /// The first root of the run.
    static inline Ref<UIManager> instance;

    Ref<Object> m_MenuCanvas;
    Ref<Object> m_GamePlayCanvas;
    Ref<Object> m_PowerUpCanvas;
    Ref<Object> m_HeadshotCanvas;
    Ref<Object> m_LevelCompleteCanvas;

    Ref<UISaveMe> saveMe;
    Ref<SaveLifeScript> m_SaveLifeButton;
    Ref<EarnAmmoScript> m_EarnAmmoButton;
    Ref<EarnRocketScript> m_EarnRocketButton;
    Ref<Slider> m_HealthBar;
    Ref<Slider> m_AmmoBar;
    Ref<Slider> m_StaminaBar;
    Ref<Object> crouchButton;
    Ref<Object> nightVisionGoggles;
    Ref<Object> EarnRocketButton;
    Ref<Object> ShootRocketButton;
    Ref<Text> rocketText;
    Ref<Object> killStreakText;
    Ref<Object> m_GamePlayButtons;
    Ref<UIMovementTouch> m_CameraMovement;
    Ref<CubePickupUI> m_CubeUIManager;
    Ref<Object> invulnerabilityPanel;

    /// The sensitivities, in tenths.
    Ref<Slider> m_MovementSlider;
    Ref<Slider> m_CameraSlider;
    /// The loading screen's bar and label, from its first frame on.
    Ref<Slider> m_TipSlider;
    Ref<Text> m_LoadingText;

    /// 1 when the player has just finished the last level.
    int returnFromLevel = 0;
    Ref<Object> devMessagePanel;
    Ref<DevMessagePanel> devMessagePanelScript;
    Ref<Object> noInternetPopUp;
    Ref<Object> pausePanel;
    Ref<Object> exitGamePanel;

    static void Describe(Type<UIManager>& type);

    /// Changes scene behind the loading screen. Without one it loads plainly, and drops `onLoaded`.
    static void LoadScene(const std::string& name, std::function<void()> onLoaded = {});

    const Ref<UIGamePlay>& GamePlay() const { return gameplay; }
    const Ref<UILoading>& Loader() const { return loader; }
    const Ref<RateUsManager>& RateUs() const { return rateUs; }
    const Ref<UIDifficultySelection>& DifficultySelection() const { return difficultySelection; }
    /// The rewarded actions taken in this run.
    int AdsCount() const { return adsCount; }
    void SetAdsCount(int count) { adsCount = count; }

    /// Has the menu come up with its mode pop-up open, after the last level.
    void CheckIfReturningFromLevel();

    void RestoreDefaults();
    /// Sets the sliders to what is stored.
    void InitSensitivity();
    void CameraChange();
    void MovementChange();
    /// 1 is the default.
    float GetMovementSensitivity() const;
    float GetCameraSensitivity() const;

    void SetHealth(float current, float healthMax);
    void SetStamina(float current, float max);
    void SetAmmo(float current, float clipMax);

    void SetInvulnerabilityPanelStatus(bool invulnerabilityShield);
    void UpdateInvulnerabilityShieldText(const std::string& text);
    /// Hides the panel; its closing clip ends with this.
    void DisableInvulnerabilityPanelEvent();

private:
    // The parts of `Describe`, in the order in which it declares them.
    /// The canvases, bars, buttons and sliders of play.
    static void DescribeHud(Type<UIManager>& type);
    /// The panels and pop-ups that it opens and closes.
    static void DescribePanels(Type<UIManager>& type);
    static void DescribeState(Type<UIManager>& type);
    static void DescribeMethods(Type<UIManager>& type);

    void OnCreate() override;

    void RestoreSensitivities();
    void SwitchCanvases();
    bool IsCampaignLevel(const std::string& scene);
    void ShowLevelHud();
    void ShowLevelSelect();
    void ShowMenu();
    void OpenPowerUpScreen();

    Ref<LaunchController> launchController;
    Ref<UIGamePlay> gameplay;
    Ref<UILoading> loader;
    Ref<RateUsManager> rateUs;
    Ref<UIDifficultySelection> difficultySelection;
    int adsCount = 0;
    Ref<Text> invulnerabilityCountText;
    Ref<Object> modeSelectPopup;
};

}  // namespace tessera
