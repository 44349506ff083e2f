#pragma once

#include <optional>

#include "engine/blocks/steps/block_mix.h"
#include "engine/blocks/steps/build_step.h"

namespace tessera {

/// A place written [x, y, z], or [x, z] for "on the ground there".
struct Spot {
    Int2 column{0};
    std::optional<int> height;
};
TESSERA_CODEC(Spot);

/// How a structure is put down: mirrored along its x, then turned clockwise, then moved.
struct StampPose {
    Coord origin{0};
    int quarters = 0;
    bool mirrored = false;
};

/// The grid as a step sees it: in the coordinates of the structure that the step belongs to.
class BuildingSite {
public:
    BuildingSite(BlockGrid& grid, int seed) : grid_(grid), seed_(seed) {}

    void Run(const BuildSteps& steps) const;
    /// The site of a structure placed on this one, with some of its blocks exchanged for others.
    BuildingSite Inner(const StampPose& pose, const Named<std::string>& swaps = {}) const;

    /// Raises an error for an unknown block. `suffix` is added to each name: ":slab".
    BlockMix Mix(std::string_view text, std::string_view suffix = {});

    /// Does nothing outside the world, or where the step may not replace what is there.
    void Put(Coord cell, const BlockMix& mix, std::optional<Side> facing = {});
    void Fill(const CellBox& box, const BlockMix& mix);
    void Clear(const CellBox& box) { Fill(box, Mix("air")); }

    /// The whole world.
    CellBox box() const;
    bool Holds(Coord cell, const BlockMix& anyOf) const;
    const BlockKind& KindAt(Coord cell) const { return grid_.KindAt(ToGrid(cell)); }
    /// The height of the cell that rests on the ground.
    int GroundAt(Int2 column) const;
    Coord CellOf(const Spot& spot) const;

    /// Smooth, from -1 to 1, with bumps about `size` apart. It differs from one stamp of a structure to the next.
    float Noise(Coord cell, float size) const;
    float Noise(Int2 column, float size) const;
    uint64_t Hash(Coord cell) const { return HashOf(ToGrid(cell), seed_); }
    size_t Pick(const WeightedNames& choice, Coord cell) const { return choice.Pick(ToGrid(cell), seed_); }

private:
    Coord ToGrid(Coord cell) const { return origin_ + right_ * cell.x + kCellAbove * cell.y + forward_ * cell.z; }
    Coord FromGrid(Coord cell) const;
    Side ToGrid(Side side) const;
    std::string Swapped(std::string word) const;

    BlockGrid& grid_;
    int seed_;
    int depth_ = 0;
    Coord origin_{0};
    Coord right_{1, 0, 0};
    Coord forward_{0, 0, 1};
    std::vector<Named<std::string>> swaps_;  ///< The innermost structure's come first.
    std::optional<BlockMix> replacing_;
};

}  // namespace tessera
