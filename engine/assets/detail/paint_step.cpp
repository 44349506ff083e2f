/*
 * Reads, checks and carries out the steps of a texture's recipe. `Paint` works out the shape once,
 * then makes an ink for each repeat and lets `PaintOnce` go over the pixels. There the ink's
 * colour is shaded by the bevel and mixed into the canvas according to how far the shape covers
 * the pixel.
 */
#include "engine/assets/detail/paint_step.h"

#include "engine/assets/detail/patterns.h"
#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

constexpr int kMostRepeats = 1024;

float Coverage(const PaintStep& step, float distance, bool soft) {
    // A soft edge fades over one pixel: a distance of 0.25 gives 0.25. Crisp edges are all or
    // nothing.
    const auto inside = [soft](float d) { return soft ? Clamp01(0.5f - d) : static_cast<float>(d <= 0); };
    // Taking away the same shape shrunk by the outline leaves a ring. With an outline of 1 and
    // crisp edges, -0.5 gives 1 - 0 and -1.5 gives 1 - 1.
    return inside(distance) - (step.outline > 0 ? inside(distance + step.outline) : 0);
}

float BevelBrightness(const PaintStep& step, const PaintShape& shape, Vec2 point, bool soft) {
    // Bricks and cobbles apply the bevel to each piece in their ink; doing it here too would shade
    // them twice.
    if (step.bevel == 0 || step.hasPieces()) return 1;
    const auto outside = [&](float direction) {
        const float reach = direction * step.width;
        const float distance = std::max(shape.distance(point + Vec2(reach, 0)), shape.distance(point + Vec2(0, reach)));
        return soft ? Clamp01(0.5f + distance) : static_cast<float>(distance > 0);
    };
    // Brighter where a step left or up leaves the shape, darker where one right or down does. A
    // bevel of 0.25 gives 1.25 or 0.75, and 1 where both happen.
    return 1 + step.bevel * (outside(-1) - outside(1));
}

/// Blends by how much of each colour is there, so that a clear one lends no tint.
Color Mix(Color from, Color to, float t) {
    // Painting opaque red at t = 0.5 on a clear pixel gives alpha 0.5 and weight 1 * 0.5 / 0.5 =
    // 1, so the red stays pure. The test on alpha avoids dividing by zero.
    const float alpha = Lerp(from.a, to.a, t);
    return alpha > 0 ? Lerp(from, to, to.a * t / alpha).WithAlpha(alpha) : kTransparent;
}

void PaintOnce(Texture& canvas, const PaintStep& step, const PaintShape& shape, const Ink& ink, Int2 offset,
               std::uint64_t seed) {
    const Int2 corner = Int2(glm::floor(shape.bounds.min())) + offset;
    const Int2 end = glm::min(Int2(glm::ceil(shape.bounds.max())) + offset, canvas.size());
    // Noise is thinned out by whole cells, other inks by single pixels.
    const Int2 speck = step.noise.empty() ? Int2(1) : step.cell.value_or(Int2(1));
    for (int y = std::max(corner.y, 0); y < end.y; ++y) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x) {
            // Counted from the unclipped corner, so a pattern does not shift when its shape begins
            // outside the canvas.
            const Int2 pixel = Int2(x, y) - corner;
            // The shape itself is never moved; the offset is taken off the pixel's centre instead.
            const Vec2 point = Vec2(Int2(x, y) - offset) + 0.5f;
            const float coverage = Coverage(step, shape.distance(point), canvas.smooth()) * step.opacity;
            // Noise picks its colours with `seed` and the same cells. With that seed here too, a
            // low density would drop certain colours rather than random cells, hence `~seed`.
            if (coverage <= 0 || Speckle(pixel / speck, ~seed) >= step.density) continue;
            const Color under = canvas.Pixel(x, y);
            const Color color = Shaded(ink(pixel, under), BevelBrightness(step, shape, point, canvas.smooth()));
            canvas.SetPixel(x, y, Mix(under, color, Clamp01(coverage)));
        }
    }
}

}  // namespace

void PaintStep::Describe(Type<PaintStep>& type) {
    using Self = PaintStep;
    type.Field("fill", &Self::fill)
        .Field("noise", &Self::noise)
        .Field("clouds", &Self::clouds)
        .Field("gradient", &Self::gradient);
    type.Field("bricks", &Self::bricks)
        .Field("cobbles", &Self::cobbles)
        .Field("halo", &Self::halo)
        .Field("rows", &Self::rows);
    type.Field("stamp", &Self::stamp)
        .Field("shade", &Self::shade)
        .Field("grain", &Self::grain)
        .Field("erase", &Self::erase);
    type.Field("cell", &Self::cell)
        .Field("mortar", &Self::mortar)
        .Field("stagger", &Self::stagger)
        .Field("toward", &Self::toward);
    type.Field("at", &Self::at)
        .Field("rect", &Self::rect)
        .Field("circle", &Self::circle)
        .Field("polygon", &Self::polygon);
    type.Field("line", &Self::line)
        .Field("radius", &Self::radius)
        .Field("width", &Self::width)
        .Field("outline", &Self::outline);
    type.Field("bevel", &Self::bevel).Field("density", &Self::density).Field("opacity", &Self::opacity);
    type.Field("repeat", &Self::repeat).AfterRead(&Self::Check);
}

void PaintStep::Check() {
    const int inks = !fill.empty() + !noise.empty() + !clouds.empty() + !gradient.empty() + !bricks.empty() +
                     !cobbles.empty() + !halo.empty() + !rows.empty() + (stamp != nullptr) + shade.has_value() +
                     grain.has_value() + erase;
    // No ink is allowed if there is a bevel to apply. Rows and a stamp count as inks, not shapes,
    // so they may be combined with a rectangle.
    if (inks > 1 || (inks == 0 && bevel == 0)) throw Error("a step takes one ink, not {}", inks);
    if (rect.has_value() + circle.has_value() + !polygon.empty() + !line.empty() > 1) {
        throw Error("a step takes only one shape");
    }
    // Inks divide pixel positions by the cell, so a zero would be fatal.
    if (cell && std::min(cell->x, cell->y) < 1) throw Error("a cell is at least one pixel large");
    if (repeat.x < 1 || repeat.x > kMostRepeats) throw Error("a step is painted 1 to {} times", kMostRepeats);
}

void Paint(Texture& canvas, const PaintStep& step, const Palette& palette, std::uint64_t seed) {
    const PaintShape shape = ShapeOf(step, canvas);
    for (int i = 0; i < step.repeat.x; ++i) {
        const Ink ink = InkOf(step, shape.bounds, canvas, palette, seed + i);
        // A repeat of {3, 4, 0} paints at offsets (0, 0), (4, 0) and (8, 0), each with its own
        // seed.
        PaintOnce(canvas, step, shape, ink, Int2(step.repeat.y, step.repeat.z) * i, seed + i);
    }
}

// No rows at all give {0, 0}. For "ab" and "abc" the error names row 2, with 3 pixels against 2.
Int2 MeasureRows(const std::vector<std::string>& rows) {
    const int width = rows.empty() ? 0 : Size(rows.front());
    for (int y = 0; y < Size(rows); ++y) {
        if (Size(rows[y]) != width) {
            throw Error("row {} has {} pixels, but the first has {}", y + 1, Size(rows[y]), width);
        }
    }
    return {width, Size(rows)};
}

}  // namespace tessera::detail
