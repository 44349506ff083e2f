#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tessera {

/// The root of `resources/templates/<name>.json`: an object that lies in no scene and never wakes, there to be copied.
Ref<Object> Template(std::string_view name);

namespace detail {

struct Pose {
    Vec3 position;
    Quat rotation;
};

Ref<Entity> Spawn(const Ref<Entity>& original, const std::optional<Pose>& pose, const Ref<Object>& parent);

}  // namespace detail

/// Copies a template or a scene object, with all below it, into the scene. The copy is named with "(Clone)", keeps the
/// local placement and the active state, refers to its own parts where the original did, and has woken on return.
/// Given a component it copies that one's object and returns the matching component. An absent original gives nothing.
template <class T>
Ref<T> Spawn(const Ref<T>& original, const Ref<Object>& parent = {}) {
    return detail::Spawn(original, std::nullopt, parent).template As<T>();
}

/// The same, at a place in the world.
template <class T>
Ref<T> Spawn(const Ref<T>& original, Vec3 position, Quat rotation = {}, const Ref<Object>& parent = {}) {
    return detail::Spawn(original, detail::Pose{position, rotation}, parent).template As<T>();
}

}  // namespace tessera
