#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tessera {

class Layout;
class Widget;

enum class CanvasSpace {
    /// Covers the screen, scaled so that all of its reference size is in view; the longer side gets more room.
    Scaled,
    /// Covers the screen, one unit to a pixel.
    Pixels,
    /// A sheet of its reference size that stands where its transform puts it, to be read looking along its +z.
    World,
};

/// The top of a tree of widgets, even when it lies below another canvas. Disabled, it hides them.
///
/// On the screen, the world position of a widget is in pixels from the bottom left corner.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Scaled;
    Vec2 reference{1280, 720};
    /// Higher ones lie in front; among equals, the one that was made later.
    int sortOrder = 0;
    bool catchesPointers = true;
    /// Whether a canvas in the world shows through what stands in front of it.
    bool showsThrough = false;

    static void Describe(Type<Canvas>& type);

    /// The running ones, back to front.
    static std::vector<Ref<Canvas>> InDrawingOrder();
    /// Lays out every running canvas. Each frame does this before the pointers act and again before drawing.
    static void ArrangeAll();

    /// In its own space.
    Rect rect() const;

private:
    /// An object that layout visits, in the order of the walk: parents first.
    struct Placement {
        Ref<Widget> widget;
        Ref<Layout> layout;
        /// The place in the plan of the one above it; -1 below the canvas itself.
        int parent = -1;
    };
    /// What the walk has done at a placement, for those below it.
    struct Arranged {
        /// The rectangle that those below it are placed in, unless its layout has placed them.
        Rect area;
        /// Whether its layout has placed the widgets below it already.
        bool childrenPlaced = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
    void CoverScreen();
    /// Walks the tree again if anything has come, gone or been switched on or off below the canvas since the last walk.
    void Plan();
    void PlanBelow(const Object& parent, int parentPlace);
    void Arrange();

    /// The walk below the canvas, taken again only when the tree has changed: fields change every frame, but the
    /// objects that they lie on seldom do.
    std::vector<Placement> plan_;
    /// One for each placement in the plan, written anew at every arrangement; kept so that none makes the list again.
    std::vector<Arranged> arranged_;
    Ref<Layout> layout_;
    std::optional<std::uint32_t> plannedAt_;
};

/// Between the pixels of devices and cameras, which count from the top left, and positions on a screen canvas.
Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 position);

}  // namespace tessera
