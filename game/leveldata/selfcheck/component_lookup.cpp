#include "game/leveldata/selfcheck/component_lookup.h"

#include <algorithm>
#include <array>

#include "engine/base/lists.h"
#include "engine/scene/component.h"

namespace tessera {
namespace {

/// The classes that the engine registers. The checks copy the game's own components only, and the registry knows no
/// owner of a class, so the engine's are named here; a new engine class joins this list.
constexpr std::array<std::string_view, 43> kEngineClasses{
    "Animator",
    "Atmosphere",
    "AudioSource",
    "BlobShadow",
    "BlockCollider",
    "BlockWorld",
    "BoxCollider",
    "Button",
    "Camera",
    "Canvas",
    "CapsuleCollider",
    "CharacterController",
    "ClipPlayer",
    "DropDown",
    "Ear",
    "Image",
    "Layout",
    "Light",
    "MeshCollider",
    "MeshFilter",
    "MeshRenderer",
    "ModelRenderer",
    "NavMeshAgent",
    "NavigationBarrier",
    "NavigationMesh",
    "Object",
    "OffScreenIndicator",
    "ParticleEmitter",
    "PictureRenderer",
    "Rigidbody",
    "ScreenImage",
    "ScreenText",
    "ScrollList",
    "Slider",
    "SphereCollider",
    "StrokeRenderer",
    "Tether",
    "Text",
    "Toggle",
    "ToggleSet",
    "Transform",
    "Widget",
    "WidgetGroup",
};

}  // namespace

const TypeInfo* GameComponentClass(std::string_view name) {
    if (std::ranges::find(kEngineClasses, name) != kEngineClasses.end()) return nullptr;
    const TypeInfo* type = TypeInfo::Find(name);
    return type && type->IsA(TypeOf<Component>()) ? type : nullptr;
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
