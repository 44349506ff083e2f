/*
 * Turns a list of scene objects into copies and places those copies back under a parent object.
 * The list is optional, and the methods read it through members(), where a missing list counts as
 * an empty one. Placing, comparing and printing all follow the stored order.
 */
#include "game/leveldata/containers/game_object_proxy_group.h"

#include "engine/scene/find.h"

namespace tessera {

namespace {

/// The first active object of that name in the level itself: the screens that last the whole run have a frame called
/// "Enemies" as well, which must not take the enemies in.
Ref<Object> LevelObjectNamed(std::string_view name) {
    for (const Ref<Object>& found : Find::AllByName(name)) {
        if (!found->root().persistent()) return found;
    }
    return {};
}

}  // namespace

void GameObjectProxyGroup::Describe(Type<GameObjectProxyGroup>& type) {
    type.Field("objects", &GameObjectProxyGroup::objects);
}
TESSERA_CLASS(GameObjectProxyGroup);

// The list exists even when no object is given, unlike in a default-made group. Empty references
// are skipped, so the group can be smaller than its input.
GameObjectProxyGroup::GameObjectProxyGroup(const std::vector<Ref<Object>>& sceneObjects) : objects(std::in_place) {
    for (const Ref<Object>& object : sceneObjects) {
        if (object) objects->emplace_back(*object);
    }
}

const std::vector<GameObjectProxy>& GameObjectProxyGroup::members() const {
    return OrEmpty(objects);
}

std::string GameObjectProxyGroup::ToString() const {
    std::string text = fmt::format("EnemyHordeProxy containing {} enemies\n", members().size());
    for (const GameObjectProxy& member : members()) text += fmt::format("- {}\n", member.ToString());
    return text;
}

bool GameObjectProxyGroup::Equals(const GameObjectProxyGroup* other) const {
    // Equal sizes are settled first, which keeps the index below valid for both lists. A group
    // with no list equals one with an empty list.
    if (!other || members().size() != other->members().size()) return false;
    for (std::size_t i = 0; i < members().size(); ++i) {
        if (!members()[i].Equals(&other->members()[i], false)) return false;
    }
    return true;
}

// Mixes the member count with the members' addresses. A copy of a group therefore hashes
// differently, and so may the same group once its list has grown and moved in memory. Groups
// without members hash alike.
std::size_t GameObjectProxyGroup::Hash() const {
    std::size_t hash = std::hash<std::size_t>()(members().size());
    for (const GameObjectProxy& member : members()) hash ^= std::hash<const void*>()(&member);
    return hash;
}

PlacedInSceneResults GameObjectProxyGroup::PlaceInScene(std::string_view parentName, bool updatePrefab) const {
    // Spider bots join the enemies under the one roster; every other group gets a parent of its own.
    Ref<Object> parent = parentName == "Enemies" ? LevelObjectNamed(parentName) : nullptr;
    // Comes before the loop, so a group without members still leaves a parent in the scene.
    if (!parent) parent = Object::Create(std::string(parentName));

    PlacedInSceneResults results{.parent = parent};
    for (const GameObjectProxy& member : members()) {
        // The conditional picks which of the two counters is raised, so together they add up to
        // the number of members.
        ++(member.PlaceInScene(Ref<Transform>(&parent->transform()), updatePrefab) ? results.objectsCreated
                                                                                   : results.objectsNotCreated);
    }
    return results;
}

// Keeps duplicates, in member order, whereas GetPrefabReferences returns each guid once.
std::vector<AssetReference> GameObjectProxyGroup::GetAllAssetReferences() const {
    std::vector<AssetReference> all;
    for (const GameObjectProxy& member : members()) {
        for (AssetReference& reference : member.GetAllAssetReferences()) all.push_back(std::move(reference));
    }
    return all;
}

std::set<std::string> GameObjectProxyGroup::GetPrefabReferences() const {
    std::set<std::string> guids;
    for (const GameObjectProxy& member : members()) {
        // Members that have a template but no guid share one entry in the set.
        if (member.prefabDetails.hasPrefab) guids.insert(member.prefabDetails.guid.value_or(""));
    }
    return guids;
}

}  // namespace tessera
