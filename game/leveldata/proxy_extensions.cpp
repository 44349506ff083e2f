/*
 * Answers the level-data tools' questions about scene objects: how a component's class is spelled,
 * which renderer and material stand for an object, and whether two placements, bodies or objects
 * match. It also applies a stored placement to a transform. The material functions both go through
 * the one renderer search, so reading and setting reach the same renderer. The matching functions
 * return false for a null target.
 */
#include "game/leveldata/proxy_extensions.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"

namespace tessera {
namespace {

/// Engine classes that level data knows by another name, as the tool that wrote it named them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kLevelDataNames{{
    {"NavMeshAgent", "AI.NavMeshAgent"},
}};

bool IsWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool SamePlacement(Vec3 a, Vec3 b) {
    const Vec3 difference = a - b;
    // The squared length is compared, so small differences on several axes add up: 0.000006 on two
    // axes gives 7.2e-11 and passes, on three it gives 1.08e-10 and does not.
    return glm::dot(difference, difference) < kSameVector;
}

bool SamePlacement(Quat a, Quat b) {
    // For unit quaternions this is the cosine of half the angle between them, so the bound allows
    // a turn of roughly 0.16 degrees.
    return glm::dot(a, b) > kSameRotation;
}

std::string EnemyExporterExtensionMethods::TypeName(const Component* component) {
    if (!component) return {};
    const std::string& name = component->type().name();
    for (const auto& [engineName, levelDataName] : kLevelDataNames) {
        if (name == engineName) return std::string(levelDataName);
    }
    return name;
}

std::vector<std::string> EnemyExporterExtensionMethods::GetComponentNames(const Object& object) {
    std::vector<std::string> names;
    // A null component still adds an entry, an empty string, so positions line up with the
    // object's component list.
    for (const Ref<Component>& component : object.components()) names.push_back(TypeName(component));
    return names;
}

Ref<Drawable> EnemyExporterExtensionMethods::FindPrimaryRenderer(const Object& object) {
    // Each search covers the object and everything active below it before the next kind is tried,
    // so a deep model renderer wins over a mesh renderer on the object itself.
    if (Ref<ModelRenderer> model = object.GetBelow<ModelRenderer>()) return model;
    if (Ref<MeshRenderer> mesh = object.GetBelow<MeshRenderer>()) return mesh;
    return object.GetBelow<Drawable>();
}

Shared<Material> EnemyExporterExtensionMethods::FindPrimaryMaterial(const Object& object) {
    const Ref<Drawable> renderer = FindPrimaryRenderer(object);
    if (!renderer || renderer->materials().empty()) return nullptr;
    return renderer->materials().front();
}

void EnemyExporterExtensionMethods::SetPrimaryMaterial(const Object& object, Shared<Material> material) {
    const Ref<Drawable> renderer = FindPrimaryRenderer(object);
    if (renderer && material) renderer->SetMaterial(std::move(material));
}

std::string EnemyExporterExtensionMethods::RemoveWhitespace(std::string_view text) {
    std::string kept(text);
    // Whitespace inside the text goes too, so "Enemy Group" and "EnemyGroup" compare equal.
    std::erase_if(kept, IsWhitespace);
    return kept;
}

bool EnemyExporterExtensionMethods::EqualsAfterRemovingWhitespace(std::string_view a, std::string_view b) {
    return RemoveWhitespace(a) == RemoveWhitespace(b);
}

void TransformExtension::Place(Transform& transform, Vec3 position, Quat rotation, Vec3 scale,
                               const Ref<Transform>& parent) {
    // The values are set while the old parent still holds, so they are local to that one. With a
    // plain parent at x = 10, a position of x = 2 becomes world x = 12, and the move below keeps
    // that.
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    transform.object().SetParent(parent ? Ref<Object>(parent->object()) : Ref<Object>(), Keep::World);
}

bool TransformExtension::Matches(const Transform& subject, const Transform* target) {
    if (!target) return false;
    return SamePlacement(subject.localPosition(), target->localPosition()) &&
           SamePlacement(subject.localRotation(), target->localRotation()) &&
           SamePlacement(subject.localScale(), target->localScale());
}

bool RigidbodyExtension::Matches(const Rigidbody& subject, const Rigidbody* target) {
    return target && subject.mass == target->mass && subject.drag == target->drag &&
           subject.angularDrag == target->angularDrag && subject.useGravity == target->useGravity &&
           subject.isKinematic == target->isKinematic;
}

bool GameObjectExtension::Matches(const Object& subject, const Object* target, bool detailed) {
    if (!target) return false;
    const GameObjectProxy mine(subject);
    const GameObjectProxy theirs(*target);
    return mine.Equals(&theirs, detailed);
}

}  // namespace tessera
