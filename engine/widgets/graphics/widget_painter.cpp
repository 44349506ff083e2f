/*
 * Turns rectangles in a widget's space into textured polygons on an overlay. Panel divides a
 * bordered texture into Pictures, Picture snaps its edges and leaves out clear cells, and Quad
 * applies the cuts, maps the corners to the sheet and multiplies in the tint. Cuts are kept in the
 * widget's space, so they must be applied before that mapping, and they hold for all that the
 * painter draws afterwards.
 */
#include "engine/widgets/graphics/widget_painter.h"

namespace tessera {
namespace {

constexpr float kWorldPixelsPerUnit = 1.5f;
// Sideways parts of an axis below this count as rounding, not as a turn. It is also the least
// pixelsPerUnit_ on the screen, which keeps divisions by it off zero.
constexpr float kNoTurn = 1e-4f;
/// From this many pixels on, the plain middle of a panel is worth a draw of its own, with no texture to blend.
constexpr float kLargeMiddle = 200 * 200;

/// The four lines that divide one axis of a panel. Borders that have no room shrink alike.
std::array<float, 4> Slices(float low, float high, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    const float squeeze = borders > high - low ? (high - low) / borders : 1;
    return {low, low + lowBorder * squeeze, high - highBorder * squeeze, high};
}

}  // namespace

WidgetPainter::WidgetPainter(Overlay& overlay, Sheet sheet, const Mat4& toSheet, Color tint)
    : overlay_(overlay), toSheet_(toSheet), tint_(tint) {
    const Vec2 right = toSheet[0], up = toSheet[1];
    // The screen's y runs down and the widget's up, so an unmirrored widget has a negative up.y.
    const bool upright = right.x > 0 && up.y < 0 && std::abs(right.y) < kNoTurn && std::abs(up.x) < kNoTurn;
    onPixelGrid_ = sheet == Sheet::Screen && upright;
    pixelsPerUnit_ = sheet == Sheet::Screen ? std::max({Length(right), Length(up), kNoTurn}) : kWorldPixelsPerUnit;
}

Vec2 WidgetPainter::FromSheet(Vec2 point) const {
    // Divides by the diagonal of the matrix alone, which undoes it only when nothing is turned.
    return (point - Vec2(toSheet_[3])) / Vec2(toSheet_[0].x, toSheet_[1].y);
}

bool WidgetPainter::MayShow(const Rect& area) const {
    // A turned widget is not tested, so true means only that the area may be visible.
    if (!onPixelGrid_ || !overlay_.clip()) return true;
    const Vec2 a = ToSheet(area.min()), b = ToSheet(area.max());
    return !overlay_.clip()->Intersection(Rect::Between(glm::min(a, b), glm::max(a, b))).empty();
}

float WidgetPainter::WholePixels(float units) const {
    // At 1.5 pixels per unit, 3 units are 4.5 pixels, which round to 5 and come back as 3.33
    // units. Off the grid the length is returned unchanged.
    return onPixelGrid_ ? std::max(1.0f, std::round(units * pixelsPerUnit_)) / pixelsPerUnit_ : units;
}

void WidgetPainter::Picture(const Shared<Texture>& texture, const Rect& area, Color color, const Rect& uv) {
    // Snaps the edges and not the size, so two areas that share an edge still meet on the same
    // pixel. One that shrinks to nothing is dropped, which also spares uvAt a division by zero.
    const Vec2 low = Snapped(area.min()), high = Snapped(area.max());
    if (high.x <= low.x || high.y <= low.y) return;
    // Draws a part of the picture, with uv taken from its place in the whole, so that separate
    // pieces line up as if drawn in one.
    const auto piece = [&](Vec2 from, Vec2 to) {
        // The texture's v runs down, and y up.
        const auto uvAt = [&](Vec2 at) {
            const Vec2 share = (at - low) / (high - low);
            return uv.min() + Vec2(share.x, 1 - share.y) * uv.size();
        };
        Quad(texture, {{{{from.x, to.y}, uvAt({from.x, to.y}), color},
                        {to, uvAt(to), color},
                        {{to.x, from.y}, uvAt({to.x, from.y}), color},
                        {from, uvAt(from), color}}});
    };

    // Blending the clear cells, as in the middle of a vignette over the screen, would cost as much as drawing them.
    // Only where the picture is at least its own size is none of its smaller copies read, which blur a clear edge.
    const Vec2 pixels = glm::abs(ToSheet(high) - ToSheet(low));
    if (!texture || uv != Rect{0, 0, 1, 1} || pixels.x < static_cast<float>(texture->width()) ||
        pixels.y < static_cast<float>(texture->height())) {
        return piece(low, high);
    }
    const Vec2 size = texture->size();
    // Pixels count from the top and the area from the bottom: in a texture 64 high, row 16 lies at
    // 0.75 of the height.
    const auto at = [&](Int2 pixel) { return low + (high - low) * Vec2(pixel.x / size.x, 1 - pixel.y / size.y); };
    const Int2 cells = texture->CellCount();
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            if (texture->IsClearCell({column, row})) continue;
            // Joins a run of cells that are not clear into one quad. In a row of clear, filled,
            // filled, clear, it spans columns 1 to 2, and column ends on the last of them.
            const int first = column;
            while (column + 1 < cells.x && !texture->IsClearCell({column + 1, row})) ++column;
            const Int2 topLeft = texture->CellPixels({first, row}).first;
            const Int2 bottomRight = texture->CellPixels({column, row}).second;
            piece({at(topLeft).x, at(bottomRight).y}, {at(bottomRight).x, at(topLeft).y});
        }
    }
}

void WidgetPainter::Panel(const Shared<Texture>& texture, const Rect& area, Color color, float texel, Middle middle) {
    if (!texture || texture->border().empty()) return Picture(texture, area, color);

    const Texture::Border border = texture->border();
    const Vec2 low(border.left, border.bottom), high(border.right, border.top), size = texture->size();
    const float unit = texture->smooth() ? texel : WholePixels(texel);
    const auto x = Slices(area.x, area.max().x, low.x * unit, high.x * unit);
    const auto y = Slices(area.y, area.max().y, low.y * unit, high.y * unit);
    const std::array<float, 4> u{0, low.x / size.x, 1 - high.x / size.x, 1};
    // Listed from the bottom up to match y, while v runs down: a height of 16 with borders of 4
    // gives 1, 0.75, 0.25 and 0.
    const std::array<float, 4> v{1, 1 - low.y / size.y, high.y / size.y, 0};

    const Rect inner = Rect::Between({x[1], y[1]}, {x[2], y[2]});
    // True when the borders leave a single texture pixel in the middle, which therefore has one
    // colour however far it stretches.
    const bool plain = size - low - high == Vec2(1) && !texture->smooth();
    if (middle == Middle::Filled && plain &&
        inner.width * inner.height * pixelsPerUnit_ * pixelsPerUnit_ > kLargeMiddle) {
        // That pixel's colour goes into the tint, and the loop below then skips the middle so that
        // it is not blended twice.
        Picture({}, inner, color * texture->Pixel(border.left, border.top));
        middle = Middle::Hollow;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (middle == Middle::Hollow && row == 1 && column == 1) continue;
            Picture(texture, Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]}), color,
                    Rect::Between({u[column], v[row + 1]}, {u[column + 1], v[row]}));
        }
    }
}

// The top and bottom strips include the corners and the side strips stop short of them, so a
// translucent colour does not overlap itself.
void WidgetPainter::Frame(const Rect& area, float width, Color color) {
    const float line = WholePixels(width);
    Picture({}, {area.x - line, area.y - line, area.width + 2 * line, line}, color);
    Picture({}, {area.x - line, area.max().y, area.width + 2 * line, line}, color);
    Picture({}, {area.x - line, area.y, line, area.height}, color);
    Picture({}, {area.max().x, area.y, line, area.height}, color);
}

void WidgetPainter::Quad(const Shared<Texture>& texture, std::array<OverlayVertex, 4> corners) {
    const auto add = [&](std::span<OverlayVertex> shape) {
        for (OverlayVertex& corner : shape) corner = {ToSheet(corner.position), corner.uv, corner.color * tint_};
        overlay_.AddPolygon(texture, shape);
    };
    if (cuts_.empty()) return add(corners);

    std::vector<OverlayVertex> shape(corners.begin(), corners.end());
    for (const Cut& cut : cuts_) shape = LeftOf(shape, cut);
    add(shape);
}

// Walks the edges of the shape, keeping corners on the inner side and adding one where an edge
// crosses the line. With depths of 3 and -1 the new corner is 3 / (3 + 1) = 0.75 of the way along.
// A corner exactly on the line is kept, and its edges are not split, which would double it.
std::vector<OverlayVertex> WidgetPainter::LeftOf(const std::vector<OverlayVertex>& shape, const Cut& cut) {
    const Vec2 inward{-cut.direction.y, cut.direction.x};
    std::vector<OverlayVertex> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
        const OverlayVertex &from = shape[i], &to = shape[(i + 1) % shape.size()];
        const float fromDepth = Dot(from.position - cut.point, inward), toDepth = Dot(to.position - cut.point, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth >= 0) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    return kept;
}

}  // namespace tessera
