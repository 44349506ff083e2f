#pragma once

#include "engine/scene/component.h"

namespace tessera {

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
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
    void CoverScreen();
    void Arrange();
};

/// Between the pixels of devices and cameras, which count from the top left, and positions on a screen canvas.
Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 position);

}  // namespace tessera
