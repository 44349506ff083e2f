/*
 * Builds convex pieces for Bullet and gathers them into shapes with overall bounds. The builders
 * raise sizes to a least value, so that flat or tiny input still gives a usable shape. A shape
 * made from a list also puts its pieces' bounds into a tree, which yields the overall bounds and
 * lets IsSeam look for neighbouring blocks. IsSeam uses it to tell a touch on a face that another
 * block covers from one on the outer surface.
 */
#include "engine/physics/detail/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <cmath>

namespace tessera::detail {
namespace {

/// How far beyond a face we look for a neighbouring block.
constexpr btScalar kSeamProbe = 0.004;
/// A normal that leans less than this along an axis does not lean that way at all.
constexpr btScalar kLeastLean = 1e-5;

Piece Placed(std::unique_ptr<btConvexShape> convex, const btVector3& center) {
    return {std::move(convex), btTransform(btMatrix3x3::getIdentity(), center), {}};
}

Aabb BoundsOf(const Convex& convex) {
    Aabb box = Aabb::FromCR({0, 0, 0}, 0);
    if (convex.shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) {
        convex.shape->getAabb(convex.pose, box.tMins(), box.tMaxs());
        return box;
    }
    // Bullet turns the capsule's box, so that the bounds of a walker would swell as it looks around.
    const auto* capsule = static_cast<const btCapsuleShape*>(convex.shape);
    // Bullet's capsule stands along y, so only that column counts and a turn about the spine
    // changes nothing. Upright, a half height of 0.5 and a radius of 0.3 give a half size of (0.3,
    // 0.8, 0.3).
    const btVector3 spine = convex.pose.getBasis().getColumn(1).absolute() * capsule->getHalfHeight();
    return Grown(Aabb::FromCE(convex.pose.getOrigin(), spine), capsule->getRadius());
}

}  // namespace

Aabb Piece::bounds() const {
    return BoundsOf({convex.get(), pose});
}

Piece BoxPiece(const btVector3& center, const btVector3& half, btScalar rounding) {
    btVector3 size = half.absolute();
    // The margin is taken out of the box, not added to it, so a half size below it would leave a
    // negative core. With a rounding of 0.001, (1, 0, 1) becomes (1, 0.001, 1).
    size.setMax({rounding, rounding, rounding});
    auto box = std::make_unique<btBoxShape>(size);
    box->setMargin(rounding);
    return Placed(std::move(box), center);
}

Piece SpherePiece(const btVector3& center, btScalar radius) {
    return Placed(std::make_unique<btSphereShape>(btMax(radius, kEdgeRounding)), center);
}

Piece CapsulePiece(const btVector3& from, const btVector3& to, btScalar radius) {
    const btVector3 spine = to - from;
    // Ends this close give no reliable direction to normalize below.
    if (spine.length() < kEdgeRounding) return SpherePiece(from, radius);
    Piece piece =
        Placed(std::make_unique<btCapsuleShape>(btMax(radius, kEdgeRounding), spine.length()), (from + to) / 2);
    // Turns Bullet's y axis onto the spine.
    piece.pose.setRotation(shortestArcQuat({0, 1, 0}, spine.normalized()));
    return piece;
}

Piece ScaledCapsulePiece(const btVector3& center, btScalar radius, btScalar height, int axis, const btVector3& scale) {
    const btVector3 growth = scale.absolute();
    // A capsule stays round, so the larger of the two scales across its axis wins.
    radius *= btMax(growth[(axis + 1) % 3], growth[(axis + 2) % 3]);
    btVector3 spine(0, 0, 0);
    // The height includes the caps. Radius 0.5 and height 2 along y, scaled by (1, 2, 3), give a
    // radius of 1.5 and a half spine of 4 / 2 - 1.5 = 0.5. A radius beyond half the height leaves
    // no spine, and CapsulePiece makes a sphere.
    spine[axis] = btMax(height * growth[axis] / 2 - radius, btScalar(0));
    return CapsulePiece(center * scale - spine, center * scale + spine, radius);
}

Piece TrianglePiece(const btVector3& a, const btVector3& b, const btVector3& c) {
    auto triangle = std::make_unique<btTriangleShape>(a, b, c);
    triangle->setMargin(kEdgeRounding);
    return Placed(std::move(triangle), {0, 0, 0});
}

Piece HullPiece(const std::vector<btVector3>& points) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kEdgeRounding);
    for (const btVector3& point : points) hull->addPoint(point, false);
    hull->optimizeConvexHull();
    // Needed because the points were added with `false`, which puts off the bounds until all are
    // in.
    hull->recalcLocalAabb();
    return Placed(std::move(hull), {0, 0, 0});
}

// The tree stays empty here; the bounds come from the piece itself.
Shape::Shape(Piece piece) : bounds_(piece.bounds()) {
    pieces_.push_back(std::move(piece));
}

Shape::Shape(std::vector<Piece> pieces, Kind kind) : pieces_(std::move(pieces)), kind_(kind) {
    if (pieces_.empty()) return;
    // The leaves point into pieces_, so the vector must not grow once the tree is built.
    for (Piece& piece : pieces_) tree_.insert(piece.bounds(), &piece);
    Rebalance(tree_);
    bounds_ = tree_.m_root->volume;
}

Aabb Shape::BoundsAt(const btTransform& pose) const {
    // A single piece is measured exactly in its pose. Several share their overall box, which grows
    // looser when turned but spares a visit to each.
    return pieces_.size() == 1 ? BoundsOf(pieces_.front().At(pose)) : Transformed(bounds_, pose);
}

bool Shape::IsSeam(const btTransform& pose, const Piece& piece, const btVector3& point, const btVector3& normal) const {
    if (kind_ != Kind::Blocks) return false;
    const btVector3 lean = normal * pose.getBasis();
    // Blocks are taken to be boxes without a check. The core is the box less the probe on every
    // side.
    const btVector3 core = static_cast<const btBoxShape&>(*piece.convex).getHalfExtentsWithMargin() -
                           btVector3(kSeamProbe, kSeamProbe, kSeamProbe);
    btVector3 inside = pose.invXform(point) - piece.pose.getOrigin();
    // Clamps the point to the core, so that a touch on a face ends up exactly at the core's limit
    // on that axis.
    inside.setMax(-core);
    inside.setMin(core);
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar side = std::copysign(1.0, lean[axis]);
        // Passes over an axis unless the normal leans along it and the point lies at the face on
        // that side.
        if (std::abs(lean[axis]) < kLeastLean || inside[axis] * side < core[axis]) continue;
        btVector3 beyond = piece.pose.getOrigin() + inside;
        // From just inside the face to just as far outside: with a half size of 0.5, a touch is
        // clamped to 0.496 and probed at 0.504. One covered face is enough, even if the normal
        // leans along several axes.
        beyond[axis] += 2 * kSeamProbe * side;
        if (IsFilledAround(beyond, axis)) return true;
    }
    return false;
}

/// Whether blocks cover all of a small square across `axis`. One point would not do: it can lie on a block's face.
bool Shape::IsFilledAround(const btVector3& point, int axis) const {
    constexpr int kAllCorners = 0b1111;
    constexpr btScalar kHalfSide = kSeamProbe / 2;
    // One bit for each corner, gathered over all blocks nearby. Two blocks that meet in the middle
    // of the square may set 0b0101 and 0b1010, which together fill it.
    int filled = 0;
    VisitLeaves(tree_.m_root, Aabb::FromCR(point, kHalfSide), [&](const btDbvtNode& leaf) {
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 sample = point;
            sample[(axis + 1) % 3] += corner & 1 ? kHalfSide : -kHalfSide;
            sample[(axis + 2) % 3] += corner & 2 ? kHalfSide : -kHalfSide;
            if (Intersect(leaf.volume, sample)) filled |= 1 << corner;
        }
    });
    return filled == kAllCorners;
}

}  // namespace tessera::detail
