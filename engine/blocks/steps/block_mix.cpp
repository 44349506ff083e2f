/*
 * Turns the block words of a step into blocks, and spreads weighted names over cells without
 * storing the choices. `ParseBlock` resolves a word piece by piece and may add reshaped kinds to
 * the grid as it goes. `WeightedNames` parses its text once; `Pick` then derives its roll from
 * `HashOf`, so the result does not depend on the order in which cells are built.
 */
#include "engine/blocks/steps/block_mix.h"

#include "engine/base/strings.h"
#include "engine/math/random.h"

namespace tessera {
namespace {

/// In the order of `Side`.
constexpr std::array<std::string_view, 4> kFacingWords = {"+z", "+x", "-z", "-x"};

float ParsePositive(std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    if (!number || *number <= 0) throw Error("expected a number above 0, found \"{}\"", text);
    return *number;
}

/// The patch that a cell belongs to: squares of that size with frayed edges.
Coord PatchOf(Coord cell, float size, int seed) {
    // `seed + 1` gives the fray other numbers than the roll in `Pick`. At size 4, x = 9 lies at
    // 2.25; a fray of -0.3 makes it 1.95, so the cell joins patch 1 instead of 2.
    Rng fray(HashOf(cell, seed + 1));
    return CellAt(Vec3(cell) / size + fray.InSphere() * 0.35f);
}

Block Reshaped(BlockGrid& grid, std::string_view name, Block block, BlockShape shape) {
    const std::string shapedName = fmt::format("{}:{}", name, EnumName(shape));
    if (!grid.Find(shapedName)) {
        BlockKind kind = grid.kinds()[block.kind];
        if (kind.shape == BlockShape::Empty || shape == BlockShape::Boxes) {
            throw Error("\"{}\" cannot take the shape {}", name, EnumName(shape));
        }
        // Must come before the shape changes, since a pass left unset follows the shape: a cutout
        // plant made into a cube would otherwise turn opaque.
        kind.pass = kind.drawPass();
        kind.shape = shape;
        grid.Define(shapedName, kind);
    }
    // Only the kind changes, so a facing or flip given earlier in the word survives.
    block.kind = grid.Find(shapedName)->kind;
    return block;
}

}  // namespace

uint64_t HashOf(Coord cell, int seed) {
    uint64_t hash = static_cast<uint32_t>(seed);
    // Each axis is stirred in before the next, so the order of the coordinates matters. The
    // unsigned casts keep a negative one from filling the upper 32 bits with its sign.
    for (int axis = 0; axis < 3; ++axis) hash = Rng(hash ^ static_cast<uint32_t>(cell[axis])).Next();
    return hash;
}

WeightedNames::WeightedNames(std::string_view text) {
    float total = 0;
    for (std::string_view word : Split(text, ' ')) {
        if (word.empty()) continue;
        if (word.front() == '~') {
            patch_ = ParsePositive(word.substr(1));
            continue;
        }
        const size_t star = word.find('*');
        total += star == word.npos ? 1 : ParsePositive(word.substr(star + 1));
        names_.emplace_back(word.substr(0, star));
        runningWeights_.push_back(total);
    }
    if (names_.empty()) throw Error("expected a name, found \"{}\"", text);
}

size_t WeightedNames::Pick(Coord cell, int seed) const {
    if (names_.size() == 1) return 0;
    const Coord place = patch_ > 0 ? PatchOf(cell, patch_, seed) : cell;
    const float roll = Rng(HashOf(place, seed)).Range(0.0f, runningWeights_.back());
    // The first running weight not below the roll wins: "stone*3 moss" has 3 and 4, so a roll of
    // 2.5 gives index 0 and 3.5 gives 1.
    const auto index = static_cast<size_t>(std::ranges::lower_bound(runningWeights_, roll) - runningWeights_.begin());
    return std::min(index, names_.size() - 1);
}

Block ParseBlock(BlockGrid& grid, std::string_view word) {
    const std::vector<std::string_view> pieces = Split(word, ':');
    const std::string_view name = word.substr(0, word.find(':'));
    const std::optional<Block> found = grid.Find(name);
    if (!found) throw Error("unknown block \"{}\"", name);
    Block block = *found;
    for (size_t i = 1; i < pieces.size(); ++i) {
        if (const auto facing = std::ranges::find(kFacingWords, pieces[i]); facing != kFacingWords.end()) {
            block = block.Facing(static_cast<Side>(facing - kFacingWords.begin()));
        } else if (pieces[i] == "flip") {
            block.upsideDown = 1;
        } else if (const auto shape = EnumFromName<BlockShape>(pieces[i])) {
            block = Reshaped(grid, name, block, *shape);
        } else {
            throw Error("in \"{}\": \"{}\" is no shape, facing or \"flip\"", word, pieces[i]);
        }
    }
    return block;
}

}  // namespace tessera
