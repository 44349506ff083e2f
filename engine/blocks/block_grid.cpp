/*
 * Stores the blocks of a box along with their named kinds, and keeps a ceiling for each column so
 * that searches from above can skip the empty cells over it.
 */
#include "engine/blocks/block_grid.h"

#include <algorithm>

#include "engine/base/error.h"

namespace tessera {

BlockGrid::BlockGrid(const CellBox& box)
    : blocks_(box), ceilings_({{box.low.x, 0, box.low.z}, {box.high.x, 0, box.high.z}}, box.low.y) {
    BlockKind air;
    air.shape = BlockShape::Empty;
    air.surface.clear();
    // Defined before any other kind, so air has index 0.
    Define("air", air);
}

void BlockGrid::Define(const std::string& name, const BlockKind& kind) {
    if (const auto known = Find(name)) {
        if (known->isAir()) throw Error("\"air\" cannot be redefined");
        // The index stays the same, so blocks already placed take on the new definition.
        kinds_[known->kind] = kind;
        return;
    }
    if (kinds_.size() == Block::kMaxKinds) throw Error("too many kinds of block");
    names_.push_back(name);
    kinds_.push_back(kind);
}

std::optional<Block> BlockGrid::Find(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) return std::nullopt;
    Block block;
    block.kind = static_cast<uint16_t>(found - names_.begin()) & (Block::kMaxKinds - 1);
    return block;
}

void BlockGrid::Set(Coord cell, Block block) {
    if (!box().Contains(cell)) return;
    blocks_[cell] = block;
    int& ceiling = ceilings_[{cell.x, 0, cell.z}];
    // Ceilings only rise: a block at y = 5 makes it 6, and replacing that block with air leaves it
    // at 6. Treat it as an upper bound.
    if (!block.isAir()) ceiling = std::max(ceiling, cell.y + 1);
}

int BlockGrid::CeilingAround(int x, int z) const {
    return std::max(
        {CeilingAt(x, z), CeilingAt(x - 1, z), CeilingAt(x + 1, z), CeilingAt(x, z - 1), CeilingAt(x, z + 1)});
}

int BlockGrid::GroundAt(int x, int z) const {
    // Starts at the ceiling and stops just above the highest ground block, or at the box's floor
    // if there is none.
    int y = CeilingAt(x, z);
    while (y > box().low.y && !KindAt({x, y - 1, z}).isGround()) --y;
    return y;
}

}  // namespace tessera
