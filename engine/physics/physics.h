#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

/// Queries pass over this layer unless their mask names it.
inline constexpr int kUnseenLayer = 2;
inline constexpr LayerMask kSeenLayers = ~LayerMask{kUnseenLayer};

enum class Triggers { Hit, Ignore };

/// What a cast has struck.
struct CastHit {
    Ref<Collider> collider;
    /// The body that the collider moves with, if any.
    Ref<Rigidbody> body;
    /// Of the struck surface: a block's own tag, and otherwise that of the collider's object.
    std::string tag;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the probe got.
    float distance = 0;

    /// The collider's own object, not that of its body.
    Object& object() const { return collider->object(); }
};

/// A volume in world space, to cast or to look into.
struct Probe {
    static Probe Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }
    /// `from` and `to` are the centres of its two ends.
    static Probe Capsule(Vec3 from, Vec3 to, float radius) { return {from, to, radius, std::nullopt, {}}; }
    static Probe Box(Vec3 center, Vec3 halfSize, Quat rotation = {}) { return {center, center, 0, halfSize, rotation}; }

    Vec3 from;
    Vec3 to;
    float radius = 0;
    std::optional<Vec3> halfSize;
    Quat rotation;
};

/// Questions to the world of colliders, which always sees the transforms as they are now.
///
/// A direction may have any length but zero. A cast ignores a collider that it starts inside; among blocks, only those
/// that it starts inside.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    static std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float length = kInfinity,
                                          LayerMask layers = kSeenLayers, Triggers triggers = Triggers::Hit);
    static std::optional<CastHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = kSeenLayers,
                                           Triggers triggers = Triggers::Hit);
    static std::optional<CastHit> Cast(const Probe& probe, Vec3 direction, float length, LayerMask layers = kSeenLayers,
                                       Triggers triggers = Triggers::Hit);

    /// One hit for each collider on the way, the nearest first.
    static std::vector<CastHit> CastRayAll(Vec3 origin, Vec3 direction, float length = kInfinity,
                                           LayerMask layers = kSeenLayers, Triggers triggers = Triggers::Hit);

    /// The colliders that reach into the probe, the oldest first.
    static std::vector<Ref<Collider>> Overlapping(const Probe& probe, LayerMask layers = kSeenLayers,
                                                  Triggers triggers = Triggers::Hit);
    static bool IsOccupied(const Probe& probe, LayerMask layers = kSeenLayers, Triggers triggers = Triggers::Hit);

    /// Layers that do not meet pass through one another and report nothing. Casts take no notice.
    static void SetLayersMeet(int a, int b, bool meet);
};

}  // namespace tessera
