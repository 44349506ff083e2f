/*
 * Measures how two posed convex shapes stand to each other, and when a moving one first meets the
 * other. MeasureGap is the base: it finds the distance between the cores, the shapes without their
 * margins, and takes the margins off afterwards. MeasureDepth adds the costlier penetration search
 * for cores that meet, and Sweep advances by one measured gap after another. Rays against boxes
 * skip all this for an exact slab test.
 */
#include "engine/physics/detail/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

namespace tessera::detail {
namespace {

/// Nearer than this counts as touching. It covers the rounding of a float position several hundred units out.
constexpr btScalar kTouch = 1e-4;
/// A sweep that closes in more slowly than this, per unit travelled, glides along the surface.
constexpr btScalar kGlide = 1e-5;
constexpr int kMaxSweepRounds = 32;

Convex PointAt(const btVector3& position) {
    // Static because a Convex holds just a pointer to its shape. With a radius of 0 there is no
    // margin to take off.
    static const btSphereShape kPoint(0);
    return {&kPoint, btTransform(btMatrix3x3::getIdentity(), position)};
}

// The cast is unchecked, so callers must have asked isBox() first.
btVector3 HalfSize(const Convex& box) {
    return static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
}

/// Nearly every ray in a block world ends here, and it must not slip between two boxes that share an edge.
std::optional<Impact> PierceBox(const btVector3& origin, const btVector3& direction, btScalar length,
                                const Convex& box) {
    const btVector3 start = box.pose.invXform(origin);
    // A vector times a basis is turned by the inverse rotation, here into the box's own axes.
    const btVector3 heading = direction * box.pose.getBasis();
    const btVector3 half = HalfSize(box);
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar leave = length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, where a division would blow up. The ray misses if it
        // starts outside them; otherwise they set no limit.
        if (std::abs(heading[axis]) < SIMD_EPSILON) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // The face by which the ray leaves; it enters by the opposite one. With half 1, start -3
        // and heading 1, it enters at 2 and leaves at 4.
        const btScalar side = std::copysign(half[axis], heading[axis]);
        const btScalar near = (-side - start[axis]) / heading[axis];
        leave = btMin(leave, (side - start[axis]) / heading[axis]);
        if (near > enter) {
            enter = near;
            face = axis;
        }
    }
    // Equal values still hit, which is what catches a ray through an edge. A start inside the box
    // or past it gives a negative entry and misses, but up to kTouch is forgiven and becomes a
    // travel of 0.
    if (enter > leave || enter < -kTouch) return std::nullopt;
    enter = btMax(enter, btScalar(0));
    const btVector3 normal = box.pose.getBasis().getColumn(face) * (heading[face] > 0 ? -1 : 1);
    return Impact{enter, origin + direction * enter, normal};
}

bool BoxContains(const Convex& box, const btVector3& point) {
    // The room left to the nearest face on each axis, negative outside; the smallest decides.
    const btVector3 room = HalfSize(box) - box.pose.invXform(point).absolute();
    return room[room.minAxis()] > kTouch;
}

}  // namespace

std::optional<Gap> MeasureGap(const Convex& a, const Convex& b) {
    btGjkEpaSolver2::sResults cores;
    const btVector3 guess = a.pose.getOrigin() - b.pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, guess, cores)) return std::nullopt;
    const btVector3 between = cores.witnesses[0] - cores.witnesses[1];
    const btScalar distance = between.length();
    // The cores all but touch, so dividing by this distance would make a normal out of rounding
    // errors.
    if (distance < kTouch / 100) return std::nullopt;
    const btVector3 normal = between / distance;
    const btScalar roundingB = b.shape->getMarginNonVirtual();
    // Cores 0.005 apart with margins of 0.001 each leave a gap of 0.003. Overlapping margins make
    // it negative while the normal stays exact.
    return Gap{distance - a.shape->getMarginNonVirtual() - roundingB, cores.witnesses[1] + normal * roundingB, normal};
}

std::optional<Gap> MeasureDepth(const Convex& a, const Convex& b) {
    if (auto gap = MeasureGap(a, b)) return gap;
    btGjkEpaSolver2::sResults deepest;
    const btVector3 guess = a.pose.getOrigin() - b.pose.getOrigin();
    if (!btGjkEpaSolver2::Penetration(a.shape, a.pose, b.shape, b.pose, guess, deepest)) return std::nullopt;
    // From the deepest point of `a` to the surface of `b`, so moving `a` along it parts the two.
    const btVector3 wayOut = deepest.witnesses[1] - deepest.witnesses[0];
    if (wayOut.fuzzyZero()) return std::nullopt;
    return Gap{-wayOut.length(), deepest.witnesses[1], wayOut.normalized()};
}

bool Overlap(const Convex& a, const Convex& b) {
    // Zones are big boxes, and most of what is in them is well inside.
    if (a.isBox() && b.isBox() && (BoxContains(a, b.pose.getOrigin()) || BoxContains(b, a.pose.getOrigin()))) {
        return true;
    }
    const auto gap = MeasureGap(a, b);
    // No gap means that the cores meet, which is the deepest overlap and not a miss.
    return !gap || gap->distance < -kTouch;
}

std::optional<Impact> Sweep(const Convex& a, const btVector3& direction, btScalar length, const Convex& b) {
    auto gap = MeasureGap(a, b);
    if (!gap || gap->distance < -kTouch) return std::nullopt;
    btScalar travel = 0;
    for (int round = 0; round < kMaxSweepRounds; ++round) {
        // The part of each unit travelled that brings the shapes nearer; negative when they part.
        // A gap of 0.3 at a closing of 0.5 takes 0.6 of travel.
        const btScalar closing = -direction.dot(gap->normal);
        if (closing < kGlide) return std::nullopt;
        // Both shapes are convex, so it is safe to go on up to the plane that parts them.
        travel += btMax(gap->distance, btScalar(0)) / closing;
        if (travel > length) return std::nullopt;
        if (gap->distance < kTouch) break;
        const auto next = MeasureGap(a.Shifted(direction * travel), b);
        // The last step brought the cores together, so the gap before it supplies the point and
        // the normal.
        if (!next) break;
        gap = next;
    }
    return Impact{travel, gap->point, gap->normal};
}

std::optional<Impact> Pierce(const btVector3& origin, const btVector3& direction, btScalar length, const Convex& b) {
    return b.isBox() ? PierceBox(origin, direction, length, b) : Sweep(PointAt(origin), direction, length, b);
}

btVector3 NearestPoint(const btVector3& point, const Convex& b) {
    const auto gap = MeasureGap(PointAt(point), b);
    return gap && gap->distance > 0 ? gap->point : point;
}

}  // namespace tessera::detail
