#include "game/leveldata/selfcheck/component_lookup.h"

#include "engine/base/lists.h"
#include "engine/scene/component.h"

namespace tessera {

const TypeInfo* GameComponentClass(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && type->IsA(TypeOf<Component>()) && !TypeInfo::IsEngineClass(*type) ? type : nullptr;
}

Ref<Component> ComponentNamed(const Ref<Object>& object, std::string_view componentName, int componentIndex) {
    const TypeInfo* type = GameComponentClass(componentName);
    if (!object || !type) return {};
    std::vector<Ref<Component>> ofClass;
    for (const Ref<Component>& component : object->components()) {
        if (&component->type() == type) ofClass.push_back(component);
    }
    return AtOrEmpty(ofClass, componentIndex);
}

}  // namespace tessera
