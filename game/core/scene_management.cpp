/*
 * Answers questions about scenes from their names and passes loads on to the engine. The mode
 * tests look for a word within the name and build on one another: whatever passes the sniper or
 * horde test is also a wave mode and a mode scene. The level tests look at one fixed character of
 * the active scene's name instead.
 */
#include "game/core/scene_management.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/find.h"
#include "game/core/scene_names.h"

namespace tessera {
namespace {

char LevelDigit() {
    // Plain indexing would not do: "Menu" has four characters, so place 5 lies past its end.
    return AtOrEmpty(Scenes::Active().name, SceneManagement::kLevelDigitPlace);
}

}  // namespace

int SceneManagement::Count() {
    return Size(Scenes::Listed());
}

int SceneManagement::MenuIndex() {
    return Scenes::FindOpen(SceneName::kMenu).index;
}

bool SceneManagement::IsTutorial() {
    return Name() == SceneName::kTutorial;
}

bool SceneManagement::IsWaveMode(std::string_view scene) {
    // Vehicle scenes count only because their names contain "Sniper" too; one named without that
    // word would not be a wave mode.
    return IsSniperMode(scene) || IsHordeMode(scene);
}

bool SceneManagement::IsSniperMode(std::string_view scene) {
    return HasText(scene, "Sniper");
}

bool SceneManagement::IsVehicleMode(std::string_view scene) {
    return HasText(scene, "Vehicle");
}

bool SceneManagement::IsHordeMode(std::string_view scene) {
    return HasText(scene, "Horde_Woods");
}

bool SceneManagement::IsModeScene(std::string_view scene) {
    return IsWaveMode(scene) || HasText(scene, "Linear");
}

bool SceneManagement::IsLevel() {
    return LevelDigit() >= '0' && LevelDigit() <= '9';
}

int SceneManagement::LevelIndex() {
    // For "Level3" this is '3' - '0' = 3. A single digit is read, so the result runs from 0 to 9.
    return IsLevel() ? LevelDigit() - '0' : -1;
}

void SceneManagement::Load(std::string_view sceneName, LoadMode mode) {
    Scenes::Load(sceneName, mode);
}

void SceneManagement::Load(int sceneBuildIndex, LoadMode mode) {
    Scenes::Load(sceneBuildIndex, mode);
}

Shared<SceneLoad> SceneManagement::LoadAsync(std::string_view sceneName, LoadMode mode) {
    return Scenes::LoadAsync(sceneName, mode);
}

Shared<SceneLoad> SceneManagement::LoadAsync(int sceneBuildIndex, LoadMode mode) {
    return Scenes::LoadAsync(sceneBuildIndex, mode);
}

Ref<Object> SceneManagement::FindObject(std::string_view name) {
    Log::Info("Number of objects: {}", Size(Find::AllObjects(Search::All)));
    const Ref<Object> found = Find::ByName(name, Search::All);
    Log::Info("{} {}", name, found ? "found" : "not found");
    return found;
}

}  // namespace tessera
