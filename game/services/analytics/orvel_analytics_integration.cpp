/*
 * Listens for scene loads while enabled. Loads of the menu are reported until level selection
 * loads for the first time; that load is reported too and ends the reports.
 */
#include "game/services/analytics/orvel_analytics_integration.h"

#include "engine/online/analytics.h"
#include "engine/scene/scenes.h"
#include "game/core/scene_names.h"

namespace tessera {

void OrvelAnalyticsIntegration::Describe(Type<OrvelAnalyticsIntegration>& type) {
    type.Field("m_FirstTime", &OrvelAnalyticsIntegration::m_FirstTime);
}
TESSERA_CLASS(OrvelAnalyticsIntegration);

void OrvelAnalyticsIntegration::OnEnable() {
    Scenes::Loaded().Add(this, &OrvelAnalyticsIntegration::SceneLoaded);
}

void OrvelAnalyticsIntegration::OnDisable() {
    // Takes the same pair that OnEnable added, so enabling again does not make one load report
    // twice.
    Scenes::Loaded().Remove(this, &OrvelAnalyticsIntegration::SceneLoaded);
}

void OrvelAnalyticsIntegration::SceneLoaded() {
    if (!m_FirstTime) return;
    const std::string& scene = Scenes::Active().name;
    if (scene == SceneName::kMenu) return Analytics::Send("MainMenu");
    if (scene != SceneName::kLevelSelect) return;
    // Cleared here and not on a menu load, so menu, menu, level selection sends three events and
    // later loads send none.
    m_FirstTime = false;
    Analytics::Send("LevelSelect");
}

}  // namespace tessera
