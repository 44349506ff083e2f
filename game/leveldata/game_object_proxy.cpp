/*
 * Copies a scene object into a list of component proxies, compares such copies and pastes them
 * back onto an object. The constructor makes one slot per component, in the object's order, and
 * each slot finds its proxy class by the component's name. Pasting depends on that order:
 * CanPasteOntoGameObject first requires the same names in the same sequence, then
 * PasteProxyObjectsIntoComponents goes through both lists by index. Components that are not copied
 * still take a slot, because the converters address entries by position.
 */
#include "game/leveldata/game_object_proxy.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/leveldata/proxy_extensions.h"

namespace tessera {
namespace {

using Names = EnemyExporterExtensionMethods;

std::string Joined(const std::vector<std::string>& names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

void PrefabDetails::Describe(Type<PrefabDetails>& type) {
    type.Field("hasPrefab", &PrefabDetails::hasPrefab)
        .Field("guid", &PrefabDetails::guid)
        .Field("assetPath", &PrefabDetails::assetPath);
}
TESSERA_CLASS(PrefabDetails);

// The object is not read, so a proxy copied from the scene starts with hasPrefab false. When the
// copy serves a conversion, TakeIdentity replaces these details with the old proxy's.
void PrefabDetails::SetDetailsForPrefabOfObject(const Object&) {
    hasPrefab = false;
    guid = "";
    assetPath = "";
}

// An absent guid or path is not equal to an empty one, although ToString prints both alike.
bool PrefabDetails::Equals(const PrefabDetails* other) const {
    return other && hasPrefab == other->hasPrefab && guid == other->guid && assetPath == other->assetPath;
}

std::string PrefabDetails::ToString() const {
    return fmt::format("[PrefabDetails] hasPrefab: {}, assetPath: {}, guid: {}", ToText(hasPrefab),
                       assetPath.value_or(""), guid.value_or(""));
}

std::string PrefabDetails::ToHelpfulStringForMissingPrefab() const {
    return fmt::format("Could not find prefab at assetPath: {}, guid: {}", assetPath.value_or(""), guid.value_or(""));
}

void ComponentDetails::Describe(Type<ComponentDetails>& type) {
    type.Field("name", &ComponentDetails::name)
        .Field("ignored", &ComponentDetails::ignored)
        .Field("proxy", &ComponentDetails::proxy);
}
TESSERA_CLASS(ComponentDetails);

// The parameter is read for name and ignored before it is moved from. Members are set up in the
// order of their declaration, so proxy has to stay declared after those two. A null proxy gives an
// ignored slot named "None", which holds its place in the list.
ComponentDetails::ComponentDetails(Shared<ComponentProxy> proxy)
    : name(proxy ? proxy->componentName() : "None"), ignored(!proxy), proxy(std::move(proxy)) {}

ComponentDetails::ComponentDetails(Component& component, const std::vector<std::string>& componentsToIgnore)
    : name(Names::TypeName(&component)) {
    // The name is already set at this point, so an ignored component still counts when the lists
    // are compared.
    if (std::ranges::find(componentsToIgnore, name) != componentsToIgnore.end()) return;
    // The proxy class is found by name alone: AudioSource asks for AudioSourceProxy. A new
    // component class therefore needs a proxy class named in this way, or it is left out with a
    // warning.
    proxy = ComponentProxy::Make(name + "Proxy");
    if (!proxy) {
        Log::Warning("There is no proxy class for \"{}\"", name);
        return;
    }
    ignored = false;
    proxy->CopyComponentValuesIntoProxy(component);
}

bool ComponentDetails::Equals(const ComponentDetails* other) const {
    if (!other || name != other->name || ignored != other->ignored) return false;
    // With a proxy here, the proxy's own comparison decides, even against a null one; without one,
    // the other slot must have none either.
    return proxy ? proxy->Equals(other->proxy.get()) : !other->proxy;
}

std::string ComponentDetails::ToString() const {
    return ignored ? "ignored " + name : name;
}

void GameObjectProxy::Describe(Type<GameObjectProxy>& type) {
    type.Field("name", &GameObjectProxy::name)
        .Field("prefabDetails", &GameObjectProxy::prefabDetails)
        .Field("components", &GameObjectProxy::components);
}
TESSERA_CLASS(GameObjectProxy);

GameObjectProxy::GameObjectProxy(const Object& object)
    : name(object.name()), componentsToIgnore_{"MeshFilter", "MeshRenderer", "Rigidbody"} {
    std::vector<ComponentDetails> copied;
    copied.reserve(object.components().size());
    for (const Ref<Component>& component : object.components()) {
        // Ignored components are added as well, without a proxy, so that later entries keep their
        // numbers. Only an empty reference gets no slot.
        if (component) copied.emplace_back(*component, componentsToIgnore_);
    }
    components = std::move(copied);
    prefabDetails.SetDetailsForPrefabOfObject(object);
}

// Makes a nameless proxy straight from component proxies. A null one is kept as a "None" slot, so
// the positions match the given list.
GameObjectProxy::GameObjectProxy(const std::vector<Shared<ComponentProxy>>& proxies) : name(std::nullopt) {
    std::vector<ComponentDetails> slots;
    slots.reserve(proxies.size());
    for (const Shared<ComponentProxy>& proxy : proxies) slots.emplace_back(proxy);
    components = std::move(slots);
}

// Ignored slots are included, since CanPasteOntoGameObject compares against the names of the
// object's components.
std::vector<std::string> GameObjectProxy::GetComponentNames() const {
    std::vector<std::string> names;
    for (const ComponentDetails& slot : slots()) names.push_back(slot.name);
    return names;
}

// References come in slot order, and one that several components use appears once for each of
// them.
std::vector<AssetReference> GameObjectProxy::GetAllAssetReferences() const {
    std::vector<AssetReference> references;
    for (const ComponentDetails& slot : slots()) {
        if (!slot.proxy) continue;
        const std::vector<AssetReference> own = slot.proxy->GetAllAssetReferences();
        references.insert(references.end(), own.begin(), own.end());
    }
    return references;
}

// Compares the name and the slots in order; the prefab details play no part. With verbose set, the
// full report is logged before the first check can return, so it also covers lists of different
// length.
bool GameObjectProxy::Equals(const GameObjectProxy* other, bool verbose) const {
    if (!other) {
        if (verbose) Log::Warning("Proxy GameObject A == B? B is null");
        return false;
    }
    const std::vector<ComponentDetails>& mine = slots();
    const std::vector<ComponentDetails>& theirs = other->slots();
    const std::string myName = name.value_or("");
    const std::string theirName = other->name.value_or("");
    if (verbose) {
        std::string report = "Detailed comparison of GameObject A vs GameObject B\n";
        // The optional names are compared, not the printed texts: an absent name and an empty one
        // look the same here but give a mismatch.
        report += fmt::format("name: {} == {}? {}\n", myName, theirName, ToText(name == other->name));
        report +=
            fmt::format("components: {} == {}? {}\n", mine.size(), theirs.size(), ToText(mine.size() == theirs.size()));
        const std::size_t shared = std::min(mine.size(), theirs.size());
        // Runs to the longer list. With 3 slots against 5, rows 3 and 4 show "----" for the
        // missing side and end in "Nope", and only rows 0 to 2 compare slots.
        for (std::size_t i = 0; i < std::max(mine.size(), theirs.size()); ++i) {
            report += fmt::format("{}: {} == {}", i, i < mine.size() ? mine[i].ToString() : "----",
                                  i < theirs.size() ? theirs[i].ToString() : "----");
            report += i < shared ? fmt::format("? {}\n", ToText(mine[i].Equals(&theirs[i]))) : "? Nope\n";
        }
        Log::Info("{}", report);
    }
    // Has to precede the loop at the end, which uses the indices of one list for both.
    if (mine.size() != theirs.size()) {
        if (verbose) Log::Warning("Proxy GameObject A has {} components, while B has {}", mine.size(), theirs.size());
        return false;
    }
    if (name != other->name) {
        if (verbose) Log::Warning("Proxy GameObject A is named {}, but B is {}", myName, theirName);
        return false;
    }
    for (std::size_t i = 0; i < mine.size(); ++i) {
        // A differing slot gets no warning of its own; with verbose set, its row in the report
        // shows it.
        if (!mine[i].Equals(&theirs[i])) return false;
    }
    return true;
}

// Count, order and names must all agree: "Transform, AudioSource" does not fit "AudioSource,
// Transform". PlaceInScene asks this of the prefab before it spawns anything, and the paste asks
// it again of the spawned object.
bool GameObjectProxy::CanPasteOntoGameObject(Object& target) const {
    const std::string objectList = Joined(Names::GetComponentNames(target));
    const std::string proxyList = Joined(GetComponentNames());
    if (objectList == proxyList) return true;
    Log::Warning("Cannot paste values from proxy into gameobjects. (Click for details).\nProxy: {}\nGameObj: {}",
                 proxyList, objectList);
    Log::Warning("GameObjectContents: {}, proxyContents: {}", objectList, proxyList);
    return false;
}

void GameObjectProxy::PasteProxyObjectsIntoComponents(Object& target) const {
    // Checked before the name is set, so a refused object is left as it was.
    if (!CanPasteOntoGameObject(target)) return;
    target.SetName(name.value_or(""));
    // A copy: a paste may add or remove components.
    const std::vector<Ref<Component>> targets = target.components();
    const std::vector<ComponentDetails>& mine = slots();
    // Stops at the shorter list, so neither index can run past its end.
    for (std::size_t i = 0; i < mine.size() && i < targets.size(); ++i) {
        const ComponentDetails& slot = mine[i];
        const Ref<Component>& component = targets[i];
        if (!component) continue;
        const std::string actual = Names::TypeName(component);
        Log::Info("PPOIC {} -> {}", slot.name, actual);
        // A mismatch costs only this slot; the later ones are still pasted.
        if (slot.name != actual) {
            Log::Warning("On {}, expected {} in index {}, but got a {}", target.name(), slot.name, i, actual);
            continue;
        }
        // The component keeps the values it was spawned with. This also covers an entry that a
        // converter's Move left without a proxy.
        if (slot.ignored || !slot.proxy) continue;
        // A slot read from text may carry another component's proxy under this one's name.
        if (slot.proxy->componentName() != Names::TypeName(component) &&
            slot.proxy->componentName() != component->type().name()) {
            // Reached only when the proxy's component name is neither the exported name nor the
            // type's own name; pasting would hand the proxy a component of another class.
            Log::Warning("On {}, the {} in index {} cannot take a {}", target.name(), actual, i,
                         slot.proxy->className());
            continue;
        }
        Log::Info("<color=blue><b>realCompoent {}</b></color>", component->name());
        slot.proxy->PasteProxyValuesIntoComponent(*component);
    }
}

std::string GameObjectProxy::ToString() const {
    return fmt::format("GameObjectProxy named: {} with {}", name.value_or(""), Joined(GetComponentNames()));
}

}  // namespace tessera
