#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/blocks/block_grid.h"

namespace tessera {

/// Names with weights, written "stone*3 moss". A word such as "~4" makes patches of about that size.
class WeightedNames {
public:
    explicit WeightedNames(std::string_view text);

    const std::vector<std::string>& names() const { return names_; }
    /// The index of the name that falls to a cell; always the same for one cell and seed.
    size_t Pick(Coord cell, int seed) const;

private:
    std::vector<std::string> names_;
    std::vector<float> runningWeights_;
    float patch_ = 0;
};

/// The blocks that a step builds with.
struct BlockMix {
    WeightedNames choice;
    std::vector<Block> blocks;  ///< One for each name.
};

/// The block that a word such as "planks:stair:+x:flip" means. A kind in another shape is added to the grid.
Block ParseBlock(BlockGrid& grid, std::string_view word);

/// A well-stirred number for a cell.
uint64_t HashOf(Coord cell, int seed);

}  // namespace tessera
