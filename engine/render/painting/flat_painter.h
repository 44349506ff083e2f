#pragma once

#include "engine/render/overlay.h"
#include "engine/render/painting/view.h"

namespace tessera::detail {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct FlatStyle {
    Shared<Texture> texture;
    bool additive = false;
    bool onTop = false;
    Sampling sampling = Sampling::Picture;
};

/// Draws blended shapes that are made anew for each picture. Neighbours that look alike share a draw.
class FlatPainter {
public:
    explicit FlatPainter(Device& device) : device_(device) {}

    /// For shapes in world space; without a view, for shapes in the pixels of a picture of that size.
    void Begin(const View& view);
    void Begin(Int2 screenSize);

    void AddQuad(const FlatStyle& style, const std::array<FlatVertex, 4>& corners);
    /// The corners go clockwise from the texture's top left.
    void AddQuad(const FlatStyle& style, const std::array<Vec3, 4>& corners, Color color);
    void AddOverlay(const Overlay& overlay, const Mat4& toWorld, bool onTop);
    /// Draws what has been added.
    void Flush();

private:
    void SetStyle(const FlatStyle& style);
    void AddVertex(const FlatVertex& vertex);

    Device& device_;
    const View* view_ = nullptr;
    Int2 screenSize_;
    FlatStyle style_;
    /// Whether any of the waiting vertices is. Plain shapes that are not need no blending.
    bool seeThrough_ = false;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Geometry geometry_;
};

}  // namespace tessera::detail
