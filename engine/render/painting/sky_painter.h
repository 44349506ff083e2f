#pragma once

#include "engine/render/painting/flat_painter.h"

namespace tessera::detail {

/// Fills whatever the opaque things have left empty with clouds and sky.
class SkyPainter {
public:
    /// The scene's depths end here. The clouds sort themselves in the rest of the range, behind all of it.
    static constexpr float kSceneDepth = 0.98f;

    SkyPainter();

    /// The view's surroundings must have a sky.
    void Paint(Device& device, FlatPainter& flats, const View& view);

private:
    struct CloudPlan {
        /// The cell that the eye is in.
        Int2 center;
        float cover = 0;
        bool fromAbove = false;

        friend bool operator==(const CloudPlan&, const CloudPlan&) = default;
    };

    /// The clouds in one slice of the circle round the eye's cell.
    struct CloudSlice {
        IndexRange range;
        Bounds bounds;
    };

    void PaintSun(Device& device, FlatPainter& flats, const View& view) const;
    void PaintClouds(Device& device, const View& view);
    void BuildClouds(const CloudPlan& plan);

    Geometry backdrop_;
    Geometry clouds_;
    std::vector<CloudSlice> slices_;
    std::optional<CloudPlan> built_;
    Shared<Texture> glow_;
};

}  // namespace tessera::detail
