#include "game/ui/panels/pause_manager.h"

#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/ui_manager.h"

namespace tessera {

void PauseManager::Describe(Type<PauseManager>& type) {
    type.State("bClosing", &PauseManager::bClosing);
    type.Method("ClosePauseCanvas", &PauseManager::ClosePauseCanvas)
        .Method("RemovePopup", &PauseManager::RemovePopup)
        .Method("RestartLevel", &PauseManager::RestartLevel)
        .Method("ReturnToMenu", &PauseManager::ReturnToMenu);
}
TESSERA_CLASS(PauseManager);

void PauseManager::OnEnable() {
    BackButton::AddPopUpFunctionality([self = Ref(this)] { self->ClosePauseCanvas(); });
    bClosing = false;
    Time::SetScale(0);
    Log::Info("Time scale set to 0");
}

void PauseManager::OnDisable() {
    BackButton::CloseCurrentPopUp();
    if (bClosing && Time::Scale() == 0) Time::SetScale(1);
}

void PauseManager::ClosePauseCanvas() {
    bClosing = true;
    object().SetActive(false);
}

void PauseManager::RestartLevel() {
    object().SetActive(false);
    UIManager::LoadScene(SceneManagement::Name());
}

void PauseManager::ReturnToMenu() {
    SceneManagement::Load(SceneName::kMenu);
    ClosePauseCanvas();
}

}  // namespace tessera
