#pragma once

#include "engine/render/overlay.h"

namespace tessera {

/// Adds shapes to an overlay from a widget's own space, in which +y is up.
class WidgetPainter {
public:
    /// Shapes on the screen are put on whole pixels, unless they are turned.
    enum class Sheet { Screen, World };
    enum class Middle { Filled, Hollow };

    WidgetPainter(Overlay& overlay, Sheet sheet, const Mat4& toSheet, Color tint = kWhite);

    /// How finely a unit is drawn.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Whether its axes run along the screen's, unmirrored, so that pictures can match pixels.
    bool onPixelGrid() const { return onPixelGrid_; }
    Vec2 ToSheet(Vec2 point) const { return toSheet_ * Vec4(point, 0, 1); }
    /// Only while it is on the pixel grid.
    Vec2 FromSheet(Vec2 point) const;
    /// False when the area is sure to be clipped away.
    bool MayShow(const Rect& area) const;
    /// The length nearest to that many units that is a whole number of pixels, and at least one.
    float WholePixels(float units) const;

    /// Keeps only what lies to the left of a directed line, from now on.
    void KeepLeftOf(Vec2 point, Vec2 direction) { cuts_.push_back({point, direction}); }

    /// `uv` counts from the texture's top left corner.
    void Picture(const Shared<Texture>& texture, const Rect& area, Color color, const Rect& uv = {0, 0, 1, 1});
    /// Stretches the texture over the area, but for its border, whose pixels are `texel` units wide.
    void Panel(const Shared<Texture>& texture, const Rect& area, Color color, float texel, Middle = Middle::Filled);
    /// A plain line round the outside of an area.
    void Frame(const Rect& area, float width, Color color);
    /// Exactly as given.
    void Quad(const Shared<Texture>& texture, std::array<OverlayVertex, 4> corners);

private:
    struct Cut {
        Vec2 point;
        Vec2 direction;
    };

    Vec2 Snapped(Vec2 point) const { return onPixelGrid_ ? FromSheet(glm::floor(ToSheet(point) + kRounding)) : point; }
    static std::vector<OverlayVertex> LeftOf(const std::vector<OverlayVertex>& shape, const Cut& cut);

    /// Off the half, where layout often lands and rounding errors would part two edges that meet.
    static constexpr float kRounding = 0.49f;

    Overlay& overlay_;
    Mat4 toSheet_;
    Color tint_;
    float pixelsPerUnit_;
    bool onPixelGrid_;
    std::vector<Cut> cuts_;
};

}  // namespace tessera
