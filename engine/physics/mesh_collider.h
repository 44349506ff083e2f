#pragma once

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"

namespace tessera {

/// Collides with the triangles of a mesh, from both sides, or with the solid hull around them.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    const Shared<Mesh>& mesh() const { return mesh_; }
    bool convex() const { return convex_; }
    void SetMesh(Shared<Mesh> mesh) { Reshape(mesh_, mesh); }
    void SetConvex(bool convex) { Reshape(convex_, convex); }

private:
    std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const override;

    Shared<Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace tessera
