#pragma once

#include <cstdint>

#include "engine/blocks/cell.h"
#include "engine/math/shapes.h"

namespace tessera {

/// Where a camera can see into a world, for telling when its blocks hide the sky. An open cell is one that a camera
/// sees into: neither an opaque cube nor part of a sealed hollow. The world is cut into bricks of 4 x 4 x 4 cells, and
/// a brick is open if any of its cells is, or if it reaches past the world, where there are no blocks.
class SightBricks {
public:
    static constexpr int kSize = 4;

    SightBricks() = default;
    /// Not 0 for an open cell.
    explicit SightBricks(CellArray<std::uint8_t> openCells);

    /// The world's cells, in its own space, one unit to a block.
    Bounds bounds() const;
    /// In bricks; the first starts at the world's first cell.
    const CellBox& bricks() const { return openBricks_.box(); }
    Coord BrickOf(Coord cell) const;
    /// In the world's own space.
    Bounds BoundsOf(Coord brick) const;
    /// For a brick in `bricks()`: its index in a flat array with one entry for each brick.
    int NumberOf(Coord brick) const;

    /// False out of the world.
    bool IsOpenCell(Coord cell) const { return openCells_.Get(cell) != 0; }
    /// False out of the bricks.
    bool IsOpenBrick(Coord brick) const { return openBricks_.Get(brick) != 0; }

private:
    CellArray<std::uint8_t> openCells_;
    CellArray<std::uint8_t> openBricks_;
};

}  // namespace tessera
