#include "engine/navigation/mesh/tile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/mesh/voxels.h"

namespace tessera::detail {
namespace {

/// Cells beyond the margin that a tile must see of its neighbours for their edges to agree.
constexpr int kOverlapCells = 2;
/// Islands of fewer cells are dropped, such as the top of a single block.
constexpr int kMinIslandCells = 4;
constexpr int kMergeRegionCells = 400;
/// In cells. From 1 on, a passage that is one cell wide would be simplified away.
constexpr float kMaxOutlineError = 0.6f;
/// The polygons' own heights only have to tell one storey from the next.
constexpr float kHeightSampleSpacing = 2.0f;
constexpr float kMaxHeightError = 0.75f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class Visit>
void ForEachSpan(const rcCompactHeightfield& open, Visit visit) {
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const rcCompactCell& cell = open.cells[x + z * open.width];
            for (unsigned i = 0; i < cell.count; ++i) visit(x, z, cell.index + i);
        }
    }
}

/// Whether a walker can step from a span to its walkable neighbours on two axes, a side and then the corner beyond it.
bool HasRoom(const rcCompactHeightfield& open, int x, int z, unsigned span, int direction) {
    for (const int way : {direction, (direction + 1) % 4}) {
        const int link = rcGetCon(open.spans[span], way);
        if (link == RC_NOT_CONNECTED) return false;
        x += rcGetDirOffsetX(way);
        z += rcGetDirOffsetY(way);
        span = open.cells[x + z * open.width].index + static_cast<unsigned>(link);
        if (open.areas[span] == RC_NULL_AREA) return false;
    }
    return true;
}

/// Takes one cell off every edge. Recast's own erosion rounds the margin, which at one cell leaves none at all where
/// it matters most: at the corners that every path hugs.
void ErodeSquarely(rcCompactHeightfield& open) {
    std::vector<unsigned> edge;
    ForEachSpan(open, [&](int x, int z, unsigned span) {
        for (int direction = 0; direction < 4; ++direction) {
            if (!HasRoom(open, x, z, span, direction)) return edge.push_back(span);
        }
    });
    for (const unsigned span : edge) open.areas[span] = RC_NULL_AREA;
}

NavFloors CollectFloors(const rcCompactHeightfield& open, int border) {
    NavFloors floors;
    for (int z = border; z < border + kNavTileCells; ++z) {
        for (int x = border; x < border + kNavTileCells; ++x) {
            floors.starts.push_back(static_cast<uint32_t>(floors.heights.size()));
            const rcCompactCell& cell = open.cells[x + z * open.width];
            for (unsigned i = 0; i < cell.count; ++i) {
                floors.heights.push_back(open.bmin[1] + static_cast<float>(open.spans[cell.index + i].y) * open.ch);
            }
        }
    }
    floors.starts.push_back(static_cast<uint32_t>(floors.heights.size()));
    return floors;
}

/// The free space above the solids of a tile and of `border` cells around it.
Owned<rcCompactHeightfield> FindOpenSpace(rcContext& context, const NavGeometry& geometry, const NavBuild& build,
                                          const Bounds& square, int border) {
    const Vec3 margin = Vec3(1, 0, 1) * (static_cast<float>(border) * kNavCellSize);
    const Vec3 low = square.min - margin;
    const Vec3 high = square.max + margin;
    const int cells = kNavTileCells + 2 * border;
    const int headroom = static_cast<int>(std::ceil(build.headroom / kNavCellHeight));
    const int step = static_cast<int>(build.stepHeight / kNavCellHeight);

    rcHeightfield solid;
    rcCreateHeightfield(&context, solid, cells, cells, &low.x, &high.x, kNavCellSize, kNavCellHeight);
    AddNavVoxels(context, geometry, build, solid);
    // This filter also drops a gap of exactly the given height.
    rcFilterWalkableLowHeightSpans(&context, headroom - 1, solid);
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    rcBuildCompactHeightfield(&context, headroom, step, solid, *open);
    return open;
}

void MarkBarriers(rcContext& context, const NavGeometry& geometry, const NavBuild& build, rcCompactHeightfield& open) {
    for (size_t i = 0; i < geometry.barriers.size(); ++i) {
        const Bounds reach = NavBarrierReach(geometry.barriers[i], build);
        rcMarkBoxArea(&context, &reach.min.x, &reach.max.x, NavBarrierArea(i), open);
    }
}

void Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, const NavBuild& build, int x, int z, NavTile& tile) {
    std::fill_n(polygons.flags, polygons.npolys, kNavOpen);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    params.walkableHeight = build.headroom;
    params.walkableRadius = build.clearance;
    params.walkableClimb = build.stepHeight;
    params.tileX = x;
    params.tileY = z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kNavCellSize;
    params.ch = kNavCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (dtCreateNavMeshData(&params, &data, &tile.size)) tile.data.reset(data);
}

int MarginCells(const NavBuild& build) {
    return std::max(1, static_cast<int>(std::lround(build.clearance / kNavCellSize)));
}

}  // namespace

uint8_t NavBarrierArea(size_t barrier) {
    return static_cast<uint8_t>(1 + barrier % (RC_WALKABLE_AREA - 1));
}

Bounds NavBarrierReach(const Bounds& barrier, const NavBuild& build) {
    // Half a cell less, since every cell that the box touches is marked.
    const float margin = (static_cast<float>(MarginCells(build)) - 0.5f) * kNavCellSize;
    const float below = build.headroom - kNavCellHeight;
    return {barrier.min - Vec3(margin, below, margin), barrier.max + Vec3(margin, 0, margin)};
}

std::optional<float> NavFloors::Nearest(int x, int z, float height) const {
    const auto cell = static_cast<size_t>(x + z * kNavTileCells);
    std::optional<float> nearest;
    for (uint32_t i = starts[cell]; i < starts[cell + 1]; ++i) {
        if (!nearest || std::abs(heights[i] - height) < std::abs(*nearest - height)) nearest = heights[i];
    }
    return nearest;
}

void NavTile::Free::operator()(unsigned char* data) const {
    dtFree(data);
}

NavTile BuildNavTile(const NavGeometry& geometry, const NavBuild& build, const Bounds& extent, int x, int z) {
    rcContext context(false);
    const int margin = MarginCells(build);
    const int border = margin + kOverlapCells;
    const Vec3 corner = extent.min + Vec3(x * kNavTileUnits, 0, z * kNavTileUnits);
    const Bounds square{corner, {corner.x + kNavTileUnits, extent.max.y, corner.z + kNavTileUnits}};
    const auto open = FindOpenSpace(context, geometry, build, square, border);

    NavTile tile;
    tile.floors = CollectFloors(*open, border);
    if (tile.floors.heights.empty()) return tile;
    for (int i = 0; i < margin; ++i) ErodeSquarely(*open);
    MarkBarriers(context, geometry, build, *open);

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // The watershed method lets a region climb over itself in a building, and then loses whole rooms.
    const bool made =
        rcBuildRegionsMonotone(&context, *open, border, kMinIslandCells, kMergeRegionCells) &&
        rcBuildContours(&context, *open, kMaxOutlineError, 0, *outlines) &&
        rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kMaxHeightError, *heights);
    if (made) Pack(*polygons, *heights, build, x, z, tile);
    return tile;
}

}  // namespace tessera::detail
