/*
 * Tests a single collider against a cast or a convex shape, leaving it to the collider's shape to
 * pick the pieces and supplying the exact test for each.
 */
#include "engine/physics/detail/queries.h"

namespace tessera::detail {

std::optional<Struck> Strike(const Solid& solid, const Convex& caster, const Corridor& way) {
    const auto [piece, impact] = solid.shape->FirstImpact(solid.pose, way, [&](const Convex& target, btScalar length) {
        return caster.shape ? Sweep(caster, way.direction(), length, target)
                            : Pierce(caster.pose.getOrigin(), way.direction(), length, target);
    });
    return piece ? std::optional(Struck{&solid, piece, impact}) : std::nullopt;
}

bool ReachesInto(const Solid& solid, const Convex& convex, const Aabb& bounds) {
    bool found = false;
    // After the first overlap the short circuit spares the remaining pieces the costly test,
    // though the visit itself runs on.
    solid.shape->VisitNear(solid.pose, bounds,
                           [&](const Piece& piece) { found = found || Overlap(convex, piece.At(solid.pose)); });
    return found;
}

}  // namespace tessera::detail
