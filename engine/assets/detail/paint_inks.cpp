/*
 * Decides the colour a paint step gives to each pixel. `InkOf` handles the inks that work on the
 * existing colour or on the canvas, and leaves the others to `SourceOf`, whose colour is laid over
 * what is there. The returned functions are called after their makers have returned, so they hold
 * copies of what they need instead of references to the step or palette.
 */
#include "engine/assets/detail/paint_step.h"
#include "engine/assets/detail/patterns.h"
#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

constexpr Int2 kBrickSize{8, 4};
constexpr Int2 kBlotSize{4, 4};

/// A colour for each pixel, to be laid over what is there.
using Source = std::function<Color(Int2 pixel)>;

Source Gradient(std::vector<Color> colors, PaintStep::Toward toward, Vec2 size) {
    return [=](Int2 pixel) {
        // Dividing by size - 1 puts the last pixel exactly on the last colour; the lower limit of
        // 1 avoids dividing by zero for a single pixel.
        const Vec2 along = Vec2(pixel) / glm::max(size - 1.0f, 1.0f);
        float t = toward == PaintStep::Toward::Right ? along.x : along.y;
        if (toward == PaintStep::Toward::Edge) t = Length((Vec2(pixel) + 0.5f) / size * 2.0f - 1.0f);
        // With 3 colours and t = 0.25, place is 0.5: halfway from the first to the second. At t =
        // 1 the next stop would be past the end, hence the `min` below.
        const float place = Clamp01(t) * (Size(colors) - 1);
        const int stop = ToInt(place);
        return Lerp(colors[stop], colors[std::min(stop + 1, Size(colors) - 1)], place - stop);
    };
}

/// Bricks or stones: `pieceAt` tells them apart, and the joints run along each one's lower and right edge.
Source Pieces(const PaintStep& step, const Palette& palette, Pattern pattern, std::function<Int2(Int2)> pieceAt) {
    // A checked step has only one ink, so one of the two strings is empty.
    const std::vector<Color> colors = palette.FindAll(step.bricks + step.cobbles);
    const auto mortar = step.mortar.empty() ? std::nullopt : std::optional(palette.Find(step.mortar));
    return [=, bevel = step.bevel](Int2 pixel) {
        const Int2 piece = pieceAt(pixel);
        const auto endsAfter = [&](int pixels) {
            return pieceAt(pixel + Int2(pixels, 0)) != piece || pieceAt(pixel + Int2(0, pixels)) != piece;
        };
        if (mortar && endsAfter(1)) return *mortar;
        // With mortar, the dark edge lies one pixel further in, beside the joint. Halfway down a
        // piece over columns 0 to 7, column 0 is light, 6 dark and 7 mortar; without mortar, 7 is
        // dark.
        const float light = endsAfter(-1) ? 1 : endsAfter(mortar ? 2 : 1) ? -1 : 0;
        return Shaded(PickColor(colors, pattern.Lot(piece)), 1 + bevel * light);
    };
}

// Takes the nearest pixel, measured from pixel centres. A picture 2 wide stretched to 8 gives
// pixel 3 the column 0 (0.875) and pixel 4 the column 1 (1.125).
Source Stamp(Shared<Texture> picture, Vec2 size) {
    return [=](Int2 pixel) {
        const Int2 from = (Vec2(pixel) + 0.5f) * Vec2(picture->size()) / size;
        return picture->Pixel(from.x, from.y);
    };
}

Shared<Texture> FromRows(const std::vector<std::string>& rows, const Palette& palette) {
    const Int2 size = MeasureRows(rows);
    const Shared<Texture> picture = Texture::Create(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        AtPlace(fmt::format("rows[{}]", y), [&] {
            for (int x = 0; x < size.x; ++x) {
                // Blank characters set nothing. Unlike in a profile, rows count downward here, so
                // the first is y = 0.
                if (!IsBlank(rows[y][x])) picture->SetPixel(x, y, palette.Find(rows[y].substr(x, 1)));
            }
        });
    }
    return picture;
}

Source SourceOf(const PaintStep& step, Vec2 size, const Palette& palette, std::uint64_t seed) {
    const Pattern pattern{glm::max(Int2(size), 1), step.cell.value_or(step.bricks.empty() ? kBlotSize : kBrickSize),
                          seed};
    if (!step.fill.empty()) return [color = palette.Find(step.fill)](Int2) { return color; };
    if (!step.noise.empty()) {
        // The whole-number division gives all pixels of a cell the same speckle: with a cell 2
        // wide, pixels 0 and 1 share one.
        return [colors = palette.FindAll(step.noise), cell = step.cell.value_or(Int2(1)), seed](Int2 pixel) {
            return PickColor(colors, Speckle(pixel / cell, seed));
        };
    }
    if (!step.clouds.empty()) {
        return [colors = palette.FindAll(step.clouds), pattern](Int2 p) { return PickColor(colors, pattern.Cloud(p)); };
    }
    if (!step.gradient.empty()) return Gradient(palette.FindAll(step.gradient), step.toward, size);
    if (!step.bricks.empty()) {
        const int stagger = step.stagger.value_or(pattern.cell.x / 2);
        return Pieces(step, palette, pattern, [=](Int2 pixel) { return pattern.Brick(pixel, stagger); });
    }
    if (!step.cobbles.empty()) return Pieces(step, palette, pattern, [=](Int2 pixel) { return pattern.Cobble(pixel); });
    if (!step.rows.empty()) return Stamp(FromRows(step.rows, palette), size);
    if (step.stamp) return Stamp(step.stamp, size);
    // Reached by a step that has only a bevel: the ink adds nothing, and the shading comes later
    // in `PaintOnce`.
    return [](Int2) { return kTransparent; };
}

// Copies the canvas, because pixels are painted while the ink is in use; reading the live canvas
// would let the halo spread from its own fresh pixels. The colour goes beneath the existing one,
// so opaque pixels keep theirs. A halo of alpha 1 beside a pixel of alpha 0.5 gets 0.5.
Ink Halo(Color color, const Texture& canvas, Int2 corner) {
    return [color, before = canvas, corner](Int2 pixel, Color under) {
        const Int2 at = pixel + corner;
        const float beside = std::max({before.Pixel(at.x - 1, at.y).a, before.Pixel(at.x + 1, at.y).a,
                                       before.Pixel(at.x, at.y - 1).a, before.Pixel(at.x, at.y + 1).a});
        return Over(under, color.WithAlpha(color.a * beside));
    };
}

}  // namespace

Ink InkOf(const PaintStep& step, const Rect& bounds, const Texture& canvas, const Palette& palette,
          std::uint64_t seed) {
    if (step.erase) return [](Int2, Color) { return kTransparent; };
    if (step.shade) return [shade = *step.shade](Int2, Color under) { return Shaded(under, shade); };
    if (step.grain) {
        return [grain = *step.grain, cell = step.cell.value_or(Int2(1)), seed](Int2 pixel, Color under) {
            // With a grain of 0.2, a speckle of 0 darkens to 0.8 and one of 0.5 changes nothing.
            return Shaded(under, 1 + grain * (2 * Speckle(pixel / cell, seed) - 1));
        };
    }
    if (!step.halo.empty()) return Halo(palette.Find(step.halo), canvas, glm::floor(bounds.min()));
    // Sources divide by the size, so it is kept at 1 or more even for a flat shape.
    return [source = SourceOf(step, glm::max(bounds.size(), 1.0f), palette, seed)](Int2 pixel, Color under) {
        return Over(source(pixel), under);
    };
}

}  // namespace tessera::detail
