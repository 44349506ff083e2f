/*
 * Draws the gathered geometry into a Recast heightfield, as columns of solid spans marked walkable
 * or not. Boxes and obstacles are written cell by cell, and shapes go through Recast's triangle
 * rasterizer. Convex shapes take a detour through a temporary field, which turns their shell into
 * solid columns.
 */
#include "engine/navigation/mesh/voxels.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace tessera::detail {
namespace {

/// Keeps a face that lies exactly on a cell's border out of the cell beyond it.
constexpr float kSliver = 0.002f;

int CellAt(float offset, float cellSize, int last) {
    // Clamped before the cast, so an offset far outside still gives a cell from 0 to last. With
    // cells of a third, an offset of 0.7 gives cell 2.
    return static_cast<int>(std::clamp(std::floor(offset / cellSize), 0.0f, static_cast<float>(last)));
}

// Looks at x and z only. AddBox depends on this test, since CellAt would press a box from outside
// the field into its border cells.
bool Touches(const rcHeightfield& field, const Bounds& box) {
    return box.max.x - kSliver > field.bmin[0] && box.min.x + kSliver < field.bmax[0] &&
           box.max.z - kSliver > field.bmin[2] && box.min.z + kSliver < field.bmax[2];
}

void AddBox(rcContext& context, const Bounds& box, unsigned char area, rcHeightfield& field) {
    if (!Touches(field, box)) return;
    const Vec3 low = box.min + kSliver - glm::make_vec3(field.bmin);
    const Vec3 high = box.max - kSliver - glm::make_vec3(field.bmin);
    const auto bottom = static_cast<unsigned short>(CellAt(low.y, field.ch, RC_SPAN_MAX_HEIGHT - 1));
    // The top is exclusive, and the cap of one less leaves room for the 1 added here. With voxels
    // of 1/16, a box from 0 to 1 above the field's floor fills 0 to 16.
    const auto top = static_cast<unsigned short>(CellAt(high.y, field.ch, RC_SPAN_MAX_HEIGHT - 1) + 1);
    const int lastX = CellAt(high.x, field.cs, field.width - 1);
    const int lastZ = CellAt(high.z, field.cs, field.height - 1);
    for (int z = CellAt(low.z, field.cs, field.height - 1); z <= lastZ; ++z) {
        for (int x = CellAt(low.x, field.cs, field.width - 1); x <= lastX; ++x) {
            rcAddSpan(&context, field, x, z, bottom, top, area, 1);
        }
    }
}

void AddTriangles(rcContext& context, const NavShape& shape, float maxSlope, rcHeightfield& field) {
    const float minUprightness = std::cos(Radians(maxSlope));
    const Vec3 center = shape.bounds.center();
    // Moves a corner towards the middle of the shape on each axis, so a top face at the height of
    // a voxel border does not reach the voxel above.
    const auto drawnIn = [&](Vec3 corner) { return corner + glm::sign(center - corner) * kSliver; };
    for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        const Vec3 a = drawnIn(shape.triangles[i]);
        const Vec3 b = drawnIn(shape.triangles[i + 1]);
        const Vec3 c = drawnIn(shape.triangles[i + 2]);
        // Either winding will do: an underside that counts as floor is buried in the solid above it.
        const Vec3 normal = glm::cross(b - a, c - a);
        // Scaling by the length saves normalizing, and a triangle without area compares 0 with 0
        // and is not walkable.
        const bool walkable = std::abs(normal.y) > minUprightness * glm::length(normal);
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field);
    }
}

/// Triangles only give a shell. Each of its columns is made solid from the lowest to the highest voxel.
void AddFilled(rcContext& context, const NavShape& shape, float maxSlope, rcHeightfield& field) {
    rcHeightfield shell;
    // The same grid as the target, so that a cell has the same index in both.
    rcCreateHeightfield(&context, shell, field.width, field.height, field.bmin, field.bmax, field.cs, field.ch);
    AddTriangles(context, shape, maxSlope, shell);
    for (int cell = 0; cell < shell.width * shell.height; ++cell) {
        const rcSpan* lowest = shell.spans[cell];
        if (!lowest) continue;
        const rcSpan* highest = lowest;
        while (highest->next) highest = highest->next;
        // The highest span gives the area, so the slope of the top decides whether the column can
        // be walked on, not that of the underside.
        rcAddSpan(&context, field, cell % shell.width, cell / shell.width, lowest->smin, highest->smax, highest->area,
                  1);
    }
}

}  // namespace

void AddNavVoxels(rcContext& context, const NavGeometry& geometry, const NavBuild& build, rcHeightfield& field) {
    for (const Bounds& box : geometry.boxes) AddBox(context, box, RC_WALKABLE_AREA, field);
    // Obstacles follow the boxes because Recast merges spans that meet. A fence from 16 to 32 on a
    // floor from 0 to 16 keeps its own area, as the tops differ by more than the threshold of 1.
    // In the reverse order the floor would make the fence's top walkable.
    for (const Bounds& box : geometry.obstacles) AddBox(context, box, RC_NULL_AREA, field);
    for (const NavShape& shape : geometry.shapes) {
        if (!Touches(field, shape.bounds)) continue;
        if (shape.convex) {
            AddFilled(context, shape, build.maxSlope, field);
        } else {
            AddTriangles(context, shape, build.maxSlope, field);
        }
    }
}

}  // namespace tessera::detail
