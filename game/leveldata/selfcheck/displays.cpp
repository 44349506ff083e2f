/*
 * Turns scene objects into text for inspection: an enemy list as level data, or an object's
 * component names with the type they are recognized as. The work sits in private `Validate`
 * methods, reachable from outside because `Describe` registers them by name. The results land in
 * described fields beside the inputs.
 */
#include "game/leveldata/selfcheck/displays.h"

#include <fmt/ranges.h>

#include "game/leveldata/containers/game_object_proxy_group.h"
#include "game/leveldata/level_data_json.h"
#include "game/leveldata/proxy_extensions.h"

namespace tessera {

void ShowAssetReferenceAsJson::Describe(Type<ShowAssetReferenceAsJson>& type) {
    type.Field("source", &ShowAssetReferenceAsJson::source).Field("jsonText", &ShowAssetReferenceAsJson::jsonText);
    type.Method("Validate", &ShowAssetReferenceAsJson::Validate);
}
TESSERA_CLASS(ShowAssetReferenceAsJson);

void ShowAssetReferenceAsJson::Validate() {
    // A reference never finds its asset in the game, so there is nothing to show.
    jsonText = ":-(";
}

void ShowEnemyHordeAsJson::Describe(Type<ShowEnemyHordeAsJson>& type) {
    type.Field("enemies", &ShowEnemyHordeAsJson::enemies).Field("refresh", &ShowEnemyHordeAsJson::refresh);
    type.Field("result", &ShowEnemyHordeAsJson::result).Method("Validate", &ShowEnemyHordeAsJson::Validate);
}
TESSERA_CLASS(ShowEnemyHordeAsJson);

void ShowEnemyHordeAsJson::Validate() {
    // The flag is cleared on every run and never read here, so it works as a button: setting it
    // changes a value, and the text is rebuilt whatever it was.
    refresh = false;
    result =
        WriteLevelData(GameObjectProxyGroup(enemies), LevelDataOptions::TypeHinting | LevelDataOptions::PrettyPrinting);
}

void ShowGameObjectAsJson::Describe(Type<ShowGameObjectAsJson>& type) {
    type.Field("target", &ShowGameObjectAsJson::target).Field("result", &ShowGameObjectAsJson::result);
}
TESSERA_CLASS(ShowGameObjectAsJson);

void ShowIdentityOfGameObject::Describe(Type<ShowIdentityOfGameObject>& type) {
    type.Field("target", &ShowIdentityOfGameObject::target).Field("type", &ShowIdentityOfGameObject::type);
    type.Field("components", &ShowIdentityOfGameObject::components);
    type.Method("Validate", &ShowIdentityOfGameObject::Validate);
}
TESSERA_CLASS(ShowIdentityOfGameObject);

void ShowIdentityOfGameObject::Validate() {
    // With no target, the type and the component list keep what the last target gave them.
    if (!target) return;
    const std::vector<std::string> names = EnemyExporterExtensionMethods::GetComponentNames(*target);
    components = fmt::format("{}", fmt::join(names, "\n"));
    // Recognition works from the same list of names that is displayed, so the two fields always
    // describe the same state of the target.
    type = GameObjectIdentifier().Identify(names);
}

}  // namespace tessera
