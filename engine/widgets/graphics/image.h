#pragma once

#include "engine/assets/texture.h"
#include "engine/widgets/graphics/graphic.h"

namespace tessera {

/// How a picture that is partly filled grows.
enum class FillToward { Right, Left, Top, Bottom, Clockwise, CounterClockwise };

enum class ImageFit {
    Stretch,
    /// As large as fits without distortion.
    KeepAspect,
    /// The same, rounded so that all of the texture's pixels are equally large: for icons that keep their size.
    WholePixels,
};

/// A picture, or without a texture a plain rectangle. A texture with a border keeps it as it stretches.
class Image : public Graphic {
public:
    Shared<Texture> texture;
    ImageFit fit = ImageFit::Stretch;
    /// The units that one pixel of the border takes.
    float texel = 3;
    /// How much of it shows, from 0 to 1. Round fills start at the top.
    float fill = 1;
    FillToward fillToward = FillToward::Right;

    static void Describe(Type<Image>& type);

    void Paint(WidgetPainter& painter, const Rect& area) const override;

private:
    Rect Fitted(const WidgetPainter& painter, const Rect& area) const;
    void PaintStraightFill(WidgetPainter painter, const Rect& area) const;
    /// Between two turns from the top, at most a half apart.
    void PaintWedge(WidgetPainter painter, const Rect& area, float from, float to) const;
};

}  // namespace tessera
