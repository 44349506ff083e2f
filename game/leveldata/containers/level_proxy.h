#pragma once

#include "engine/scene/find.h"
#include "game/leveldata/containers/game_object_proxy_group.h"

namespace tessera {

/// Everything that the level-data tool keeps of one level. Collecting reads the open scene, which is the level.
class LevelProxy {
public:
    int levelNumber = 0;
    Shared<GameObjectProxyGroup> enemies;
    Shared<GameObjectProxyGroup> healthPickups;
    Shared<GameObjectProxyGroup> weaponPickups;
    Shared<GameObjectProxyGroup> ammoPickups;
    Shared<GameObjectProxyGroup> explosiveBarrels;
    Shared<GameObjectProxyGroup> spiderBots;
    Shared<GameObjectProxyGroup> ragdolls;
    /// The copy of the player's body, or none.
    Shared<GameObjectProxy> playerPosition;

    static void Describe(Type<LevelProxy>& type);

    LevelProxy() = default;
    explicit LevelProxy(int number) : levelNumber(number) {}

    /// An object that several searches find is copied into each of their groups.
    void CollectData();
    /// Takes the tagged enemies out of the open scene and puts the copies in, with a roster for the enemies. A group
    /// that the record lacks is skipped.
    void AddDataToScene() const;

    /// The object of every active component of that class in the open scene, in the order of the search.
    template <class T>
    static GameObjectProxyGroup AllItemsOfType() {
        std::vector<Ref<Object>> objects;
        for (const Ref<T>& item : Find::AllByType<T>()) {
            if (item->enabled()) objects.push_back(Ref<Object>(&item->object()));
        }
        return GameObjectProxyGroup(objects);
    }
    static GameObjectProxyGroup AllExplosiveBarrels();
    static GameObjectProxyGroup AllSpiderBots();
    /// The copy of the object that carries the player's weapons; none, with a warning, when there is none.
    static Shared<GameObjectProxy> GetPlayerPosition();
    /// At once, not at the end of the frame.
    static void DeleteGameObjects(const std::vector<Ref<Object>>& objects);

    /// The enemies' references only.
    std::vector<AssetReference> GetAllAssetReferences() const;
    std::set<std::string> GetPrefabReferences() const;

private:
    /// A spider bot is an explosive object that walks, or is named so.
    static bool isBarrel(const Object& object);
    /// The open scene is always the level in the game.
    void CheckThatLevelIsLoaded() const {}
};

}  // namespace tessera
