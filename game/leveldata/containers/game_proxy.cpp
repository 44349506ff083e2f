/*
 * Gathers asset references and template guids over the game's levels, and works out where a
 * level's scene file lies. Missing levels count as none.
 */
#include "game/leveldata/containers/game_proxy.h"

#include <filesystem>

namespace tessera {

void GameProxy::Describe(Type<GameProxy>& type) {
    type.Field("exporterVersion", &GameProxy::exporterVersion)
        .Field("prefabs", &GameProxy::prefabs)
        .Field("levels", &GameProxy::levels)
        .Field("bundleIdentifier", &GameProxy::bundleIdentifier)
        .Field("productName", &GameProxy::productName)
        .Field("companyName", &GameProxy::companyName)
        .Field("version", &GameProxy::version)
        .Field("bundleVersionCode", &GameProxy::bundleVersionCode)
        .Field("timeStamp", &GameProxy::timeStamp)
        .Field("title", &GameProxy::title);
}
TESSERA_CLASS(GameProxy);

std::vector<AssetReference> GameProxy::GetAllAssetReferences() const {
    std::vector<AssetReference> all;
    for (const LevelProxy& level : levels.value_or(std::vector<LevelProxy>{})) {
        for (AssetReference& reference : level.GetAllAssetReferences()) all.push_back(std::move(reference));
    }
    // Added without a test, so the result holds at least this one entry.
    all.push_back(title);
    if (prefabs) {
        for (AssetReference& reference : prefabs->GetAllAssetReferences()) all.push_back(std::move(reference));
    }
    return all;
}

// Only the folder is checked, not the level's file. With the first folder present, level 3 gives
// "Assets/_Game/Scenes/Gameplay/Level3.orvel"; the second is tried only when the first is no
// directory.
std::string GameProxy::PathToLevel(int levelNumber) {
    // The authoring tool's two layouts of the project, the newer first.
    for (const std::string_view folder : {"Assets/_Game/Scenes/Gameplay", "Assets/_Scenes"}) {
        if (std::filesystem::is_directory(folder)) return fmt::format("{}/Level{}.orvel", folder, levelNumber);
    }
    return "";
}

std::set<std::string> GameProxy::GetPrefabReferences() const {
    std::set<std::string> guids;
    // A guid used by several levels stays in the set once. The guids of the prefabs group are not
    // gathered here.
    for (const LevelProxy& level : levels.value_or(std::vector<LevelProxy>{})) guids.merge(level.GetPrefabReferences());
    return guids;
}

}  // namespace tessera
