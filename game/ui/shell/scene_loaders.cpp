/*
 * Three small components that ask for a scene: in place of the current one, on top of it, or by a
 * message to their own object.
 */
#include "game/ui/shell/scene_loaders.h"

#include "engine/input/input.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"

namespace tessera {

void LoadScene::Describe(Type<LoadScene>& type) {
    type.Field("LevelToLoad", &LoadScene::LevelToLoad).Method("OnClick", &LoadScene::OnClick);
}
TESSERA_CLASS(LoadScene);

void LoadScene::OnFirstFrame() {
    // The object must then bear the name of a scene.
    if (LevelToLoad.empty()) LevelToLoad = name();
}

void LoadScene::OnClick() {
    SceneManagement::Load(LevelToLoad);
}

TESSERA_CLASS(LoadLevelAdditive);

void LoadLevelAdditive::OnFirstFrame() {
    SceneManagement::Load(SceneName::kPointSystem, LoadMode::Additive);
}

TESSERA_CLASS(LoadLevelOnClick);

void LoadLevelOnClick::OnFrame() {
    // A LoadingComponent on the same object answers by loading the scene that the object is named
    // after.
    if (Input::PointerPressed()) object().Send("LoadNextLevel");
}

}  // namespace tessera
