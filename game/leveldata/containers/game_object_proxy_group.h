#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/leveldata/game_object_proxy.h"

namespace tessera {

/// What came of placing one group.
struct PlacedInSceneResults {
    /// Where the members were placed.
    Ref<Object> parent;
    int objectsCreated = 0;
    int objectsNotCreated = 0;
};

/// The copies of one kind of level object, in the order their objects were given.
class GameObjectProxyGroup {
public:
    /// None only in a group made empty and not read from level data.
    std::optional<std::vector<GameObjectProxy>> objects;

    static void Describe(Type<GameObjectProxyGroup>& type);

    GameObjectProxyGroup() = default;
    explicit GameObjectProxyGroup(const std::vector<Ref<Object>>& sceneObjects);

    std::string ToString() const;
    /// Members compared in order, without the detailed report.
    bool Equals(const GameObjectProxyGroup* other) const;
    /// The members hash by identity, so two equal groups hash alike only when they are the same.
    std::size_t Hash() const;

    /// Places every member, in order, under a new object named `parentName`; an "Enemies" object that exists
    /// already takes the enemies instead. Every member is tried and counted.
    PlacedInSceneResults PlaceInScene(std::string_view parentName, bool updatePrefab) const;

    std::vector<AssetReference> GetAllAssetReferences() const;
    /// The template guids of the members that have a template.
    std::set<std::string> GetPrefabReferences() const;

private:
    const std::vector<GameObjectProxy>& members() const;
};

}  // namespace tessera
