#pragma once

#include "engine/math/shapes.h"
#include "engine/reflect/codec.h"

namespace tessera {

/// Where content sits in a larger rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as fractions of the rectangle, from its bottom left corner.
inline Vec2 PointOf(Align align) {
    const int index = static_cast<int>(align);
    return {0.5f * static_cast<float>(index % 3), 1 - 0.5f * static_cast<float>(index / 3)};
}

/// The part of its parent that a widget is tied to, as fractions from the bottom left corner. Along an axis on which
/// the two differ, the widget stretches. Written as a name, a point [x, y] or [left, bottom, right, top].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// Written as one number, [sideways, up and down] or [left, top, right, bottom].
struct Margins {
    /// Left and bottom.
    Vec2 low;
    /// Right and top.
    Vec2 high;

    Vec2 total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return Rect::Between(rect.min() + low, rect.max() - high); }
};

TESSERA_CODEC(Anchor);
TESSERA_CODEC(Margins);

}  // namespace tessera
