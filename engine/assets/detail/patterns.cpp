/*
 * Computes patterns from a pixel's place and a seed alone, so nothing is kept between calls.
 * `Cobble` and `Brick` tell which piece a pixel lies in, and `Lot` gives that piece its number.
 * `Cloud` blends the numbers of four neighbouring cells instead. Cells are wrapped before they are
 * hashed, so one that lies a whole grid further on draws the same number.
 */
#include "engine/assets/detail/patterns.h"

#include "engine/math/random.h"

namespace tessera::detail {
namespace {

/// Blending draws random numbers toward their mean; this spreads them out again.
constexpr float kCloudContrast = 1.5f;
/// How far, in cells, a stone's middle may stray.
constexpr float kCobbleJitter = 0.75f;

}  // namespace

float Speckle(Int2 place, std::uint64_t seed) {
    // The casts to 32 bits keep a negative y from spreading its sign over the half that holds x.
    const std::uint64_t packed =
        std::uint64_t{static_cast<std::uint32_t>(place.x)} << 32 | static_cast<std::uint32_t>(place.y);
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    return static_cast<float>(Rng(Rng(packed).Next() ^ seed).Next() >> 40) / (1 << 24);
}

Color PickColor(std::span<const Color> colors, float fraction) {
    // With 3 colours, a fraction of 1 gives index 3, which is clamped to 2. `colors` must not be
    // empty.
    return colors[Clamp(ToInt(fraction * Size(colors)), 0, Size(colors) - 1)];
}

float Pattern::Cloud(Int2 pixel) const {
    const Vec2 place = InCells(pixel);
    const Int2 corner = glm::floor(place);
    const Vec2 t = glm::fract(place);
    const float upper = Lerp(Lot(corner), Lot(corner + Int2(1, 0)), t.x);
    const float lower = Lerp(Lot(corner + Int2(0, 1)), Lot(corner + 1), t.x);
    return Clamp01(0.5f + (Lerp(upper, lower, t.y) - 0.5f) * kCloudContrast);
}

Int2 Pattern::Cobble(Int2 pixel) const {
    const Vec2 place = InCells(pixel);
    Int2 nearest;
    float nearestDistance = kInfinity;
    for (int i = 0; i < 9; ++i) {
        // A middle strays up to 0.375 from the centre of its cell, so a stone next door may be
        // nearer than the pixel's own.
        const Int2 stone = Int2(glm::floor(place)) + Int2(i % 3 - 1, i / 3 - 1);
        const Vec2 stray{Speckle(Wrapped(stone), seed + 1) - 0.5f, Speckle(Wrapped(stone), seed + 2) - 0.5f};
        const float distance = Distance(place, Vec2(stone) + 0.5f + stray * kCobbleJitter);
        if (distance < nearestDistance) {
            nearest = stone;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Int2 Pattern::Brick(Int2 pixel, int stagger) const {
    const int row = FloorToInt(static_cast<float>(pixel.y) / cell.y);
    // With cells 8 wide and a stagger of 4, pixel 6 lies in column 0 of row 0, but in column 1 of
    // row 1.
    return {FloorToInt((pixel.x + static_cast<float>(row) * stagger) / cell.x), row};
}

float Pattern::Lot(Int2 piece) const {
    return Speckle(Wrapped(piece), seed);
}

}  // namespace tessera::detail
