#pragma once

#include <optional>

#include "engine/blocks/block_grid.h"
#include "engine/blocks/world_view.h"

namespace tessera::detail {

/// Knows which faces of a grid a camera can ever see.
class BlockSight {
public:
    BlockSight(const BlockGrid& grid, const WorldView& view);

    /// False for cubes, sealed hollows and the space beside and under a world whose rim is hidden.
    bool IsOpen(Coord cell) const { return open_.Get(cell, view_.rim || cell.y > open_.box().high.y); }
    /// Whether the camera comes near enough to tell smooth light from flat.
    bool IsNear(Coord cell) const;
    /// Not 0 for each cell of the world that a camera can see into.
    CellArray<uint8_t> TakeOpenCells() && { return std::move(open_); }

private:
    WorldView view_;
    std::optional<CellBox> area_;
    CellArray<uint8_t> open_;
};

}  // namespace tessera::detail
