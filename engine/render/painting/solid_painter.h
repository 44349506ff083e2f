#pragma once

#include "engine/assets/mesh.h"
#include "engine/render/material.h"
#include "engine/render/painting/view.h"

namespace tessera::detail {

/// A mesh or a model, ready to be drawn.
struct DrawnSolid {
    Shared<Mesh> mesh;
    Shared<Material> material;
    Shared<Texture> skin;
    /// From each part's space to the world's. A single one serves all parts.
    std::vector<Mat4> parts;
    Bounds bounds;
    int layer = 0;
    /// The baked light where it stands.
    Vec3 light{1};
    float distance = 0;

    bool blends() const { return material->blend == Blend::Transparent || material->blend == Blend::Additive; }
};

/// Draws meshes and models, each in one draw.
class SolidPainter {
public:
    void DropOrphans() { meshes_.DropOrphans(); }

    /// Those of the scene that the view sees, the nearest first.
    static std::vector<DrawnSolid> Cull(const View& view);
    void Paint(Device& device, const View& view, const DrawnSolid& solid);

private:
    struct GpuMesh {
        explicit GpuMesh(const Mesh& mesh);

        Geometry geometry;
        int partCount = 1;
    };

    AssetCache<Mesh, GpuMesh> meshes_;
};

}  // namespace tessera::detail
