/*
 * Collects the triangles of colliders that stay put, in world space, as a flat list with three
 * corners to a triangle. Mesh colliders give the triangles of their mesh, block colliders are left
 * out, and other kinds give the box around their shape.
 */
#include "engine/physics/block_collider.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/space.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"

namespace tessera {
namespace {

void AddTriangles(const Mesh& mesh, const Mat4& toWorld, std::vector<Vec3>& corners) {
    // The list may already hold other colliders' corners, and only those added from here on may be
    // reversed.
    const auto first = std::ssize(corners);
    for (const std::uint32_t index : mesh.indices()) {
        corners.emplace_back(toWorld * Vec4(mesh.vertices()[index].position, 1));
    }
    // A mirroring matrix flips the winding. Reversing the run turns a b c d e f into f e d c b a,
    // so triples stay together and each winds the other way again.
    const bool mirrored = glm::determinant(Mat3(toWorld)) < 0;
    if (mirrored) std::reverse(corners.begin() + first, corners.end());
}

/// Takes the unit box to the box around the collider's form.
Mat4 BoxAround(const detail::Solid& solid) {
    // These bounds are in the object's space with its scale already applied, so the matrix takes
    // only rotation and position from the transform.
    const Bounds box = detail::FromBullet(solid.shape->bounds());
    const Transform& transform = solid.object->transform();
    Mat4 matrix = glm::mat4_cast(transform.rotation());
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= box.size()[axis];
    matrix[3] = Vec4(transform.position() + transform.rotation() * box.center(), 1);
    return matrix;
}

}  // namespace

std::vector<Vec3> Physics::StaticTriangles(LayerMask layers) {
    const Shared<Mesh> unitBox = Mesh::Create(Mesh::Shape::Box);
    std::vector<Vec3> corners;
    for (const detail::Solid* solid : detail::Space::Current().solids()) {
        if (solid->isTrigger() || solid->roams() || !layers.Has(solid->layer())) continue;
        if (const auto* collider = dynamic_cast<const MeshCollider*>(&solid->collider)) {
            // The check is nested so that a mesh collider without a mesh adds nothing, instead of
            // falling through to the box.
            if (collider->mesh()) AddTriangles(*collider->mesh(), collider->transform().matrix(), corners);
        } else if (!dynamic_cast<const BlockCollider*>(&solid->collider)) {
            AddTriangles(*unitBox, BoxAround(*solid), corners);
        }
    }
    return corners;
}

}  // namespace tessera
