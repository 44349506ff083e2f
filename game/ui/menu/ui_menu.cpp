/*
 * Answers the main menu's buttons by swapping scenes, hiding the menu and counting promotional
 * presses. Three buttons are bound to handlers while the menu is enabled, and the handlers are
 * also registered by name. Scenes with a player start through StartPlaying, which requests the
 * load, switches the menu off and shows the HUD. The weapon shop differs: the menu and the UI root
 * are hidden in the callback handed to the load. Two stored integers carry choices across scenes.
 */
#include "game/ui/menu/ui_menu.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/power_up.h"
#include "game/player/touch/ui_button.h"
#include "game/services/analytics/menu_analytics.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kComesFromMenuKey = "ComesFromMenu";
constexpr std::string_view kLevelToZoomKey = "LevelToZoom";

// Records the press as an ad event under the button's name. With no counter present it returns
// early and the press goes unrecorded.
void CountLink(const std::string& button) {
    const Ref<ABTest_AdCounter> counter = ABTest_AdCounter::instance;
    if (!counter) return;
    counter->IncreaseAdCounter();
    counter->AdShownEvent("", "Main menu", button);
}

}  // namespace

void UIMenu::Describe(Type<UIMenu>& type) {
    type.Field("playButton", &UIMenu::playButton)
        .Field("tutorialButton", &UIMenu::tutorialButton)
        .Field("weaponButton", &UIMenu::weaponButton)
        .Field("selectModePopup", &UIMenu::selectModePopup)
        .Field("trailerButton", &UIMenu::trailerButton)
        .Field("trailerText", &UIMenu::trailerText)
        .Field("allLeaderboardsButton", &UIMenu::allLeaderboardsButton)
        .Field("plusButton", &UIMenu::plusButton)
        .Field("rewardedCubes", &UIMenu::rewardedCubes)
        .Field("UICurrency", &UIMenu::UICurrency)
        .Field("currencyAnimator", &UIMenu::currencyAnimator);
    type.State("UI", &UIMenu::UI).State("launchController", &UIMenu::launchController);
    type.Method("PlayButton", &UIMenu::PlayButton)
        .Method("CloseSelectModePopup", &UIMenu::CloseSelectModePopup)
        .Method("LoadTutorial", &UIMenu::LoadTutorial)
        .Method("LoadRange", &UIMenu::LoadRange)
        .Method("LoadWeaponUpgrade", &UIMenu::LoadWeaponUpgrade)
        .Method("InternalLoadWeaponUpgrade", &UIMenu::InternalLoadWeaponUpgrade)
        .Method("CreditButton", &UIMenu::CreditButton)
        .Method("MoreGamesButton", &UIMenu::MoreGamesButton)
        .Method("TrailerButton", &UIMenu::TrailerButton)
        .Method("CreatePrefsForLevelSelect", &UIMenu::CreatePrefsForLevelSelect);
}
TESSERA_CLASS(UIMenu);

void UIMenu::OnCreate() {
    Locator::Add(this);
}

void UIMenu::OnFirstFrame() {
    // Until this has run UI is null, so StartPlaying checks it before reaching for the HUD.
    UI = Locator::Get<UIManager>();
    launchController = Find::ByType<LaunchController>();
}

void UIMenu::OnEnable() {
    // Each binding made here has its match in OnDisable, with the same handler and the same null
    // check, so a menu shown repeatedly does not pile up bindings. Change both together.
    if (playButton) playButton->AddOnUp(this, &UIMenu::PlayButton);
    if (tutorialButton) tutorialButton->AddOnUp(this, &UIMenu::LoadTutorial);
    if (weaponButton) weaponButton->AddOnUp(this, &UIMenu::LoadWeaponUpgrade);
}

void UIMenu::OnDisable() {
    if (playButton) playButton->RemoveOnUp(this, &UIMenu::PlayButton);
    if (tutorialButton) tutorialButton->RemoveOnUp(this, &UIMenu::LoadTutorial);
    if (weaponButton) weaponButton->RemoveOnUp(this, &UIMenu::LoadWeaponUpgrade);
}

void UIMenu::PlayButton() {
    PowerUp::WaitedForPlay();
    // Written on each press, unlike in CreatePrefsForLevelSelect, which keeps a value already
    // stored. No scene is loaded yet: the popup offers the choice.
    Store::SetInt(kComesFromMenuKey, 0);
    SetShown(selectModePopup, true);
}

void UIMenu::CloseSelectModePopup() {
    SetShown(selectModePopup, false);
}

void UIMenu::LoadTutorial() {
    StartPlaying(SceneName::kTutorial);
}

void UIMenu::LoadRange() {
    StartPlaying(SceneName::kRange);
}

void UIMenu::StartPlaying(const std::string& scene) {
    UIManager::LoadScene(scene);
    // This switches off the component's own object, so OnDisable takes the button handlers off as
    // well.
    object().SetActive(false);
    if (UI) SetShown(UI->GamePlay(), true);
}

void UIMenu::LoadWeaponUpgrade() {
    // Hiding is left to the callback, which holds a reference to this menu, while the analytics
    // event is sent outside it.
    UIManager::LoadScene(SceneName::kWeaponUpgrade, [self = Ref(this)] { self->InternalLoadWeaponUpgrade(); });
    if (const Ref<MenuAnalytics> analytics = Find::ByType<MenuAnalytics>()) analytics->EnterWeaponStore();
}

void UIMenu::InternalLoadWeaponUpgrade() {
    object().SetActive(false);
    SetShown(UI, false);
}

void UIMenu::CreditButton() {
    SceneManagement::Load(SceneName::kCredits);
}

void UIMenu::MoreGamesButton() {
    CountLink("More games button");
}

void UIMenu::TrailerButton() {
    CountLink("Game Trailers button");
}

void UIMenu::CreatePrefsForLevelSelect() {
    // The two keys are treated in opposite ways. A missing "ComesFromMenu" becomes 0 and a stored
    // 1 stays 1, whereas "LevelToZoom" is touched only if present: a stored 4 becomes 1, and a
    // missing key stays missing.
    if (!Store::Has(kComesFromMenuKey)) Store::SetInt(kComesFromMenuKey, 0);
    if (Store::Has(kLevelToZoomKey)) Store::SetInt(kLevelToZoomKey, 1);
}

}  // namespace tessera
