/*
 * Turns the scene's geometry into a Detour mesh and keeps track of which polygons connect. The
 * constructor measures the geometry, builds tiles in parallel, adds them to the mesh one by one
 * and then looks up the polygons of each barrier. Opening or closing a barrier changes only
 * polygon flags, after which a flood fill along the links numbers the islands afresh.
 */
#include "engine/navigation/mesh/graph.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/parallel.h"

namespace tessera::detail {
namespace {

constexpr int kMaxTiles = 64 * 64;
constexpr int kSearchNodes = 16384;
/// Beyond these, Recast's small integers overflow.
constexpr float kMaxHeight = 500;
constexpr float kMaxBodySize = 15;

void Check(const NavBuild& build) {
    for (const float size : {build.clearance, build.headroom, build.stepHeight}) {
        // Put as what is allowed, so that NaN, which fails both comparisons, is refused too.
        if (size >= 0 && size <= kMaxBodySize) continue;
        throw Error("clearance, headroom and stepHeight must lie between 0 and {}", kMaxBodySize);
    }
}

/// It starts on whole numbers, so that cells line up with blocks.
Bounds ExtentOf(const NavGeometry& geometry) {
    Bounds extent;
    // Obstacles and barriers are left out, so a scene of nothing else counts as empty and throws.
    for (const Bounds& box : geometry.boxes) extent.Include(box);
    for (const NavShape& shape : geometry.shapes) extent.Include(shape.bounds);
    if (extent.empty()) throw Error("the scene holds nothing to walk on");

    const Vec3 size = extent.size() / Vec3(kNavTileUnits, 1, kNavTileUnits) + Vec3(1, 0, 1);
    if (!(size.x * size.z <= kMaxTiles && size.y <= kMaxHeight)) throw Error("the scene is too large to navigate");
    return {glm::floor(extent.min), glm::ceil(extent.max) + kUp};
}

std::vector<NavTile> BuildTiles(const NavGeometry& geometry, const NavBuild& build, const Bounds& extent, Int2 count) {
    const int total = count.x * count.y;
    std::vector<NavTile> tiles(static_cast<size_t>(total));
    // Row by row, as `FloorAt` looks them up: with 5 columns, tile 7 is column 2 of row 1. Each
    // job writes only its own slot.
    RunInParallel(total, [&](int i) { tiles[i] = BuildNavTile(geometry, build, extent, i % count.x, i / count.x); });
    return tiles;
}

int PolygonCount(const NavTile& tile) {
    return tile.data ? reinterpret_cast<const dtMeshHeader*>(tile.data.get())->polyCount : 0;
}

template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit visit) {
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        const int count = tile->header ? tile->header->polyCount : 0;
        for (int p = 0; p < count; ++p) visit(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
    }
}

// The reference must come from this mesh, as the lookup does not check it. Links ignore flags, so
// closed polygons are visited too.
template <class Visit>
void ForEachNeighbour(const dtNavMesh& mesh, dtPolyRef ref, Visit visit) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(ref, &tile, &polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        visit(tile->links[link].ref);
    }
}

}  // namespace

NavGraph::NavGraph(const NavGeometry& geometry, const NavBuild& build)
    : extent_(ExtentOf(geometry)), stepHeight_(build.stepHeight) {
    Check(build);
    const Vec3 tiles = glm::max(glm::ceil(extent_.size() / Vec3(kNavTileUnits)), 1.0f);
    tileCount_ = {tiles.x, tiles.z};
    AddTiles(BuildTiles(geometry, build, extent_, tileCount_));
    query_.init(&mesh_, kSearchNodes);
    filter_.setIncludeFlags(kNavOpen);

    // This must come before the barriers close: `PolygonsIn` searches through `filter_`, which
    // passes over closed polygons.
    for (size_t i = 0; i < geometry.barriers.size(); ++i) {
        barriers_.push_back(PolygonsIn(NavBarrierReach(geometry.barriers[i], build), NavBarrierArea(i)));
    }
    // Without barriers, `SetBarriers` finds two empty lists equal and returns at once, so the
    // numbering has to happen here.
    NumberIslands();
    SetBarriers(std::vector<bool>(barriers_.size(), true));
}

void NavGraph::AddTiles(std::vector<NavTile> tiles) {
    dtNavMeshParams params{{extent_.min.x, extent_.min.y, extent_.min.z}, kNavTileUnits, kNavTileUnits};
    params.maxTiles = static_cast<int>(tiles.size());
    params.maxPolys = std::max(1, PolygonCount(*std::ranges::max_element(tiles, {}, PolygonCount)));
    // Tile, polygon and salt share one reference. If it has 32 bits, 4096 tiles take 12 and the
    // salt needs 10, which leaves 10, or 1024 polygons a tile.
    if (dtStatusFailed(mesh_.init(&params))) throw Error("the scene is too intricate to navigate");

    firstPolygons_.resize(tiles.size());
    for (NavTile& tile : tiles) {
        // Even a tile without polygons gets its entry, or the floors of later tiles would move out
        // of place.
        floors_.push_back(std::move(tile.floors));
        dtTileRef added = 0;
        if (tile.data) mesh_.addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, &added);
        if (!added) continue;
        // Indexed by Detour's own slot. If tiles of 5 and 3 polygons are added, they begin at 0
        // and 5, and polygon 2 of the second is entry 7.
        firstPolygons_[mesh_.decodePolyIdTile(added)] = islands_.size();
        islands_.resize(islands_.size() + static_cast<size_t>(PolygonCount(tile)));
        // Only a tile that was added gives up its data, and only after `PolygonCount` has read it.
        [[maybe_unused]] const auto* ownedByTheMesh = tile.data.release();
    }
}

std::vector<dtPolyRef> NavGraph::PolygonsIn(const Bounds& box, uint8_t area) const {
    std::vector<dtPolyRef> polygons(kMaxRoutePolygons);
    const Vec3 center = box.center();
    const Vec3 half = box.size() * 0.5f;
    int count = 0;
    query_.queryPolygons(&center.x, &half.x, &filter_, polygons.data(), &count, kMaxRoutePolygons);
    polygons.resize(static_cast<size_t>(count));
    std::erase_if(polygons, [&](dtPolyRef polygon) {
        unsigned char found = 0;
        mesh_.getPolyArea(polygon, &found);
        return found != area;
    });
    return polygons;
}

void NavGraph::SetBarriers(const std::vector<bool>& closed) {
    // An unchanged list keeps the revision, so walkers stay current.
    if (closed == closed_) return;
    closed_ = closed;
    for (size_t i = 0; i < barriers_.size(); ++i) {
        for (const dtPolyRef polygon : barriers_[i]) mesh_.setPolyFlags(polygon, closed[i] ? 0 : kNavOpen);
    }
    NumberIslands();
    ++revision_;
}

size_t NavGraph::IndexOf(dtPolyRef polygon) const {
    return firstPolygons_[mesh_.decodePolyIdTile(polygon)] + mesh_.decodePolyIdPoly(polygon);
}

void NavGraph::NumberIslands() {
    std::ranges::fill(islands_, kAnyIsland);
    int island = 0;
    std::vector<dtPolyRef> pending;
    const auto claim = [&](dtPolyRef polygon) {
        // Closed polygons keep `kAnyIsland` and stop the fill. Marking a polygon as it is pushed
        // keeps it from being pushed twice.
        if (IslandOf(polygon) != kAnyIsland || !IsOpen(polygon)) return;
        islands_[IndexOf(polygon)] = island;
        pending.push_back(polygon);
    };
    ForEachPolygon(mesh_, [&](dtPolyRef first) {
        // Counts up even if nothing is claimed, so numbers have gaps: if the first polygon also
        // claims the second, the third starts at 3. Only equality matters.
        ++island;
        claim(first);
        while (!pending.empty()) {
            const dtPolyRef polygon = pending.back();
            pending.pop_back();
            ForEachNeighbour(mesh_, polygon, claim);
        }
    });
}

}  // namespace tessera::detail
