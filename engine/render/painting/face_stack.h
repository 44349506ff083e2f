#pragma once

#include <span>
#include <vector>

#include "engine/blocks/cell.h"
#include "engine/render/gl/geometry.h"

namespace tessera::detail {

/// A chunk's triangles that face one way, from the foremost to the hindmost. Those that an eye is in front of are
/// then one run, nearest first: the others are never sent to be drawn.
class FaceStack {
public:
    FaceStack() = default;
    /// Appends to `indices` those of `triangles` that face `side`.
    FaceStack(Side side, std::span<const GpuVertex> vertices, std::span<const std::uint32_t> triangles,
              std::vector<std::uint32_t>& indices);

    IndexRange FacingEye(Vec3 eye) const;
    /// What `stacks` show the eye, as few runs as they make: the stacks lie one after another in the indices, so a
    /// stack that faces the eye whole carries on the run before it, and the two go in one draw.
    template <class Draw>
    static void DrawFacingEye(std::span<const FaceStack> stacks, Vec3 eye, Draw draw) {
        IndexRange run;
        for (const FaceStack& stack : stacks) {
            const IndexRange facing = stack.FacingEye(eye);
            if (facing.first == run.first + run.count) {
                run.count += facing.count;
                continue;
            }
            if (run.count > 0) draw(run);
            run = facing;
        }
        if (run.count > 0) draw(run);
    }

private:
    Vec3 normal_;
    int firstIndex_ = 0;
    /// How far along the normal each triangle lies.
    std::vector<float> planes_;
};

}  // namespace tessera::detail
