#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/mesh/geometry.h"

namespace tessera::detail {

/// With three cells to a block, the middle cell of a one-block door is left when the walls have taken their margin.
constexpr int kNavCellsPerUnit = 3;
constexpr int kNavTileUnits = 16;
constexpr int kNavTileCells = kNavTileUnits * kNavCellsPerUnit;
constexpr float kNavCellSize = 1.0f / kNavCellsPerUnit;
constexpr float kNavCellHeight = 1.0f / 16;

/// The flag of a polygon that may be walked on. A closed barrier takes it away.
constexpr uint16_t kNavOpen = 1;

/// The area number that tells a barrier's polygons from their neighbours.
uint8_t NavBarrierArea(size_t barrier);
/// The box around the floor that a barrier closes.
Bounds NavBarrierReach(const Bounds& barrier, const NavBuild& build);

/// The exact heights of the floors over each cell of a tile. Polygons only slope roughly across block steps.
struct NavFloors {
    /// Where each cell's floors begin in `heights`, row by row, and where the last one's end.
    std::vector<uint32_t> starts;
    std::vector<float> heights;

    /// The floor of a cell that lies nearest to `height`.
    std::optional<float> Nearest(int x, int z, float height) const;
};

/// One square of a navigation mesh.
struct NavTile {
    struct Free {
        void operator()(unsigned char* data) const;
    };

    /// The polygons in Detour's form; null where nothing can be walked on.
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
    NavFloors floors;
};

/// Makes the tile in column `x` and row `z` of the grid that covers `extent`. It touches nothing shared, so tiles can
/// be made side by side.
NavTile BuildNavTile(const NavGeometry& geometry, const NavBuild& build, const Bounds& extent, int x, int z);

}  // namespace tessera::detail
