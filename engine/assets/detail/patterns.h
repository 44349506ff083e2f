#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"

namespace tessera::detail {

/// A random number in [0, 1) that depends only on the place and the seed.
float Speckle(Int2 place, std::uint64_t seed);
/// The colour that a number from 0 to 1 falls on.
Color PickColor(std::span<const Color> colors, float fraction);

/// A random pattern with features about `cell` large that repeats every `size` pixels.
struct Pattern {
    Int2 size;
    Int2 cell;
    std::uint64_t seed = 0;

    /// Varies smoothly from 0 to 1.
    float Cloud(Int2 pixel) const;
    /// Each names the piece that the pixel lies in.
    Int2 Cobble(Int2 pixel) const;
    Int2 Brick(Int2 pixel, int stagger) const;
    /// A piece's own random number, the same in every repetition.
    float Lot(Int2 piece) const;

private:
    Int2 cellCount() const { return glm::max((size + cell / 2) / cell, 1); }
    Vec2 InCells(Int2 pixel) const { return (Vec2(pixel) + 0.5f) * Vec2(cellCount()) / Vec2(size); }
    Int2 Wrapped(Int2 piece) const { return (piece % cellCount() + cellCount()) % cellCount(); }
};

}  // namespace tessera::detail
