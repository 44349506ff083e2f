/*
 * Builds the vertices and triangles of the basic shapes, and of polygons that callers add
 * themselves. A shape starts as a list of polygons one unit large, made by mapping places in a
 * picture onto a surface. `OnLoaded` stretches them to the mesh's size and hands them to
 * `AddPolygon`, which cuts them into triangles and widens the bounds. Both append to what is
 * there, so `OnLoaded` must run only once for a mesh.
 */
#include "engine/assets/mesh.h"

#include "engine/assets/detail/box_faces.h"

namespace tessera {
namespace {

constexpr int kSegments = 16;
constexpr int kRings = 8;

using Polygon = std::vector<MeshVertex>;

/// The part of a picture that falls on one cell of a grid, wrapped onto a surface.
template <class Surface>
Polygon Patch(Int2 cell, Int2 grid, Surface surface) {
    Polygon polygon;
    for (const Vec2& corner : detail::kPictureCorners) polygon.push_back(surface((Vec2(cell) + corner) / Vec2(grid)));
    return polygon;
}

Polygon Side(const detail::BoxFace& face, Vec3 offset = {}) {
    return Patch({0, 0}, {1, 1}, [&](Vec2 uv) { return MeshVertex{face.PointAt(uv) + offset, face.normal, uv}; });
}

Vec3 Around(float turns) {
    return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)};
}

MeshVertex OnSphere(Vec2 uv) {
    // `uv.y` runs from the top pole at 0 to the bottom pole at 1. At a pole, two corners of a
    // patch fall together, so one of its two triangles has no area.
    const Vec3 normal = Around(uv.x) * std::sin(uv.y * kPi) + kUp * std::cos(uv.y * kPi);
    return {normal * 0.5f, normal, uv};
}

MeshVertex OnCylinder(Vec2 uv) {
    return {Around(uv.x) * 0.5f + kUp * (0.5f - uv.y), Around(uv.x), uv};
}

Polygon Lid(Vec3 normal) {
    Polygon polygon;
    for (int i = 0; i < kSegments; ++i) {
        // The rim is walked in opposite directions for the two lids, so that both run clockwise
        // seen from outside. `normal.y` is a float, which keeps the division from being one of
        // whole numbers.
        const Vec3 rim = Around(-normal.y * i / kSegments) * 0.5f;
        polygon.push_back({rim + normal * 0.5f, normal, {0.5f + rim.x, 0.5f - rim.z}});
    }
    return polygon;
}

std::vector<Polygon> PolygonsOf(Mesh::Shape shape) {
    std::vector<Polygon> polygons;
    switch (shape) {
        case Mesh::Shape::Box:
            for (const detail::BoxFace& face : detail::kBoxFaces) polygons.push_back(Side(face));
            break;
        // The offset moves the face from the back of the unit box to its middle, z = 0.
        case Mesh::Shape::Quad: polygons = {Side({"back", kBack, kRight, kDown}, kForward * 0.5f)}; break;
        case Mesh::Shape::Sphere:
            for (int i = 0; i < kSegments * kRings; ++i) {
                polygons.push_back(Patch({i % kSegments, i / kSegments}, {kSegments, kRings}, OnSphere));
            }
            break;
        case Mesh::Shape::Cylinder:
            polygons = {Lid(kUp), Lid(kDown)};
            for (int i = 0; i < kSegments; ++i) polygons.push_back(Patch({i, 0}, {kSegments, 1}, OnCylinder));
            break;
    }
    return polygons;
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("shape", &Mesh::shape_).Field("size", &Mesh::size_);
}

Shared<Mesh> Mesh::Create(Shape shape, Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->shape_ = shape;
    mesh->size_ = size;
    // A mesh made in code calls this itself to get its triangles.
    mesh->OnLoaded();
    return mesh;
}

void Mesh::AddPolygon(std::span<const MeshVertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const MeshVertex& corner : corners) {
        vertices_.push_back(corner);
        bounds_.Include(corner.position);
    }
    // A fan round the first corner: four corners give the triangles 0 1 2 and 0 2 3. This is why
    // the polygon must be convex. Vertices are not shared between polygons, so each keeps its own
    // normals and texture coordinates.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
}

void Mesh::OnLoaded() {
    // The normals are divided by the size below, and a negative side would turn the triangles
    // inside out.
    if (std::min({size_.x, size_.y, size_.z}) <= 0) throw Error("size: every side must be longer than 0");
    for (Polygon& polygon : PolygonsOf(shape_)) {
        for (MeshVertex& corner : polygon) {
            corner.position *= size_;
            // Normals stretch the opposite way to positions: at size (2, 1, 1), a normal of (0.7,
            // 0.7, 0) leans toward y, as the flattened surface does.
            corner.normal = Normalized(corner.normal / size_);
        }
        AddPolygon(polygon);
    }
}

}  // namespace tessera
