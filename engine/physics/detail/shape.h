#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/detail/convex.h"
#include "engine/physics/detail/tree.h"

namespace tessera::detail {

/// One convex part of a collider.
struct Piece {
    std::unique_ptr<btConvexShape> convex;
    btTransform pose = btTransform::getIdentity();  ///< Within the collider's object.
    std::string tag;                                ///< Of the surface; empty where the object's tag serves.

    Convex At(const btTransform& objectPose) const { return {convex.get(), objectPose * pose}; }
    Aabb bounds() const;
};

Piece BoxPiece(const btVector3& center, const btVector3& half, btScalar rounding = kEdgeRounding);
Piece SpherePiece(const btVector3& center, btScalar radius);
/// `from` and `to` are the centres of the two ends.
Piece CapsulePiece(const btVector3& from, const btVector3& to, btScalar radius);
/// `height` runs from tip to tip along `axis`. The radius grows with the greater of the other two scales.
Piece ScaledCapsulePiece(const btVector3& center, btScalar radius, btScalar height, int axis, const btVector3& scale);
Piece TrianglePiece(const btVector3& a, const btVector3& b, const btVector3& c);
Piece HullPiece(const std::vector<btVector3>& points);

/// The form of a collider, with its object's scale applied: one piece for a primitive, many for a mesh or for blocks.
class Shape {
public:
    enum class Kind {
        Loose,
        /// Unturned boxes that stand for one solid: where two meet there is no surface.
        Blocks
    };

    explicit Shape(Piece piece);
    Shape(std::vector<Piece> pieces, Kind kind);

    const std::vector<Piece>& pieces() const { return pieces_; }
    const Aabb& bounds() const { return bounds_; }
    Aabb BoundsAt(const btTransform& pose) const;

    /// Calls `visit` with each piece that may touch the world-space `box`, the shape standing at `pose`.
    template <class Visit>
    void VisitNear(const btTransform& pose, const Aabb& box, Visit&& visit) const {
        if (pieces_.size() == 1) return visit(pieces_.front());
        VisitLeaves(tree_.m_root, Transformed(box, pose.inverse()),
                    [&](const btDbvtNode& leaf) { visit(PieceOf(leaf)); });
    }

    /// The nearest of the impacts that `strike(convex, length)` finds on the pieces along `way`, seams left out.
    template <class Strike>
    std::pair<const Piece*, Impact> FirstImpact(const btTransform& pose, const Corridor& way, Strike&& strike) const {
        std::pair<const Piece*, Impact> first{nullptr, {}};
        Corridor local = pieces_.size() == 1 ? way : way.Within(pose);
        const auto tryPiece = [&](const Piece& piece) {
            const std::optional<Impact> impact = strike(piece.At(pose), local.length());
            if (!impact || IsSeam(pose, piece, impact->point, impact->normal)) return;
            first = {&piece, *impact};
            local.Shorten(impact->travel);
        };
        if (pieces_.size() == 1)
            tryPiece(pieces_.front());
        else
            VisitLeaves(tree_.m_root, local, [&](const btDbvtNode& leaf) { tryPiece(PieceOf(leaf)); });
        return first;
    }

    /// Whether `normal` leans into a neighbouring block at `point` of `piece`. Such a touch would trip what slides by.
    bool IsSeam(const btTransform& pose, const Piece& piece, const btVector3& point, const btVector3& normal) const;

private:
    static const Piece& PieceOf(const btDbvtNode& leaf) { return *static_cast<const Piece*>(leaf.data); }
    bool IsFilledAround(const btVector3& point, int axis) const;

    std::vector<Piece> pieces_;
    Kind kind_ = Kind::Loose;
    Aabb bounds_ = Aabb::FromCR({0, 0, 0}, 0);
    btDbvt tree_;
};

}  // namespace tessera::detail
