#pragma once

#include <vector>

#include "engine/math/shapes.h"

namespace tessera::detail {

/// A solid that is not an upright box, in world space.
struct NavShape {
    /// Three corners to a triangle.
    std::vector<Vec3> triangles;
    Bounds bounds;
    /// A convex shape is filled, so that no floor is found inside it.
    bool convex = false;
};

/// Everything that a navigation mesh is made from.
struct NavGeometry {
    std::vector<Bounds> boxes;
    /// Boxes that are in the way and give no footing: liquids, fences and posts.
    std::vector<Bounds> obstacles;
    std::vector<NavShape> shapes;
    /// Places that get polygons of their own, so that they can be closed and opened later.
    std::vector<Bounds> barriers;
};

/// The body that a navigation mesh is made for.
struct NavBuild {
    float clearance;
    float headroom;
    float stepHeight;
    float maxSlope;
};

}  // namespace tessera::detail
