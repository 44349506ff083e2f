/*
 * Decides whether the hand-over pop-up opens, and hides the rest of the interface while it does.
 * The first frame starts a routine that waits for the loading screen to go and then calls GetData,
 * which asks the bridge and checks the stored finished mark. DisableObjects and EnableObjects are
 * a pair, tied by hiddenRoot, which tells OnDestroy whether a root is still waiting to be shown
 * again.
 */
#include "game/services/handover/transition_popup_manager.h"

#include "engine/base/strings.h"
#include "engine/online/analytics.h"
#include "engine/storage/store.h"
#include "game/core/locator.h"
#include "game/services/handover/transition_save_system.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {

void TransitionPopupManager::Describe(Type<TransitionPopupManager>& type) {
    using Self = TransitionPopupManager;
    type.Field("objectsToDisable", &Self::objectsToDisable)
        .Field("firstTransitionCanvas", &Self::firstTransitionCanvas)
        .Field("mainTransitionCanvas", &Self::mainTransitionCanvas)
        .Field("musicPlayerThingy", &Self::musicPlayerThingy);
    type.Method("GetData", &Self::GetData)
        .Method("DisableObjects", &Self::DisableObjects)
        .Method("EnableObjects", &Self::EnableObjects)
        .Method("ClosePopUp", &Self::ClosePopUp)
        .Method("ReadsAsTrue", &Self::ReadsAsTrue);
}
TESSERA_CLASS(TransitionPopupManager);

bool TransitionPopupManager::ReadsAsTrue(std::string_view answer) {
    return ParseBool(answer).value_or(false);
}

Routine TransitionPopupManager::GetDataOnceLoaded() {
    // Hiding the root while the loading screen is up would leave that screen up for good.
    for (;;) {
        const Ref<UIManager> ui = Locator::Get<UIManager>();
        // Without a UI manager there is no loading screen to wait for, so the check goes ahead at
        // once.
        if (!ui || !IsShown(ui->Loader())) break;
        co_await NextFrame();
    }
    GetData();
}

void TransitionPopupManager::GetData() {
    const Ref<TransitionSaveSystem>& bridge = TransitionSaveSystem::instance;
    if (!bridge) return;
    Log::Info("{}", bridge->GetGame());
    const bool finished = ReadsAsTrue(bridge->GetGame());
    // Both conditions must hold for the pop-up: an answer of "True" with the mark at 0 opens it,
    // while the same answer with the mark at 1 stops here.
    if (!finished || Store::GetInt(TransitionSaveSystem::kFinishedKey) == 1) {
        Log::Info("JUEGO NO TERMINADO");
        return;
    }
    DisableObjects();
    SetShown(firstTransitionCanvas, true);
    Analytics::Send("Transition_FirstPopUp_Opened");
    SetShown(musicPlayerThingy, true);
}

Ref<Object> TransitionPopupManager::Root() const {
    const Ref<UIManager> ui = Locator::Get<UIManager>();
    return ui ? Ref<Object>(&ui->object()) : Ref<Object>();
}

void TransitionPopupManager::DisableObjects() {
    if (const Ref<Object> root = Root()) {
        root->SetActive(false);
        // Remembered only when a root was really found and hidden.
        hiddenRoot = root;
    }
    SetShown(objectsToDisable, false);
}

void TransitionPopupManager::EnableObjects() {
    SetShown(Root(), true);
    // Cleared once the root is back, so a later OnDestroy has no root to bring back.
    hiddenRoot = {};
    SetShown(objectsToDisable, true);
    // Closes both stages, since the pop-up can be closed from either.
    SetShown(firstTransitionCanvas, false);
    SetShown(mainTransitionCanvas, false);
    SetShown(musicPlayerThingy, false);
}

void TransitionPopupManager::ClosePopUp() {
    Analytics::Send("Transition_PopUp_Closed");
    EnableObjects();
}

void TransitionPopupManager::OnDestroy() {
    // The root outlives the scene: leaving with the pop-up open must not take the menus away for the rest of the run.
    SetShown(hiddenRoot, true);
}

}  // namespace tessera
