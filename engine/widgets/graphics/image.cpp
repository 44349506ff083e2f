/*
 * Fits a picture into its area and paints it whole or partly filled. A partial fill draws the full
 * panel through cuts, so the texture does not stretch as the fill grows. A painter cannot drop a
 * cut again, which is why the fill helpers take it by value: the cuts end with the copy.
 */
#include "engine/widgets/graphics/image.h"

#include "engine/widgets/graphics/widget_painter.h"

namespace tessera {

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>().Shorthand("texture");
    type.Field("texture", &Image::texture).Field("fit", &Image::fit).Field("texel", &Image::texel);
    type.Field("fill", &Image::fill).Field("fillToward", &Image::fillToward);
}
TESSERA_CLASS(Image);

void Image::Paint(WidgetPainter& painter, const Rect& area) const {
    const Rect shown = Fitted(painter, area);
    if (outline.a > 0) painter.Frame(shown, outlineWidth, outline);
    if (fill >= 1) return painter.Panel(texture, shown, color, texel);
    // Written this way round, it also turns away a NaN.
    if (!(fill > 0)) return;
    // Relies on the enum listing the straight directions before the round ones.
    if (fillToward < FillToward::Clockwise) return PaintStraightFill(painter, shown);

    const float start = fillToward == FillToward::Clockwise ? 0 : 1 - fill;
    // Two cuts can keep at most half a turn, so the fill is painted in halves: 0.75 becomes two
    // wedges of 0.375.
    PaintWedge(painter, shown, start, start + fill / 2);
    PaintWedge(painter, shown, start + fill / 2, start + fill);
}

Rect Image::Fitted(const WidgetPainter& painter, const Rect& area) const {
    if (fit == ImageFit::Stretch || !texture) return area;
    const Vec2 pixels = texture->size();
    float scale = std::min(area.width / pixels.x, area.height / pixels.y);
    // Below one screen pixel per texture pixel the scale stays as it is, since WholePixels would
    // raise it to a full one.
    if (fit == ImageFit::WholePixels && scale * painter.pixelsPerUnit() > 1) scale = painter.WholePixels(scale);
    return Rect::Between(area.center() - pixels * scale / 2.0f, area.center() + pixels * scale / 2.0f);
}

void Image::PaintStraightFill(WidgetPainter painter, const Rect& area) const {
    constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 growth = kGrowth[Clamp(static_cast<int>(fillToward), 0, Size(kGrowth) - 1)];
    // The cut runs across the growth, at the filled share. For Right at 0.25 it stands a quarter
    // of the width in and points up, so what lies left of it stays.
    painter.KeepLeftOf(area.center() + growth * area.size() * (fill - 0.5f), {-growth.y, growth.x});
    painter.Panel(texture, area, color, texel);
}

void Image::PaintWedge(WidgetPainter painter, const Rect& area, float from, float to) const {
    // Turn 0 points up and 0.25 right. From 0 to 0.25, the first cut keeps the right half and the
    // second the upper, which leaves the top right quarter.
    const auto hand = [](float turn) { return Vec2(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)); };
    painter.KeepLeftOf(area.center(), -hand(from));
    painter.KeepLeftOf(area.center(), hand(to));
    painter.Panel(texture, area, color, texel);
}

}  // namespace tessera
