#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/layout/alignment.h"

namespace tessera {

/// For a component whose content can give a widget its size.
class Measurable {
public:
    /// `size` with those sides replaced that the content decides.
    virtual Vec2 Measure(Vec2 size) const = 0;

protected:
    ~Measurable() = default;
};

/// An object's rectangle on a canvas, in the canvas's units with +y up. An object without one has its parent's.
///
/// Layout puts the transform at the pivot. What rules do to the transform holds on top of that: they may move it, scale
/// it and turn it about z, counter-clockwise.
class Widget : public Component {
public:
    Anchor anchor;
    /// Counts along the axes on which the anchor does not stretch.
    Vec2 size{100};
    /// Keeps it away from the sides that it is anchored to.
    Margins margin;
    Vec2 offset;
    /// What it turns and scales about, and what lies on the anchor. By default it matches the anchor.
    std::optional<Vec2> pivot;
    /// Takes its size from the `Text` or `Layout` on its object.
    bool fit = false;

    static void Describe(Type<Widget>& type);

    /// As last laid out, in its own space.
    const Rect& rect() const { return rect_; }
    /// The size that it takes when given that much room.
    Vec2 SizeWithin(Vec2 room) const;
    void PlaceWithin(const Rect& room);

private:
    Rect rect_;
    Vec2 placedAt_;
};

/// The rectangle of any object on a canvas, in its own space.
Rect RectOf(const Object& object);

}  // namespace tessera
