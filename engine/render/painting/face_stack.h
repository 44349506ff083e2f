#pragma once

#include <span>
#include <vector>

#include "engine/blocks/cell.h"
#include "engine/render/gl/geometry.h"

namespace tessera::detail {

/// A chunk's triangles that face either way along one axis: first those that face back, then those that face
/// forward, each from the lowest to the highest. Those that an eye is in front of are then one run: the back-facing
/// ones above it, nearest first, and the forward-facing ones below it. The others are never sent to be drawn.
class FaceStack {
public:
    FaceStack() = default;
    /// Appends to `indices` those of `triangles` that face either way along `axis` (0 for x, 1 for y, 2 for z).
    FaceStack(int axis, std::span<const GpuVertex> vertices, std::span<const std::uint32_t> triangles,
              std::vector<std::uint32_t>& indices);

    IndexRange FacingEye(Vec3 eye) const;

private:
    int axis_ = 0;
    int firstIndex_ = 0;
    /// Where along the axis each triangle lies, of those that face back and of those that face forward.
    std::vector<float> backward_;
    std::vector<float> forward_;
};

}  // namespace tessera::detail
