#include "engine/base/log.h"
#include "engine/scene/spawn.h"
#include "game/leveldata/converters/converter.h"
#include "game/leveldata/game_object_proxy.h"

namespace tessera {

namespace {

/// An empty object, with nothing but its transform, that says what could not be placed.
void CreateEmptyPlaceholderObject(const std::string& name, const Ref<Transform>& parent) {
    Object::Create(name, parent ? Ref<Object>(&parent->object()) : nullptr);
}

}  // namespace

bool GameObjectProxy::PlaceInScene(const Ref<Transform>& parent, [[maybe_unused]] bool updatePrefab) const {
    GameObjectProxy placed = *this;
    Ref<Object> prefab = placed.prefabDetails.FindPrefab();
    // A converted proxy is of its template's own generation, so a second pass finds nothing to convert.
    for (int pass = 0; prefab && pass < 2; ++pass) {
        std::optional<GameObjectProxy> converted = Converter::UpdateIfNeeded(placed, *prefab);
        if (!converted) break;
        placed = std::move(*converted);
        prefab = placed.prefabDetails.FindPrefab();
    }
    if (!prefab) {
        const std::string missing = placed.prefabDetails.ToHelpfulStringForMissingPrefab();
        Log::Error("{}", missing);
        CreateEmptyPlaceholderObject(missing, parent);
        return false;
    }
    if (!placed.CanPasteOntoGameObject(*prefab)) {
        CreateEmptyPlaceholderObject(
            fmt::format("Could not paste settings from '{}' into '{}'", placed.name.value_or(""), prefab->name()),
            parent);
        return false;
    }
    const Ref<Object> made = Spawn(prefab);
    placed.PasteProxyObjectsIntoComponents(*made);
    made->SetParent(parent ? Ref<Object>(&parent->object()) : nullptr, Keep::World);
    return true;
}

}  // namespace tessera
