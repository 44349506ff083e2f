#include "game/ui/shell/back_button.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/levels/tutorial/tutorial_manager.h"
#include "game/ui/panels/suit_upgrade.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/shop/ui_weapon_upgrade_screen.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

struct BackStack {
    /// The latest last.
    std::vector<std::function<void()>> popUpActions;
    /// The action last pushed or popped, until its pop-up has closed.
    std::function<void()> popUpFunctionality;
    /// The key has popped an action whose pop-up has not yet reported its closing.
    bool usedBackButton = false;
    Ref<UIManager> uiManager;
};

/// These screens end in their own way, and a pause on top of one would restart the clock beneath it.
bool IsBlocked(const Ref<UIManager>& ui) {
    return (ui && (IsShown(ui->Loader()) || IsShown(ui->saveMe))) || Find::ByType<SuitUpgrade>();
}

void CloseLatestPopUp(BackStack& stack) {
    stack.usedBackButton = true;
    // A copy runs, since closing clears the stored one.
    const std::function<void()> close = stack.popUpFunctionality = stack.popUpActions.back();
    stack.popUpActions.pop_back();
    if (close) close();
}

void Pause(const Ref<UIManager>& ui) {
    if (!ui || !ui->pausePanel) return;
    // The result screen leads on by its own buttons, which pay what the level earned; a pause would leave without.
    if (Find::ByType<ResultScreenController>()) return;
    ui->pausePanel->SetActive(true);
    Time::SetScale(0);
}

void LeaveTutorial() {
    if (const Ref<TutorialManager> tutorial = Locator::Get<TutorialManager>()) tutorial->SkipWithBackButton();
    SceneManagement::Load(SceneName::kMenu);
}

void LeaveShop() {
    if (const Ref<UIWeaponUpgradeScreen> shop = Finder::Get<UIWeaponUpgradeScreen>()) shop->Close();
    SceneManagement::Load(SceneName::kMenu);
}

void ActOnScene(const Ref<UIManager>& ui) {
    const std::string scene = SceneManagement::Name();
    if (SceneManagement::IsLevel() || scene == SceneName::kRange) {
        Pause(ui);
    } else if (scene == SceneName::kMenu) {
        if (ui) SetShown(ui->exitGamePanel, true);
    } else if (scene == SceneName::kTutorial) {
        LeaveTutorial();
    } else if (scene == SceneName::kLevelSelect) {
        SceneManagement::Load(SceneName::kMenu);
    } else if (scene == SceneName::kWeaponUpgrade) {
        LeaveShop();
    }
}

}  // namespace

void BackButton::Update() {
    if (Input::Released("Back Key")) Press();
}

void BackButton::Press() {
    BackStack& stack = PerRun<BackStack>();
    if (!stack.uiManager) stack.uiManager = Locator::Get<UIManager>();
    if (IsBlocked(stack.uiManager)) return;
    if (stack.popUpActions.empty()) {
        ActOnScene(stack.uiManager);
    } else {
        CloseLatestPopUp(stack);
    }
}

void BackButton::AddPopUpFunctionality(std::function<void()> close) {
    BackStack& stack = PerRun<BackStack>();
    stack.popUpActions.push_back(close);
    stack.popUpFunctionality = std::move(close);
}

void BackButton::CloseCurrentPopUp() {
    BackStack& stack = PerRun<BackStack>();
    if (std::exchange(stack.usedBackButton, false)) {
        stack.popUpFunctionality = nullptr;
    } else if (!stack.popUpActions.empty()) {
        stack.popUpActions.pop_back();
    }
}

void BackButton::CloseAllPopUps() {
    BackStack& stack = PerRun<BackStack>();
    while (!stack.popUpActions.empty()) CloseLatestPopUp(stack);
}

int BackButton::StackSize() {
    return Size(PerRun<BackStack>().popUpActions);
}

void BackButton::CleanStack() {
    PerRun<BackStack>().popUpActions.clear();
}

TESSERA_CLASS(BackButtonPopUpHelper);

void BackButtonPopUpHelper::OnEnable() {
    BackButton::AddPopUpFunctionality([popUp = Ref(object())] { SetShown(popUp, false); });
}

void ExitGameManager::Describe(Type<ExitGameManager>& type) {
    type.Method("ExitGame", &ExitGameManager::ExitGame);
}
TESSERA_CLASS(ExitGameManager);

void ExitGameManager::ExitGame() {
    Application::Quit();
}

}  // namespace tessera
