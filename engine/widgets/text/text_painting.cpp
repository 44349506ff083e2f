/*
 * Draws a finished layout as textured quads, one per letter and layer. Each layer walks the lines
 * with a pen, and each letter is turned into a glyph request in real pixels, looked up in the
 * shared atlas and scaled back to the painter's units.
 */
#include "engine/base/per_run.h"
#include "engine/widgets/graphics/widget_painter.h"
#include "engine/widgets/text/glyph_atlas.h"
#include "engine/widgets/text/text_layout.h"

namespace tessera {
namespace {

/// As fractions of the font size.
constexpr float kShadowDrop = 0.08f;
constexpr float kItalicSlant = 0.2f;
/// Above this many pixels, letters are placed on whole pixels.
constexpr int kLargestPhasedSize = 40;

void PaintLetter(WidgetPainter& painter, const StyledLetter& letter, int face, float size, Vec2 pen, Color color,
                 float spread) {
    const float wanted = size * painter.pixelsPerUnit();
    // Past the largest size the picture is stretched: at 200 wanted pixels a glyph of 160 is used,
    // and each of its pixels covers size / 160 units.
    GlyphRequest request{letter.code, letter.bold, Clamp(RoundToInt(wanted), 1, GlyphAtlas::kLargestSize)};
    request.face = face;
    const bool matchesPixels = painter.onPixelGrid() && wanted <= GlyphAtlas::kLargestSize;
    const float unitsPerPixel = matchesPixels ? 1 / painter.pixelsPerUnit() : size / request.pixelSize;
    if (spread > 0) request.spread = Clamp(RoundToInt(spread / unitsPerPixel), 1, GlyphAtlas::kLargestSpread);
    if (matchesPixels) {
        const Vec2 exact = painter.ToSheet(pen);
        // Rounding x down keeps the remainder from being negative, so it can go into the phase:
        // 10.6 becomes pixel 10 and phase 2. The baseline has no phase and goes to the nearest
        // pixel.
        const Vec2 whole{std::floor(exact.x), std::round(exact.y)};
        if (request.pixelSize <= kLargestPhasedSize) request.phase = ToInt((exact.x - whole.x) * GlyphRequest::kPhases);
        pen = painter.FromSheet(whole);
    }

    const GlyphAtlas::Glyph& glyph = PerRun<GlyphAtlas>().Find(request);
    if (!glyph.page) return;
    const auto corner = [&](float right, float up) {
        Vec2 point = (glyph.area.min() + Vec2(right, up) * glyph.area.size()) * unitsPerPixel;
        // Slants about the baseline: a point 10 units above it moves 2 to the right, and one below
        // it moves left.
        if (letter.italic) point.x += point.y * kItalicSlant;
        // The page holds the top row first while the area has +y up, hence 1 - up.
        return OverlayVertex{pen + point, glyph.uv.min() + Vec2(right, 1 - up) * glyph.uv.size(), color};
    };
    painter.Quad(glyph.page, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

}  // namespace

// Back to front, so that the letters cover their outline and both cover the shadow. The shadow
// takes the same spread, as it belongs to the outlined shape.
void TextLayout::Paint(WidgetPainter& painter, Vec2 origin, const TextInk& ink) const {
    const Color fade = kWhite.WithAlpha(ink.color.a);
    const float spread = ink.outline.a > 0 ? ink.outlineWidth * scale_ : 0;
    PaintLayer(painter, origin, ink.shadow * fade, false, spread, kShadowDrop);
    PaintLayer(painter, origin, ink.outline * fade, false, spread, 0);
    PaintLayer(painter, origin, ink.color, true, 0, 0);
}

void TextLayout::PaintLayer(WidgetPainter& painter, Vec2 origin, Color color, bool tagged, float spread,
                            float drop) const {
    if (color.a <= 0) return;
    for (const Line& line : lines_) {
        Vec2 pen = origin + line.pen;
        // A line's size of margin on every side leaves room for what reaches past the pen's path,
        // such as slants and outlines.
        if (!painter.MayShow({pen.x - line.size, pen.y - line.size, line.width + 2 * line.size, 2 * line.size})) {
            continue;
        }
        if (drop > 0) pen.y -= painter.WholePixels(line.size * drop);
        for (int i = line.begin; i < line.end; ++i) {
            const StyledLetter& letter = styled_.letters[i];
            // Shadow and outline ignore the tags' colours. A tagged letter still fades with the
            // text: its alpha is multiplied by the layer's.
            const Color own = tagged && letter.color ? *letter.color * kWhite.WithAlpha(color.a) : color;
            if (letter.code != U' ') PaintLetter(painter, letter, face_, letter.size * scale_, pen, own, spread);
            pen.x += advances_[i] * scale_;
        }
    }
}

}  // namespace tessera
