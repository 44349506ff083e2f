/*
 * Copies a loaded level's enemies, pickups, explosives, ragdolls and player into groups, and
 * builds a scene back from them. CollectData replaces what was held before. AddDataToScene removes
 * the present enemies, places the groups and finally sets up the enemy manager on the enemies'
 * parent. Groups that are not set are skipped.
 */
#include "game/leveldata/containers/level_proxy.h"

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "game/core/layers.h"
#include "game/enemies/remove_body.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/inventory/player_weapons.h"

namespace tessera {

namespace {

constexpr std::string_view kEnemiesParent = "Enemies";

/// The objects of the explosive objects that do or do not pass the barrel test.
GameObjectProxyGroup Explosives(bool barrels, bool (*isBarrel)(const Object&)) {
    std::vector<Ref<Object>> objects;
    for (const Ref<ExplosiveObject>& explosive : Find::AllByType<ExplosiveObject>()) {
        // Disabled ones are left out. An enabled one passes for exactly one value of `barrels`, so
        // it lands either among the barrels or among the spider bots, never in both.
        if (explosive->enabled() && isBarrel(explosive->object()) == barrels) {
            objects.push_back(Ref<Object>(&explosive->object()));
        }
    }
    return GameObjectProxyGroup(objects);
}

void Place(const Shared<GameObjectProxyGroup>& group, std::string_view parentName) {
    // Skipping a missing group also keeps an empty parent object out of the scene.
    if (group) group->PlaceInScene(parentName, false);
}

}  // namespace

void LevelProxy::Describe(Type<LevelProxy>& type) {
    type.Field("levelNumber", &LevelProxy::levelNumber)
        .Field("enemies", &LevelProxy::enemies)
        .Field("healthPickups", &LevelProxy::healthPickups)
        .Field("weaponPickups", &LevelProxy::weaponPickups)
        .Field("ammoPickups", &LevelProxy::ammoPickups)
        .Field("explosiveBarrels", &LevelProxy::explosiveBarrels)
        .Field("spiderBots", &LevelProxy::spiderBots)
        .Field("ragdolls", &LevelProxy::ragdolls)
        .Field("playerPosition", &LevelProxy::playerPosition);
}
TESSERA_CLASS(LevelProxy);

void LevelProxy::CollectData() {
    CheckThatLevelIsLoaded();
    enemies = std::make_shared<GameObjectProxyGroup>(Find::AllByTag(Tag::kEnemy));
    healthPickups = std::make_shared<GameObjectProxyGroup>(AllItemsOfType<HealthPickup>());
    weaponPickups = std::make_shared<GameObjectProxyGroup>(AllItemsOfType<WeaponPickupC17>());
    ammoPickups = std::make_shared<GameObjectProxyGroup>(AllItemsOfType<AmmoPickupC17>());
    explosiveBarrels = std::make_shared<GameObjectProxyGroup>(AllExplosiveBarrels());
    spiderBots = std::make_shared<GameObjectProxyGroup>(AllSpiderBots());
    ragdolls = std::make_shared<GameObjectProxyGroup>(AllItemsOfType<RemoveBody>());
    playerPosition = GetPlayerPosition();
}

void LevelProxy::AddDataToScene() const {
    CheckThatLevelIsLoaded();
    // Must come before placing, or the new enemies that carry the tag would be deleted with the
    // old. It runs even when there is no enemies group. The other kinds are not cleared, so their
    // copies join what the scene already holds.
    DeleteGameObjects(Find::AllByTag(Tag::kEnemy));
    const std::optional<PlacedInSceneResults> placedEnemies =
        enemies ? std::optional(enemies->PlaceInScene(kEnemiesParent, false)) : std::nullopt;
    Place(healthPickups, "Health Pickups");
    Place(weaponPickups, "Weapon Pickups");
    Place(ammoPickups, "Ammo Pickups");
    Place(explosiveBarrels, "Barrels");
    // Comes after the enemies, so it finds the "Enemies" parent that they were placed under and
    // adds to it.
    Place(spiderBots, kEnemiesParent);
    Place(ragdolls, "Ragdolls");
    if (playerPosition) playerPosition->PlaceInScene(nullptr, false);

    // Found by name, as the tool does not depend on the enemies' code.
    const TypeInfo* manager = TypeInfo::Find("EnemyManager");
    // Without an enemies group there is no parent to carry the manager, and none is added, even if
    // spider bots were placed.
    if (!manager || !placedEnemies || !placedEnemies->parent) return;
    const Ref<Component> roster = placedEnemies->parent->Add(*manager);
    const Instance calls(*roster);
    // The steps are called by name and in this order, after both enemies and spider bots are in
    // place.
    for (const char* step : {"FindCubeManager", "FindEnemies", "SetEnemies"}) calls.Call(step);
}

GameObjectProxyGroup LevelProxy::AllExplosiveBarrels() {
    return Explosives(true, isBarrel);
}

GameObjectProxyGroup LevelProxy::AllSpiderBots() {
    return Explosives(false, isBarrel);
}

// One sign of a spider bot is enough to fail: a character controller, a mesh agent, or "Spider" in
// the name. The name test respects case, so "spider_2" without either component counts as a
// barrel.
bool LevelProxy::isBarrel(const Object& object) {
    return !object.Get<CharacterController>() && !object.Get<NavMeshAgent>() &&
           object.name().find("Spider") == std::string::npos;
}

// Takes the parent of the first enabled PlayerWeapons as the player. If that one has no parent,
// later ones are not tried. The null returned then makes AddDataToScene leave the player alone.
Shared<GameObjectProxy> LevelProxy::GetPlayerPosition() {
    const std::vector<Ref<PlayerWeapons>> all = Find::AllByType<PlayerWeapons>();
    const auto weapons = std::ranges::find_if(all, [](const Ref<PlayerWeapons>& each) { return each->enabled(); });
    if (weapons != all.end() && (*weapons)->object().parent()) {
        return std::make_shared<GameObjectProxy>(*(*weapons)->object().parent());
    }
    Log::Warning("Could not find player in scene");
    return nullptr;
}

void LevelProxy::DeleteGameObjects(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) DestroyNow(object);
}

// Covers the enemies only; references held by the pickups, barrels, spider bots and ragdolls are
// not included. GetPrefabReferences has the same limit, and GameProxy builds its totals from both.
std::vector<AssetReference> LevelProxy::GetAllAssetReferences() const {
    return enemies ? enemies->GetAllAssetReferences() : std::vector<AssetReference>{};
}

std::set<std::string> LevelProxy::GetPrefabReferences() const {
    return enemies ? enemies->GetPrefabReferences() : std::set<std::string>{};
}

}  // namespace tessera
