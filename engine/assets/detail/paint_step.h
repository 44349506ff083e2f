#pragma once

#include <functional>

#include "engine/assets/detail/palette.h"
#include "engine/assets/texture.h"

namespace tessera::detail {

/// One step of a texture's recipe: an ink in a shape. docs/formats/textures.md explains the fields.
struct PaintStep {
    enum class Toward { Down, Right, Edge };

    static void Describe(Type<PaintStep>& type);

    std::string fill, noise, clouds, gradient, bricks, cobbles, halo;
    std::vector<std::string> rows;
    Shared<Texture> stamp;
    std::optional<float> shade, grain;
    bool erase = false;

    std::optional<Int2> cell;
    std::string mortar;
    std::optional<int> stagger;
    Toward toward = Toward::Down;
    Int2 at;

    std::optional<Rect> rect;
    std::optional<Vec3> circle;
    std::vector<Vec2> polygon, line;
    float radius = 0;
    float width = 1;

    float outline = 0;
    float bevel = 0;
    float density = 1;
    float opacity = 1;
    Int3 repeat{1, 0, 0};

    bool hasPieces() const { return !bricks.empty() || !cobbles.empty(); }

private:
    void Check();
};

struct PaintShape {
    Rect bounds;
    /// To the shape's edge; negative inside.
    std::function<float(Vec2 point)> distance;
};

/// Gives a pixel's new colour. The pixel counts from the corner of the shape's bounds.
using Ink = std::function<Color(Int2 pixel, Color under)>;

PaintShape ShapeOf(const PaintStep& step, const Texture& canvas);
Ink InkOf(const PaintStep& step, const Rect& bounds, const Texture& canvas, const Palette& palette, std::uint64_t seed);
void Paint(Texture& canvas, const PaintStep& step, const Palette& palette, std::uint64_t seed);

/// Raises an error unless all rows are equally long, and returns their size.
Int2 MeasureRows(const std::vector<std::string>& rows);
inline bool IsBlank(char pixel) {
    return pixel == '.' || pixel == ' ';
}

}  // namespace tessera::detail
