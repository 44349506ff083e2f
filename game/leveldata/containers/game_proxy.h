#pragma once

#include "engine/host/local_time.h"
#include "game/leveldata/containers/level_proxy.h"

namespace tessera {

/// The whole game's record: its identity and its levels. Only a level-data file fills it; collecting and applying
/// belong to the authoring tool and do nothing in the game.
class GameProxy {
public:
    std::string exporterVersion = "unknown";
    Shared<GameObjectProxyGroup> prefabs;
    std::optional<std::vector<LevelProxy>> levels;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> productName;
    std::optional<std::string> companyName;
    std::optional<std::string> version;
    int bundleVersionCode = 0;
    /// The earliest moment until a file says otherwise.
    LocalTime timeStamp{.year = 1, .month = 1, .day = 1};
    AssetReference title;

    static void Describe(Type<GameProxy>& type);

    void CollectData(std::string_view) {}
    void AddDataToScenes(std::string_view) {}

    /// Every level's references in level order, then the title (also when empty), then the templates'.
    std::vector<AssetReference> GetAllAssetReferences() const;

private:
    void CollectPrefabData() {}
    void CollectBuildSettingsData() {}
    void CollectMenuSceneData(std::string_view) {}
    void AddDataToBuildSettings() {}
    void AddDataToMenuScene(std::string_view) {}
    std::optional<PlacedInSceneResults> AddDataToPrefabs() { return std::nullopt; }
    static void LoadLevel(int) {}
    /// Where the authoring tool keeps a level's scene, relative to the working folder; empty when it is not there.
    static std::string PathToLevel(int levelNumber);
    std::set<std::string> GetPrefabReferences() const;
};

}  // namespace tessera
