#pragma once

#include <vector>

#include "engine/blocks/block_grid.h"

namespace tessera::detail {

/// Parts of blocks are measured in texture pixels.
inline constexpr int kPixelsPerBlock = 16;

/// A box in pixels from its cell's low corner. One without thickness is a sheet, seen from both sides.
struct BlockPart {
    Int3 low{0};
    Int3 high{kPixelsPerBlock};
};

/// Replaces `parts` with the boxes that the block in a cell is drawn as. Plants have none.
void ListDrawnParts(const BlockGrid& grid, Coord cell, std::vector<BlockPart>& parts);

/// Replaces `parts` with the boxes that the block in a cell collides as: plainer ones, and never sheets.
void ListSolidParts(const BlockGrid& grid, Coord cell, std::vector<BlockPart>& parts);

}  // namespace tessera::detail
