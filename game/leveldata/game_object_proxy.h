#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/leveldata/component_proxy.h"

namespace tessera {

/// The list, or an empty one when level data left it out.
template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

/// Where the template of a copied object lives. The game has no table of templates at run time, so no object is ever
/// linked to one: the details stay empty, and `FindPrefab` finds nothing.
struct PrefabDetails {
    bool hasPrefab = false;
    std::optional<std::string> guid;
    std::optional<std::string> assetPath;

    static void Describe(Type<PrefabDetails>& type);

    void SetDetailsForPrefabOfObject(const Object& object);
    Ref<Object> FindPrefab() const { return {}; }

    bool Equals(const PrefabDetails* other) const;
    std::string ToString() const;
    std::string ToHelpfulStringForMissingPrefab() const;
};

/// One component slot of a copied object: its name, and its settings unless the slot is ignored.
class ComponentDetails {
public:
    std::string name = "None";
    /// No proxy: the component was left out on purpose, or has no proxy class.
    bool ignored = true;
    /// Null exactly when the slot is ignored.
    Shared<ComponentProxy> proxy;

    static void Describe(Type<ComponentDetails>& type);

    ComponentDetails() = default;
    /// Named after the proxy's class, without "Proxy".
    explicit ComponentDetails(Shared<ComponentProxy> proxy);
    /// Copies the component, unless its name is one to ignore or it has no proxy class.
    ComponentDetails(Component& component, const std::vector<std::string>& componentsToIgnore);

    bool Equals(const ComponentDetails* other) const;
    std::string ToString() const;
};

/// A copy of one scene object: its name, its template's details and one slot for each of its components, in order.
class GameObjectProxy {
public:
    std::optional<std::string> name = "uninitialized";
    PrefabDetails prefabDetails;
    /// None until copied or read; never none in a copy of a scene object.
    std::optional<std::vector<ComponentDetails>> components;

    static void Describe(Type<GameObjectProxy>& type);

    /// Empty, to be filled by a reader.
    GameObjectProxy() = default;
    explicit GameObjectProxy(const Object& object);
    /// One slot for each proxy, in order; it has no name.
    explicit GameObjectProxy(const std::vector<Shared<ComponentProxy>>& proxies);
    virtual ~GameObjectProxy() = default;

    /// Every slot's name, ignored ones included.
    std::vector<std::string> GetComponentNames() const;
    virtual std::vector<AssetReference> GetAllAssetReferences() const;

    /// The same name and equal slots; the template's details take no part. `verbose` logs why they differ.
    bool Equals(const GameObjectProxy* other, bool verbose = false) const;
    /// Whether the target's component names are the proxy's, in the same order. It warns when they are not.
    bool CanPasteOntoGameObject(Object& target) const;
    /// Gives the target this proxy's name and settings, slot by slot, when its components match.
    void PasteProxyObjectsIntoComponents(Object& target) const;
    /// Makes the object from its template under `parent`, the scene root when empty, converted first when the template
    /// is of a newer generation; an empty placeholder that names what went wrong when that fails.
    /// Defined with the placement of level data.
    bool PlaceInScene(const Ref<Transform>& parent, bool updatePrefab) const;

    std::string ToString() const;
    /// The slots, none when level data left them out.
    const std::vector<ComponentDetails>& slots() const { return OrEmpty(components); }

private:
    /// Left out of every copy, and never written.
    std::vector<std::string> componentsToIgnore_;
};

}  // namespace tessera
