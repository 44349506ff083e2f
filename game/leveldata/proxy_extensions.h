#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawable.h"
#include "engine/scene/transform.h"
#include "game/leveldata/game_object_proxy.h"

namespace tessera {

/// What the level-data tools ask of scene objects and their components.
struct EnemyExporterExtensionMethods {
    /// The component's class name as level data spells it ("Transform", "AI.NavMeshAgent", "Enemy"); empty for none.
    static std::string TypeName(const Component* component);
    static std::string TypeName(const Ref<Component>& component) { return TypeName(component.get()); }
    /// `TypeName` of each component, in order.
    static std::vector<std::string> GetComponentNames(const Object& object);

    /// On the object and its active descendants, depth first: the first model renderer, else the first mesh renderer,
    /// else the first renderer of any kind.
    static Ref<Drawable> FindPrimaryRenderer(const Object& object);
    static Shared<Material> FindPrimaryMaterial(const Object& object);
    /// Does nothing without a renderer or a material.
    static void SetPrimaryMaterial(const Object& object, Shared<Material> material);

    static std::string RemoveWhitespace(std::string_view text);
    static bool EqualsAfterRemovingWhitespace(std::string_view a, std::string_view b);

    /// "key => value; " for each entry, in the table's order.
    template <class Table>
    static std::string KeyValueString(const Table& table) {
        std::string text;
        for (const auto& [key, value] : table) text += fmt::format("{} => {}; ", key, value);
        return text;
    }
    /// The same keys with equal values; false when either is missing.
    template <class Table>
    static bool ContentEquals(const Table* a, const Table* b) {
        if (!a || !b || a->size() != b->size()) return false;
        for (const auto& [key, value] : *a) {
            const auto found = b->find(key);
            if (found == b->end() || !(found->second == value)) return false;
        }
        return true;
    }
};

/// Applies a transform proxy, and compares placements.
/// Two positions or scales are one below this squared distance, the square of 1e-5 as single precision has it.
inline constexpr float kSameVector = 9.99999944e-11f;
/// Two rotations are one above this dot product.
inline constexpr float kSameRotation = 0.99999899f;

bool SamePlacement(Vec3 a, Vec3 b);
bool SamePlacement(Quat a, Quat b);

struct TransformExtension {
    /// Sets the local placement from the proxy's `position`, `rotation` and `scale`, then moves the transform under
    /// `parent` (the scene root when empty), keeping its world placement.
    template <class TransformProxy>
    static void Set(Transform& transform, const TransformProxy& proxy, const Ref<Transform>& parent) {
        Place(transform, proxy.position, proxy.rotation, proxy.scale, parent);
    }
    /// Local placements within a hair of each other.
    static bool Matches(const Transform& subject, const Transform* target);

private:
    static void Place(Transform& transform, Vec3 position, Quat rotation, Vec3 scale, const Ref<Transform>& parent);
};

/// Applies a rigid-body proxy, and compares bodies.
struct RigidbodyExtension {
    template <class RigidbodyProxy>
    static void Set(Rigidbody& body, const RigidbodyProxy& proxy) {
        body.mass = proxy.mass;
        body.drag = proxy.drag;
        body.angularDrag = proxy.angularDrag;
        body.useGravity = proxy.gravity;
        body.isKinematic = proxy.isKinematic;
    }
    /// Exactly the same mass and drags, and the same flags.
    static bool Matches(const Rigidbody& subject, const Rigidbody* target);
};

struct GameObjectExtension {
    static void Set(Object& object, const GameObjectProxy& proxy) { proxy.PasteProxyObjectsIntoComponents(object); }
    /// Copies both and compares the copies; `detailed` logs why they differ.
    static bool Matches(const Object& subject, const Object* target, bool detailed);
};

}  // namespace tessera
