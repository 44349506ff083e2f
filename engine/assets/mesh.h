#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace tessera {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    /// From the texture's top left corner.
    Vec2 uv;
    /// 1 where the surface keeps its full brightness in any light.
    float glow = 0;
    /// In a model's mesh, the index of the part in whose space the vertex lies.
    int part = 0;
};

/// Triangles in memory. Each runs clockwise seen from outside: Cross(b - a, c - a) points outward. A mesh does not
/// change once it is in use. "box", "quad", "sphere" and "cylinder" are one unit large and centred.
class Mesh : public Asset {
public:
    static constexpr std::string_view kFolder = "meshes";

    /// The quad lies in the xy plane and is seen from -z; the cylinder stands along y.
    enum class Shape { Box, Quad, Sphere, Cylinder };

    static void Describe(Type<Mesh>& type);
    static Shared<Mesh> Create(Shape shape, Vec3 size = Vec3(1));

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    /// Three for each triangle.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }

    /// Adds a convex polygon whose corners run clockwise.
    void AddPolygon(std::span<const MeshVertex> corners);

private:
    void OnLoaded() override;

    Shape shape_ = Shape::Box;
    Vec3 size_{1};
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
};

}  // namespace tessera
