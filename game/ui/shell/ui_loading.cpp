#include "game/ui/shell/ui_loading.h"

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr float kFullBar = 100;
/// The bar catches up with the load in half a second.
constexpr float kBarSpeed = 2;

}  // namespace

void UILoading::Describe(Type<UILoading>& type) {
    type.Field("loadingBar", &UILoading::loadingBar)
        .Field("loadingLabel", &UILoading::loadingLabel)
        .Field("element", &UILoading::element);
    type.State("elementIndex", &UILoading::elementIndex).State("managerUI", &UILoading::managerUI);
    type.Method("LoadAsync", [](UILoading& self, const std::string& sceneName) { self.LoadAsync(sceneName); })
        .Method("RemovePopup", &UILoading::RemovePopup);
}
TESSERA_CLASS(UILoading);

void UILoading::OnCreate() {
    Locator::Add(this);
}

void UILoading::OnFirstFrame() {
    managerUI = Locator::Get<UIManager>();
    if (!managerUI) return;
    managerUI->m_TipSlider = loadingBar;
    managerUI->m_LoadingText = loadingLabel;
}

void UILoading::OnEnable() {
    if (element.empty()) return;
    elementIndex = Random::Range(0, Size(element));
    SetShown(element[elementIndex], true);
}

void UILoading::OnDisable() {
    SetShown(AtOrEmpty(element, elementIndex), false);
    // Closed before its scene came, as when another way of loading takes over: that scene's actions are void.
    onLoaded.clear();
    loadingScene_.clear();
    RunOnce(onClose);
}

void UILoading::LoadAsync(const std::string& sceneName, std::function<void()> action) {
    // The menu has no player to start the clock again, and the bar runs on game time.
    if (sceneName == SceneName::kMenu) Time::SetScale(1);
    object().SetActive(true);
    // The fight's shaders are made while this screen waits, rather than at the first muzzle flash.
    Renderer::AskToWarmUp();
    asyncOperation = SceneManagement::LoadAsync(sceneName);
    progress_.Stop();
    if (loadingBar) loadingBar->SetValue(0);
    // The actions of a load that this one replaces were for a scene that will not come: the shop's, say, which hide
    // the screens that a level needs.
    if (sceneName != std::exchange(loadingScene_, sceneName)) onLoaded.clear();
    if (action) onLoaded.push_back(std::move(action));
    progress_ = StartRoutine(ShowProgress());
}

void UILoading::AddOnClose(std::function<void()> action) {
    if (action) onClose.push_back(std::move(action));
}

Routine UILoading::ShowProgress() {
    for (float t = 0, shown = 0; shown < kFullBar;) {
        t += kBarSpeed * Time::Delta();
        const float target = asyncOperation->progress * kFullBar;
        shown = Lerp(0, target, t);
        if (loadingBar) loadingBar->SetValue(shown);
        // The figure tells how far the load itself has come; the bar only eases after it.
        if (loadingLabel) loadingLabel->text = fmt::format("Loading {}%", RoundToInt(target));
        co_await NextFrame();
    }
    std::vector<std::function<void()>> loaded = std::exchange(onLoaded, {});
    loadingScene_.clear();
    object().SetActive(false);
    RunOnce(loaded);
}

void UILoading::RunOnce(std::vector<std::function<void()>>& actions) {
    // Taken out first, since an action may start the next load.
    for (const std::function<void()>& action : std::exchange(actions, {})) Guarded(this, action);
}

void UILoading::RemovePopup() {
    if (SceneManagement::IsLevel() || SceneManagement::IsTutorial() ||
        SceneManagement::Name() == SceneName::kLevelSelect) {
        SceneManagement::Load(SceneName::kMenu);
    }
}

}  // namespace tessera
