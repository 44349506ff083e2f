#pragma once

#include "engine/render/painting/view.h"

namespace tessera::detail {

/// Fills whatever the opaque things have left empty with clouds and sky.
class SkyPainter {
public:
    /// The scene's depths end here. The clouds sort themselves in the rest of the range, behind all of it.
    static constexpr float kSceneDepth = 0.98f;

    SkyPainter();

    /// The view's surroundings must have a sky.
    void Paint(Device& device, const View& view);

private:
    void PaintClouds(Device& device, const View& view);
    void BuildClouds(Int2 center, float cover);

    Geometry backdrop_;
    Geometry clouds_;
    /// The cell that `clouds_` was built around, and its cover.
    std::optional<std::pair<Int2, float>> built_;
};

}  // namespace tessera::detail
