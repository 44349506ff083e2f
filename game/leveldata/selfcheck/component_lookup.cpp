/*
 * Finds the matching pair of components, one on each of two objects, that a clone check compares.
 * The class name is resolved once for both objects, then each object's components are filtered by
 * that class and indexed separately, so one side can be empty while the other is found.
 */
#include "game/leveldata/selfcheck/component_lookup.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace tessera {
namespace {

/// The game's own component class of that name, never the engine's; null when there is none.
const TypeInfo* GameComponentClass(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && type->IsA(TypeOf<Component>()) && !TypeInfo::IsEngineClass(*type) ? type : nullptr;
}

Ref<Component> ComponentOfClass(const Ref<Object>& object, const TypeInfo& type, int index) {
    if (!object) return {};
    std::vector<Ref<Component>> ofClass;
    for (const Ref<Component>& component : object->components()) {
        // Type identity is compared by address, so a subclass is not counted. For components A, B,
        // A and class A, index 1 gives the second A.
        if (&component->type() == &type) ofClass.push_back(component);
    }
    return AtOrEmpty(ofClass, index);
}

}  // namespace

ClonedComponents ComponentsToClone(const Ref<Object>& source, const Ref<Object>& destination,
                                   std::string_view componentName, int componentIndex) {
    const TypeInfo* type = GameComponentClass(componentName);
    if (!type) {
        Log::Warning("There is no component class of the game named \"{}\"", componentName);
        return {};
    }
    return {ComponentOfClass(source, *type, componentIndex), ComponentOfClass(destination, *type, componentIndex)};
}

}  // namespace tessera
