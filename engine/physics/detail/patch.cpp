#include "engine/physics/detail/patch.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace tessera::detail {
namespace {

constexpr btScalar kWidestSwing = 0.3;

/// Takes the overlap with a box that was grown by `growth` and turns it into distances to the real one.
class BoxPoints : public btDiscreteCollisionDetectorInterface::Result {
public:
    BoxPoints(const btMatrix3x3& basis, btScalar growth) : basis_(basis), growth_(growth) { patch.whole = true; }

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        if (patch.count == Patch::kMaxPoints) return;
        const btScalar grown = growth_ * (normal * basis_).absolute().dot({1, 1, 1});
        patch.points[patch.count++] = {{depth + grown, point - normal * grown, normal}, point + normal * depth};
    }

    Patch patch;

private:
    btMatrix3x3 basis_;
    btScalar growth_;
};

/// Bullet finds all corners of a box contact at once, but only where the boxes overlap; so one is grown by `reach`.
Patch BoxPatch(const Convex& a, const Convex& b, btScalar reach) {
    const auto* box = static_cast<const btBoxShape*>(b.shape);
    const btBoxShape grown(box->getHalfExtentsWithMargin() + btVector3(reach, reach, reach));
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    BoxPoints found(b.pose.getBasis(), reach);
    btBoxBoxDetector(static_cast<const btBoxShape*>(a.shape), &grown).getClosestPoints(input, found, nullptr);
    return found.patch;
}

Patch PatchWithinReach(const Convex& a, const Convex& b, btScalar reach) {
    if (a.isBox() && b.isBox()) return BoxPatch(a, b, reach);
    Patch patch;
    if (const auto gap = MeasureDepth(a, b); gap && gap->distance < reach) {
        patch.points[patch.count++] = {*gap, gap->point + gap->normal * gap->distance};
    }
    return patch;
}

}  // namespace

btVector3 Patch::center() const {
    btVector3 sum(0, 0, 0);
    for (int i = 0; i < count; ++i) sum += points[i].gap.point;
    return sum / count;
}

btScalar Patch::distance() const {
    btScalar least = BT_LARGE_FLOAT;
    for (int i = 0; i < count; ++i) least = btMin(least, points[i].gap.distance);
    return least;
}

Patch FindPatch(const Convex& a, const Convex& b, const btVector3& motion, btScalar reach) {
    Patch patch = PatchWithinReach(a, b, reach);
    const btScalar length = motion.length();
    if (length < reach || (patch.count > 0 && !patch.whole)) return patch;

    btVector3 approach(0, 0, 0);
    if (patch.count == 0) {
        const auto impact = Sweep(a, motion / length, length, b);
        if (!impact) return patch;
        approach = motion * (impact->travel / length);
    }
    // A box that strikes with one corner swings the others down just as fast.
    patch = PatchWithinReach(a.Shifted(approach), b, btMax(reach, btMin(length, kWidestSwing)));
    for (int i = 0; i < patch.count; ++i) {
        Patch::Point& point = patch.points[i];
        point.onFirst -= approach;
        point.gap.distance -= approach.dot(point.gap.normal);
    }
    return patch;
}

}  // namespace tessera::detail
