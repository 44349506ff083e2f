#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/blocks/block_kind.h"
#include "engine/blocks/cell.h"

namespace tessera::detail {

/// The two axes that lie in a side. On walls `v` is up.
struct FaceAxes {
    int u, v;
};

inline FaceAxes AxesOf(Side side) {
    const int axis = AxisOf(side);
    return {axis == 0 ? 2 : 0, axis == 1 ? 2 : 1};
}

struct BatchKey {
    BlockPass pass = BlockPass::Opaque;
    uint16_t texture = 0;

    auto operator<=>(const BatchKey&) const = default;
};

/// A lit rectangle of a block's surface, measured in pixels of the grid.
struct BlockFace {
    BatchKey batch;
    Side side = Side::Top;
    bool lying = false;  ///< The texture is turned by a quarter.
    int plane = 0;
    Int2 low{0};
    Int2 high{0};
    /// At the corners (low u, low v), (high u, low v), (low u, high v) and (high u, high v).
    std::array<glm::u8vec4, 4> colors{};
};

/// Joins neighbouring faces wherever the joined face looks exactly as they did.
void MergeFaces(std::vector<BlockFace>& faces);

}  // namespace tessera::detail
