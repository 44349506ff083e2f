#pragma once

#include "engine/blocks/sight_bricks.h"
#include "engine/render/painting/view.h"

namespace tessera::detail {

/// Tells whether a world's blocks hide all of the sky from a view, as a cave's walls do, so that it need not be drawn:
/// whether every line of sight from the eye ends on the drawn face of an opaque cube. It follows the open bricks that
/// the view sees, from the eye's brick on. The sky may show where they lead out of the world or too far to be drawn,
/// and where a block stands so near the eye that the near plane may cut it open.
class SkyCover {
public:
    bool Hides(const SightBricks& sight, const Mat4& toWorld, const View& view);

private:
    bool IsCutOpen(const SightBricks& sight, const Mat4& toLocal, const View& view) const;

    /// For each brick, the search that last came to it.
    std::vector<std::uint32_t> visits_;
    std::uint32_t search_ = 0;
    struct Step {
        float distance;
        Coord brick;
    };
    /// The bricks still to look beyond, the farthest first, so that a way out is soon found where there is one.
    std::vector<Step> front_;
};

}  // namespace tessera::detail
