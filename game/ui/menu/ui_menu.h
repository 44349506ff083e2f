#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class LaunchController;
class Text;
class UIButton;
class UIManager;

/// Answers the buttons of the main menu.
class UIMenu : public Component {
public:
    // Kept because the menu's scenes set them, but nothing reads them: the trailer, the boards' button and the
    // currency are left to components of their own.
    Ref<Object> trailerButton;
    Ref<Object> trailerText;
    Ref<Object> allLeaderboardsButton;
    Ref<UIButton> plusButton;
    int rewardedCubes = 0;
    Ref<Text> UICurrency;
    Ref<Animator> currencyAnimator;

    static void Describe(Type<UIMenu>& type);

    void PlayButton();
    void CloseSelectModePopup();
    void LoadTutorial();
    void LoadRange();
    void LoadWeaponUpgrade();
    /// Makes way for the shop, which shows the UI root again as it closes.
    void InternalLoadWeaponUpgrade();
    void CreditButton();
    void MoreGamesButton();
    void TrailerButton();
    void CreatePrefsForLevelSelect();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// Loads a scene that has a player, and trades the menu for the HUD.
    void StartPlaying(const std::string& scene);

    Ref<UIManager> UI;
    Ref<LaunchController> launchController;
    Ref<UIButton> playButton;
    Ref<UIButton> tutorialButton;
    Ref<UIButton> weaponButton;
    Ref<Object> selectModePopup;
};

}  // namespace tessera
