#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/blocks/block_kind.h"
#include "engine/blocks/cell.h"

namespace tessera {

/// What stands in one cell: a kind of the grid (0 is air), and how it is turned.
struct Block {
    static constexpr size_t kMaxKinds = 1 << 12;

    uint16_t kind : 12 = 0;
    uint16_t hasFacing : 1 = 0;
    uint16_t turns : 2 = 0;
    uint16_t upsideDown : 1 = 0;

    bool isAir() const { return kind == 0; }
    Side facing() const { return static_cast<Side>(turns); }

    Block Facing(Side side) const {
        Block turned = *this;
        turned.hasFacing = 1;
        turned.turns = static_cast<uint16_t>(side) & 3;
        return turned;
    }
};

/// The blocks of a world and the kinds that they are of. Everything outside its box is air.
class BlockGrid {
public:
    explicit BlockGrid(const CellBox& box = {});

    /// Adds a kind, or replaces the one of the same name.
    void Define(const std::string& name, const BlockKind& kind);
    std::optional<Block> Find(std::string_view name) const;
    const std::vector<BlockKind>& kinds() const { return kinds_; }
    const std::string& NameAt(Coord cell) const { return names_[At(cell).kind]; }

    const CellBox& box() const { return blocks_.box(); }
    Block At(Coord cell) const { return blocks_.Get(cell); }
    const BlockKind& KindAt(Coord cell) const { return kinds_[At(cell).kind]; }
    /// Does nothing outside the box.
    void Set(Coord cell, Block block);

    /// No block of the column stands at this height or above it.
    int CeilingAt(int x, int z) const { return ceilings_.Get({x, 0, z}, box().low.y); }
    /// The same for the column and its four neighbours.
    int CeilingAround(int x, int z) const;
    /// The height of the cell that rests on the column's highest solid cube or liquid; foliage does not count.
    int GroundAt(int x, int z) const;

private:
    std::vector<BlockKind> kinds_;
    std::vector<std::string> names_;
    CellArray<Block> blocks_;
    CellArray<int> ceilings_;
};

}  // namespace tessera
