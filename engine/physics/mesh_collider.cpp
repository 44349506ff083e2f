/*
 * Builds collision geometry from a mesh in one of two forms: a single hull piece when the collider
 * is convex, or a loose piece for each triangle.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/shape.h"

namespace tessera {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>()
        .Field("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh)
        .Field("convex", &MeshCollider::convex, &MeshCollider::SetConvex);
}
TESSERA_CLASS(MeshCollider);

std::unique_ptr<detail::Shape> MeshCollider::BuildShape(Vec3 scale) const {
    std::vector<btVector3> corners;
    if (mesh_) {
        for (const std::uint32_t index : mesh_->indices()) {
            corners.push_back(detail::ToBullet(mesh_->vertices()[index].position * scale));
        }
    }
    // With no corners a convex collider falls through to the loop below and gets a shape without
    // pieces.
    if (convex_ && !corners.empty()) return std::make_unique<detail::Shape>(detail::HullPiece(corners));

    std::vector<detail::Piece> triangles;
    // The bound drops an incomplete triple: 7 corners give triangles at 0 and 3, and the seventh
    // is left out.
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        triangles.push_back(detail::TrianglePiece(corners[first], corners[first + 1], corners[first + 2]));
    }
    return std::make_unique<detail::Shape>(std::move(triangles), detail::Shape::Kind::Loose);
}

}  // namespace tessera
