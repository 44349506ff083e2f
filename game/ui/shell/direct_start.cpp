#include "engine/host/scene_starter.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/ui/localization/languages.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// Starts a scene out of its turn as the menus would. It passes through "Menu" for one frame if the persistent objects
/// are not up yet, and removes itself on arrival.
class DirectStart : public Component {
public:
    static void Begin(const std::string& scene) {
        if (const Ref<DirectStart> earlier = Find::ByType<DirectStart>()) DestroyNow(earlier->object());
        const Ref<Object> object = Object::Create("Direct start");
        object->KeepAcrossScenes();
        const Ref<DirectStart> start = object->Add<DirectStart>();
        start->StartRoutine(start->Run(scene));
    }

private:
    Routine Run(std::string scene) {
        // The splash and the menu are how the persistent objects come about.
        const bool opensTheGame = scene == SceneName::kMenu || scene == AtOrEmpty(Scenes::Listed(), 0);
        // The splash chooses the language; past it, the device's.
        if (!Languages::instance && scene != AtOrEmpty(Scenes::Listed(), 0)) {
            const Ref<Object> holder = Object::Create("Languages");
            holder->Add<Languages>();
        }
        if (!UIManager::instance && !opensTheGame) {
            Scenes::Load(SceneName::kMenu);
            while (Scenes::Active().name != SceneName::kMenu) co_await NextFrame();
        }
        if (UIManager::instance) LeaveScreens(*UIManager::instance);
        Scenes::Loaded().Add(this, &DirectStart::Arrive);
        Scenes::Load(scene);
    }

    static void LeaveScreens(UIManager& ui) {
        ui.object().SetActive(true);
        SetShown(ui.Loader(), false);
        SetShown(ui.saveMe, false);
        BackButton::CloseAllPopUps();
        SetShown(ui.m_MenuCanvas, false);
        SetShown(ui.m_PowerUpCanvas, false);
        // A level's objects expect the HUD as they wake, before anyone can tell that it is a level.
        SetShown(ui.m_GamePlayCanvas, true);
        Time::SetScale(1);
    }

    void Arrive(const SceneInfo& scene, LoadMode) {
        if (const Ref<UIManager> ui = UIManager::instance) {
            if (!Find::ByTag(Tag::kPlayer)) SetShown(ui->m_GamePlayCanvas, false);
            if (scene.name == SceneName::kWeaponUpgrade) SetShown(ui, false);
        }
        DestroyNow(object());
    }
};

TESSERA_CLASS(DirectStart);
TESSERA_SCENE_STARTER(DirectStart::Begin);

}  // namespace
}  // namespace tessera
