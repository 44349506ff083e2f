#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <optional>

namespace tessera::detail {

/// Boxes, hulls and triangles are rounded by this much, so that two of them that just touch still have a normal.
constexpr btScalar kEdgeRounding = 0.001;

/// A convex shape at a place in the world.
struct Convex {
    const btConvexShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();

    Convex Shifted(const btVector3& offset) const {
        return {shape, btTransform(pose.getBasis(), pose.getOrigin() + offset)};
    }
    bool isBox() const { return shape->getShapeType() == BOX_SHAPE_PROXYTYPE; }
};

/// How a shape `a` stands to a shape `b`.
struct Gap {
    btScalar distance = 0;      ///< Negative when they overlap.
    btVector3 point{0, 0, 0};   ///< On the surface of `b`.
    btVector3 normal{0, 1, 0};  ///< Out of `b`, toward `a`.
};

/// The first touch of something that travels in a straight line.
struct Impact {
    btScalar travel = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

/// Empty when the shapes overlap by more than their roundings; far cheaper than MeasureDepth in that case.
std::optional<Gap> MeasureGap(const Convex& a, const Convex& b);

/// As MeasureGap, but also says how deep a deep overlap is and which way leads out.
std::optional<Gap> MeasureDepth(const Convex& a, const Convex& b);

/// Shapes that only touch do not overlap.
bool Overlap(const Convex& a, const Convex& b);

/// Moves `a` along the unit `direction` until it meets `b`. Empty when it misses or starts inside `b`.
std::optional<Impact> Sweep(const Convex& a, const btVector3& direction, btScalar length, const Convex& b);

/// Sweep for a point.
std::optional<Impact> Pierce(const btVector3& origin, const btVector3& direction, btScalar length, const Convex& b);

/// The point of `b` that is nearest to `point`; `point` itself when it lies inside.
btVector3 NearestPoint(const btVector3& point, const Convex& b);

}  // namespace tessera::detail
