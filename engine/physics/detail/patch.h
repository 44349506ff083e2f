#pragma once

#include <vector>

#include "engine/physics/detail/convex.h"

namespace tessera::detail {

/// Surfaces nearer than this are in contact, so that a resting body does not flicker between touching and not.
constexpr btScalar kContactReach = 0.02;

/// Where two convex shapes touch, or are about to within one step.
struct Patch {
    static constexpr int kMaxPoints = 4;

    /// Each `point` is where the touch is or will be on the second shape; `distance` is what is left to go.
    struct Point {
        Gap gap;
        btVector3 onFirst{0, 0, 0};
    };

    Point points[kMaxPoints];
    int count = 0;
    /// False when only the nearest point is known, and those of earlier steps must complete the patch.
    bool whole = false;

    btVector3 center() const;
    btScalar distance() const;
    const btVector3& normal() const { return points[0].gap.normal; }
};

/// `motion` is how far `a` will move against `b` during the step, and `reach` how near counts as contact. Looking ahead
/// lets the solver stop a body exactly at the surface, however fast it comes.
Patch FindPatch(const Convex& a, const Convex& b, const btVector3& motion, btScalar reach);

}  // namespace tessera::detail
