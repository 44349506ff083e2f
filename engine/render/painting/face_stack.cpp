/*
 * Picks out the triangles that face one side and sorts them by plane, so that a binary search
 * finds the run an eye is in front of.
 */
#include "engine/render/painting/face_stack.h"

#include <algorithm>

#include "engine/base/lists.h"

namespace tessera::detail {

FaceStack::FaceStack(Side side, std::span<const GpuVertex> vertices, std::span<const std::uint32_t> triangles,
                     std::vector<std::uint32_t>& indices)
    : normal_(NormalOf(side)), firstIndex_(Size(indices)) {
    const auto planeOf = [&](size_t first) { return Dot(vertices[triangles[first]].position, normal_); };
    std::vector<size_t> firsts;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        if (Dot(Vec3(vertices[triangles[first]].normal), normal_) > 0) firsts.push_back(first);
    }
    std::ranges::stable_sort(firsts, std::greater(), planeOf);
    for (const size_t first : firsts) {
        planes_.push_back(planeOf(first));
        std::ranges::copy(triangles.subspan(first, 3), std::back_inserter(indices));
    }
}

IndexRange FaceStack::FacingEye(Vec3 eye) const {
    // Needs the planes in falling order. With planes 5, 3, 1 and the eye at 4, one triangle is
    // skipped and the run starts 3 indices later with 6 left. A plane level with the eye is
    // skipped too.
    const auto behind = std::ranges::upper_bound(planes_, Dot(eye, normal_), std::greater());
    const int skipped = static_cast<int>(behind - planes_.begin());
    return {firstIndex_ + skipped * 3, (Size(planes_) - skipped) * 3};
}

}  // namespace tessera::detail
