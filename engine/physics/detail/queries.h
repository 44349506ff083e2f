#pragma once

#include "engine/physics/detail/space.h"

namespace tessera::detail {

/// The first touch of a cast with one collider.
struct Struck {
    const Solid* solid = nullptr;
    const Piece* piece = nullptr;
    Impact impact;
};

/// Where `caster`, or a point if it has no shape, first meets `solid` on its way.
std::optional<Struck> Strike(const Solid& solid, const Convex& caster, const Corridor& way);

/// Whether `solid` overlaps `convex`, which lies within `bounds`.
bool ReachesInto(const Solid& solid, const Convex& convex, const Aabb& bounds);

/// The first of the colliders that `accept` lets through.
template <class Accept>
std::optional<Struck> StrikeFirst(const Convex& caster, Corridor way, Accept&& accept) {
    std::optional<Struck> first;
    Space::Current().VisitAlong(way, [&](const Solid& solid) {
        if (!accept(solid)) return;
        if (const auto struck = Strike(solid, caster, way)) {
            first = struck;
            way.Shorten(struck->impact.travel);
        }
    });
    return first;
}

}  // namespace tessera::detail
