/*
 * Defines the plain records that stand in for the engine's components when a level is stored. Each
 * class derives from `ProxyOf` with itself and its component as arguments, which ties the pair
 * together at compile time. Values pass between fields of the same name; `kAliases` covers names
 * that differ, and `kByHand` marks a field that the class moves itself in `AfterCopy` and
 * `AfterPaste`. Describe lists the fields for the stored form, so a field added to a class has to
 * be added there too.
 */
#pragma once

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/leveldata/proxies/proxy_of.h"

namespace tessera {

// The proxies of the engine's own components. Each field takes the component's value of the same name.

/// World position and rotation, but the scale relative to the parent, both ways.
class TransformProxy final : public ProxyOf<TransformProxy, Transform> {
public:
    // The proxy's name comes first, then the component's: `scale` here is `localScale` on the
    // transform. Level data uses the proxy's name.
    static constexpr std::array kAliases = {FieldAlias{"scale", "localScale"}};

    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    static void Describe(Type<TransformProxy>& type);
    // Declaring the other constructors suppresses the implicit default one, which `ReadLevelData`
    // needs for the empty value that it fills.
    TransformProxy() = default;
    TransformProxy(Vec3 position, Quat rotation, Vec3 scale);
    // Explicit, so that a transform is never turned into a proxy by an unnoticed conversion, for
    // instance in a comparison.
    explicit TransformProxy(Transform& transform);

    std::string ToString() const override;
    std::size_t GetHashCode() const override;

    /// Close enough is equal: positions and scales within 1e-5, rotations whose dot product is nearly 1.
    friend bool operator==(const TransformProxy& a, const TransformProxy& b);
};

// Adding a field here touches more than Describe: the five-value constructor, `ToString` and, if
// it should count, `GetHashCode` name the fields one by one.
class RigidbodyProxy final : public ProxyOf<RigidbodyProxy, Rigidbody> {
public:
    // Without this pair, `gravity` would have no counterpart of the same name on the rigidbody.
    static constexpr std::array kAliases = {FieldAlias{"gravity", "useGravity"}};

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool isKinematic = false;

    static void Describe(Type<RigidbodyProxy>& type);
    RigidbodyProxy() = default;
    RigidbodyProxy(float mass, float drag, float angularDrag, bool gravity, bool isKinematic);
    explicit RigidbodyProxy(Rigidbody& rigidbody);

    std::string ToString() const override;
    /// Of the three numbers; the two flags take no part.
    std::size_t GetHashCode() const override;

    // Exact, unlike the comparison of `TransformProxy`: masses of 1 and 1.00001 are different.
    friend bool operator==(const RigidbodyProxy&, const RigidbodyProxy&) = default;
};

// The zeros are only a starting state. A proxy that has been neither copied from a collider nor
// read from level data describes a box without any size.
class BoxColliderProxy final : public ProxyOf<BoxColliderProxy, BoxCollider> {
public:
    bool isTrigger = false;
    Vec3 center{0};
    Vec3 size{0};

    static void Describe(Type<BoxColliderProxy>& type);
    friend bool operator==(const BoxColliderProxy&, const BoxColliderProxy&) = default;
};

class SphereColliderProxy final : public ProxyOf<SphereColliderProxy, SphereCollider> {
public:
    bool isTrigger = false;
    Vec3 center{0};
    float radius = 0;

    static void Describe(Type<SphereColliderProxy>& type);
    friend bool operator==(const SphereColliderProxy&, const SphereColliderProxy&) = default;
};

// `direction` chooses the axis along which `height` is measured, so the two only make sense
// together.
class CapsuleColliderProxy final : public ProxyOf<CapsuleColliderProxy, CapsuleCollider> {
public:
    bool isTrigger = false;
    Vec3 center{0};
    float radius = 0;
    float height = 0;
    /// 0, 1 or 2 for x, y or z.
    int direction = 0;

    static void Describe(Type<CapsuleColliderProxy>& type);
    friend bool operator==(const CapsuleColliderProxy&, const CapsuleColliderProxy&) = default;
};

// Two mesh colliders with the same flags compare equal even when their meshes differ, since the
// mesh is not held here.
class MeshColliderProxy final : public ProxyOf<MeshColliderProxy, MeshCollider> {
public:
    bool convex = false;
    bool isTrigger = false;

    static void Describe(Type<MeshColliderProxy>& type);
    friend bool operator==(const MeshColliderProxy&, const MeshColliderProxy&) = default;
};

class CharacterControllerProxy final : public ProxyOf<CharacterControllerProxy, CharacterController> {
public:
    float slopeLimit = 0;
    Vec3 center{0};
    float radius = 0;
    float height = 0;
    float stepOffset = 0;

    static void Describe(Type<CharacterControllerProxy>& type);
    friend bool operator==(const CharacterControllerProxy&, const CharacterControllerProxy&) = default;
};

// A new proxy has volume 0 and pitch 0, which is no usable sound setting, so fill it by a copy or
// a read before pasting it.
class AudioSourceProxy final : public ProxyOf<AudioSourceProxy, AudioSource> {
public:
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = false;
    bool loop = false;
    int priority = 0;
    float volume = 0;
    float pitch = 0;
    float spatialBlend = 0;
    float reverbZoneMix = 0;
    float dopplerLevel = 0;
    Rolloff rolloffMode = Rolloff::Logarithmic;
    float minDistance = 0;
    float maxDistance = 0;
    float spread = 0;

    static void Describe(Type<AudioSourceProxy>& type);
    friend bool operator==(const AudioSourceProxy&, const AudioSourceProxy&) = default;
};

// Starts with speed 0 and an empty `areaMask`; as with the other zeros here, real values come from
// a copy or a read.
class NavMeshAgentProxy final : public ProxyOf<NavMeshAgentProxy, NavMeshAgent> {
public:
    float radius = 0;
    float height = 0;
    float baseOffset = 0;
    float speed = 0;
    float angularSpeed = 0;
    float acceleration = 0;
    float stoppingDistance = 0;
    bool autoBraking = false;
    AvoidanceQuality obstacleAvoidanceType = AvoidanceQuality::None;
    int avoidancePriority = 0;
    bool autoTraverseOffMeshLink = false;
    bool autoRepath = false;
    int areaMask = 0;

    static void Describe(Type<NavMeshAgentProxy>& type);
    friend bool operator==(const NavMeshAgentProxy&, const NavMeshAgentProxy&) = default;
};

class AnimatorProxy final : public ProxyOf<AnimatorProxy, Animator> {
public:
    Vec3 bodyPosition{0};

    static void Describe(Type<AnimatorProxy>& type);
    friend bool operator==(const AnimatorProxy&, const AnimatorProxy&) = default;
};

/// Holds the mesh itself, not a link to it, so two are equal when they show the very same mesh.
class MeshFilterProxy final : public ProxyOf<MeshFilterProxy, MeshFilter> {
public:
    // Keeps `mesh` out of the transfer by name, because the two directions differ: a copy asks for
    // the shown mesh, while a paste sets the filter's own.
    static constexpr std::array<std::string_view, 1> kByHand = {"mesh"};

    /// The one that the filter shows, its model's when it has no mesh of its own.
    Shared<Mesh> mesh;

    static void Describe(Type<MeshFilterProxy>& type);
    void AfterCopy(MeshFilter& filter) { mesh = filter.ShownMesh(); }
    // The target gets the mesh as its own, even if the source only showed its model's. An empty
    // `mesh` is assigned as well and clears the one that the filter had.
    void AfterPaste(MeshFilter& filter) const { filter.mesh = mesh; }
    friend bool operator==(const MeshFilterProxy&, const MeshFilterProxy&) = default;
};

// Equality covers the two flags alone, so renderers with different materials can have equal
// proxies.
class MeshRendererProxy final : public ProxyOf<MeshRendererProxy, MeshRenderer> {
public:
    bool receiveShadows = false;
    bool useLightProbes = false;

    static void Describe(Type<MeshRendererProxy>& type);
    friend bool operator==(const MeshRendererProxy&, const MeshRendererProxy&) = default;
};

}  // namespace tessera
