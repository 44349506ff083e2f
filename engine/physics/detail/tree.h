#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

namespace tessera::detail {

using Aabb = btDbvtVolume;

inline Aabb Grown(Aabb box, btScalar margin) {
    box.Expand({margin, margin, margin});
    return box;
}

/// Everything that `box` covers on its way along `motion`.
inline Aabb Swept(Aabb box, const btVector3& motion) {
    box.SignedExpand(motion);
    return box;
}

/// A box around `box` once that has been turned and moved.
inline Aabb Transformed(const Aabb& box, const btTransform& pose) {
    return Aabb::FromCE(pose(box.Center()), pose.getBasis().absolute() * box.Extents());
}

/// The way of a box along a straight line. A search for the first hit shortens it as hits are found.
class Corridor {
public:
    Corridor(const Aabb& start, const btVector3& direction, btScalar length)
        : start_(start),
          center_(start.Center()),
          half_(start.Extents() + btVector3(kSlack, kSlack, kSlack)),
          direction_(direction),
          length_(length) {
        for (int axis = 0; axis < 3; ++axis) {
            inverse_[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        }
    }

    const btVector3& direction() const { return direction_; }
    btScalar length() const { return length_; }
    void Shorten(btScalar length) { length_ = btMin(length_, length); }

    /// The same way, as seen from something that stands at `pose`.
    Corridor Within(const btTransform& pose) const {
        return {Transformed(start_, pose.inverse()), direction_ * pose.getBasis(), length_};
    }

    bool Crosses(const Aabb& box) const {
        btVector3 enter = (box.Mins() - half_ - center_) * inverse_;
        btVector3 leave = (box.Maxs() + half_ - center_) * inverse_;
        const btVector3 first = enter;
        enter.setMin(leave);
        leave.setMax(first);
        return btMax(enter[enter.maxAxis()], btScalar(0)) <= btMin(leave[leave.minAxis()], length_);
    }

private:
    static constexpr btScalar kSlack = 0.001;

    Aabb start_;
    btVector3 center_;
    btVector3 half_;
    btVector3 direction_;
    btVector3 inverse_{0, 0, 0};
    btScalar length_;
};

// Bullet's own walks allocate their stack on each call and cannot stop early, and these run thousands of times a frame.

/// Calls `visit` with each leaf that touches `box`.
template <class Visit>
void VisitLeaves(const btDbvtNode* node, const Aabb& box, Visit&& visit) {
    if (!node || !Intersect(node->volume, box)) return;
    if (node->isleaf()) return visit(*node);
    VisitLeaves(node->childs[0], box, visit);
    VisitLeaves(node->childs[1], box, visit);
}

/// Calls `visit` with each leaf on the way, roughly from near to far.
template <class Visit>
void VisitLeaves(const btDbvtNode* node, const Corridor& way, Visit&& visit) {
    if (!node || !way.Crosses(node->volume)) return;
    if (node->isleaf()) return visit(*node);
    const btDbvtNode* near = node->childs[0];
    const btDbvtNode* far = node->childs[1];
    if (way.direction().dot(far->volume.Center() - near->volume.Center()) < 0) std::swap(near, far);
    VisitLeaves(near, way, visit);
    VisitLeaves(far, way, visit);
}

/// Undoes the lopsidedness that comes of inserting many leaves in a row.
inline void Rebalance(btDbvt& tree) {
    constexpr int kPairwiseBelow = 8;
    tree.optimizeTopDown(kPairwiseBelow);
}

}  // namespace tessera::detail
