/*
 * Selects the level stored in `LevelToZoom` shortly after the scene starts, if `ComesFromMenu` is
 * 1.
 */
#include "game/ui/level_select/level_selection_manager.h"

#include "engine/storage/store.h"
#include "game/ui/level_select/level_selected.h"

namespace tessera {
namespace {

constexpr float kZoomDelay = 0.1f;

}  // namespace

void LevelSelectionManager::Describe(Type<LevelSelectionManager>& type) {
    type.Field("levelSelectedList", &LevelSelectionManager::levelSelectedList);
    type.State("timeToWaitForZoom", &LevelSelectionManager::timeToWaitForZoom)
        .State("levelToZoom", &LevelSelectionManager::levelToZoom);
}
TESSERA_CLASS(LevelSelectionManager);

void LevelSelectionManager::OnFirstFrame() {
    if (Store::GetInt("ComesFromMenu") != 1) return;
    timeToWaitForZoom = kZoomDelay;
    levelToZoom = Store::GetInt("LevelToZoom");
    StartRoutine(Zoom());
}

Routine LevelSelectionManager::Zoom() {
    // `SetLevel` reads the platforms' locks, which `NewLevelSelectManager` opens on its first
    // frame; a zoom before that would show an open level as locked.
    co_await Seconds(timeToWaitForZoom);
    // A stored 0 gives index -1, which finds no platform and ends the routine without a zoom.
    if (const Ref<LevelSelected> platform = AtOrEmpty(levelSelectedList, levelToZoom - 1)) {
        platform->SetLevelSelected(levelToZoom);
    }
}

}  // namespace tessera
