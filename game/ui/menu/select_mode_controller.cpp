/*
 * Matches the name of a pressed button to a row of a fixed table, and lets that row decide which
 * scene loads, by which route, and what is reported. OnButtonclick asks for the load first, then
 * swaps the menu for the gameplay UI, and reports last. A further mode takes one more row, and a
 * button that sends the same name.
 */
#include "game/ui/menu/select_mode_controller.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/services/analytics/menu_analytics.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

struct Mode {
    std::string_view button;
    const char* scene;
    bool behindLoadingScreen;
    // Null for a mode that reports nothing, such as "level4". It must be tested before the call,
    // since invoking a null member pointer is undefined.
    void (MenuAnalytics::*report)();
};

constexpr Mode kModes[] = {
    {"level1", "Level1SniperVehicleDefence", true, &MenuAnalytics::EnterVehicleMode},
    {"level2", "Level1SniperDefence", true, &MenuAnalytics::EnteredSniperMode},
    {"level3", SceneName::kLevelSelect, false, &MenuAnalytics::EnteredAssaultMode},
    {"level4", "Level1_Horde_Woods", true, nullptr},
    {"level5", "Level1Linear", true, nullptr},
};

// Compares whole names, case included. The result points into the constant table, so it stays
// valid for the run; null means that no row matches.
const Mode* ModeOf(std::string_view button) {
    const Mode* mode = std::ranges::find(kModes, button, &Mode::button);
    return mode == std::end(kModes) ? nullptr : mode;
}

void Load(const Mode& mode) {
    // Level selection opens directly, while the other four modes go through UIManager.
    if (mode.behindLoadingScreen) {
        UIManager::LoadScene(mode.scene);
    } else {
        SceneManagement::Load(mode.scene);
    }
}

}  // namespace

void SelectModeController::Describe(Type<SelectModeController>& type) {
    type.Field("uIManager", &SelectModeController::uIManager)
        .Field("menuUI", &SelectModeController::menuUI)
        .Field("gameplayUI", &SelectModeController::gameplayUI)
        .Field("menuAnalytics", &SelectModeController::menuAnalytics);
    type.State("selectModePopup", &SelectModeController::selectModePopup);
    type.Method("OnButtonclick", &SelectModeController::OnButtonclick)
        .Method("FindObject", &SelectModeController::FindObject);
}
TESSERA_CLASS(SelectModeController);

void SelectModeController::OnEnable() {
    // Replaces what the scene gave. When nothing is found here, OnButtonclick searches again.
    menuAnalytics = Find::ByType<MenuAnalytics>();
    // The pop-up is this component's own object, so hiding it in OnButtonclick switches off the
    // controller's object as well.
    selectModePopup = object();
}

void SelectModeController::OnButtonclick(const std::string& buttonName) {
    Log::Info("OnClick button pressed: {}", buttonName);
    if (!uIManager) uIManager = Find::ByType<UIManager>();
    if (!menuAnalytics) menuAnalytics = Find::ByType<MenuAnalytics>();

    const Mode* mode = ModeOf(buttonName);
    if (mode) Load(*mode);
    SetShown(selectModePopup, false);
    SetShown(menuUI, false);
    SetShown(gameplayUI, true);
    if (mode && mode->report && menuAnalytics) std::invoke(mode->report, *menuAnalytics);
}

Ref<Object> SelectModeController::FindObject(const std::string& name) const {
    return SceneManagement::FindObject(name);
}

}  // namespace tessera
