/*
 * Passes a press on a platform to `NewLevelSelectManager::instance`, and does nothing while there
 * is none. The lock is not tested here, so a locked level can be selected too.
 */
#include "game/ui/level_select/level_selected.h"

#include "game/core/locator.h"
#include "game/ui/level_select/new_level_select_manager.h"
#include "game/ui/ui_manager.h"

namespace tessera {

void LevelSelected::Describe(Type<LevelSelected>& type) {
    type.Field("level", &LevelSelected::level).Field("isLocked", &LevelSelected::isLocked);
    type.Method("UnlockLevel", &LevelSelected::UnlockLevel)
        .Method("GetState", &LevelSelected::GetState)
        .Method("SetLevelSelected", [](LevelSelected& self) { self.SetLevelSelected(); });
}
TESSERA_CLASS(LevelSelected);

void LevelSelected::SetLevelSelected() {
    SetLevelSelected(level);
}

void LevelSelected::SetLevelSelected(int levelToZoom) {
    if (NewLevelSelectManager::instance) NewLevelSelectManager::instance->SetLevel(levelToZoom);
}

void LevelSelected::OnPress(const Pointer&) {
    // Looked up at the press and again at the next one if not found; without it the offer counts
    // as hidden.
    if (!UI) UI = Locator::Get<UIManager>();
    const bool offerShown = UI && UI->m_PowerUpCanvas && UI->m_PowerUpCanvas->active();
    if (!offerShown) SetLevelSelected();
}

}  // namespace tessera
