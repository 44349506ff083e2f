#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace tessera {

struct OverlayVertex {
    Vec2 position;
    /// (0, 0) is the texture's top left corner, (1, 1) its bottom right one.
    Vec2 uv;
    /// Multiplies the texture.
    Color color;
};

/// Flat, blended shapes that are drawn in the order they are added. Neighbours with the same texture share one draw.
/// An empty texture is plain white.
class Overlay {
public:
    /// A run of `triangles()`.
    struct Batch {
        Shared<Texture> texture;
        int vertexCount = 0;
    };

    /// Cuts off what is added from now on at this rectangle.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }

    /// Any convex shape, its corners going round it either way.
    void AddPolygon(const Shared<Texture>& texture, std::span<const OverlayVertex> corners);

    const std::vector<OverlayVertex>& triangles() const { return triangles_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::optional<Rect> clip_;
    std::vector<OverlayVertex> triangles_;
    std::vector<Batch> batches_;
};

/// An overlay that stands in the world, unlit and seen from both sides.
struct WorldOverlay {
    Overlay shapes;
    /// Takes (x, y, 0) of the shapes to world space.
    Mat4 toWorld{1};
    /// For the cameras' culling masks.
    int layer = 0;
    /// Whether it shows through whatever stands in front of it.
    bool onTop = false;
};

/// All the overlays of one picture.
struct Overlays {
    /// In pixels from the top left, over every camera.
    Overlay screen;
    std::vector<WorldOverlay> world;

    /// Asks each source for its shapes.
    static Overlays Collect();
};

namespace detail {
bool AddOverlaySource(void (*fill)(Overlays&));
}

/// Has a function, or a lambda without captures, called with the `Overlays` to fill each time a picture is drawn. That
/// may be never, or twice in a frame, so it must change nothing in the scene.
#define TESSERA_OVERLAY_SOURCE(...) \
    [[maybe_unused]] static const bool TESSERA_JOIN(kOverlaid, __COUNTER__) = detail::AddOverlaySource(__VA_ARGS__)

}  // namespace tessera
