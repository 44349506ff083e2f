#include "engine/render/painting/face_stack.h"

#include <algorithm>

#include "engine/base/lists.h"

namespace tessera::detail {

FaceStack::FaceStack(int axis, std::span<const GpuVertex> vertices, std::span<const std::uint32_t> triangles,
                     std::vector<std::uint32_t>& indices)
    : axis_(axis), firstIndex_(Size(indices)) {
    const auto planeOf = [&](size_t first) { return vertices[triangles[first]].position[axis]; };
    std::vector<size_t> backward, forward;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const int facing = vertices[triangles[first]].normal[axis];
        if (facing != 0) (facing < 0 ? backward : forward).push_back(first);
    }
    for (auto [firsts, planes] : {std::pair(&backward, &backward_), std::pair(&forward, &forward_)}) {
        std::ranges::stable_sort(*firsts, {}, planeOf);
        for (const size_t first : *firsts) {
            planes->push_back(planeOf(first));
            std::ranges::copy(triangles.subspan(first, 3), std::back_inserter(indices));
        }
    }
}

IndexRange FaceStack::FacingEye(Vec3 eye) const {
    const float at = eye[axis_];
    const auto begin = static_cast<int>(std::ranges::upper_bound(backward_, at) - backward_.begin());
    const auto end = Size(backward_) + static_cast<int>(std::ranges::lower_bound(forward_, at) - forward_.begin());
    return {firstIndex_ + begin * 3, (end - begin) * 3};
}

}  // namespace tessera::detail
