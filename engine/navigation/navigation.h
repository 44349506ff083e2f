#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace tessera {

/// `Partial` leads as near to the goal as one can get; `Invalid` leads nowhere.
enum class PathStatus { Complete, Partial, Invalid };

struct NavigationPath {
    PathStatus status = PathStatus::Invalid;
    /// Its start, each turn and its end, on the ground.
    std::vector<Vec3> corners;
};

/// A point on an edge of the navigation mesh.
struct NavigationHit {
    Vec3 position;
    /// Level, and pointing into the mesh.
    Vec3 normal;
    /// Over the ground, from the point that was asked about.
    float distance = 0;
};

/// Questions to the scene's narrowest `NavigationMesh`. A start must lie within a few units of the mesh.
class Navigation {
public:
    /// A goal that lies off the mesh, or far above it, is projected onto it.
    static NavigationPath FindPath(Vec3 from, Vec3 to);
    /// The nearest point of the mesh, if there is one within `maxDistance`.
    static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
    /// Where a straight walk toward `to` would be stopped; nothing when the way is clear. A start that is off the mesh
    /// is stopped where it is.
    static std::optional<NavigationHit> CastRay(Vec3 from, Vec3 to);
    static std::optional<NavigationHit> ClosestEdge(Vec3 point);
};

}  // namespace tessera
