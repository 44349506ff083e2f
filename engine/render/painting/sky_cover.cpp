#include "engine/render/painting/sky_cover.h"

#include <algorithm>

namespace tessera::detail {
namespace {

/// More than a great cavern's worth; past this many, the sky is drawn.
constexpr int kMostBricks = 4096;

}  // namespace

bool SkyCover::Hides(const SightBricks& sight, const Mat4& toWorld, const View& view) {
    // An orthographic camera's lines of sight do not start at its eye.
    const bool orthographic = view.projection()[3][3] != 0;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 local = toLocal * Vec4(view.eye(), 1);
    if (orthographic || !sight.bounds().Contains(local)) return false;
    const Coord eye(glm::floor(local));
    if (!sight.IsOpenCell(eye) || IsCutOpen(sight, toLocal, view)) return false;
    const Coord start = sight.BrickOf(eye);
    if (!view.Reaches(sight.BoundsOf(start).Transformed(toWorld))) return false;

    visits_.resize(sight.bricks().size().x * sight.bricks().size().y * sight.bricks().size().z);
    if (++search_ == 0) {
        std::ranges::fill(visits_, 0);
        search_ = 1;
    }
    // The heap keeps the farthest on top.
    const auto nearer = [](const Step& a, const Step& b) { return a.distance < b.distance; };
    front_ = {{0, start}};
    visits_[sight.NumberOf(start)] = search_;

    for (int searched = 0; !front_.empty(); ++searched) {
        if (searched == kMostBricks) return false;
        std::ranges::pop_heap(front_, nearer);
        const Coord brick = front_.back().brick;
        front_.pop_back();
        for (const Side side : kSides) {
            const Coord next = brick + NormalOf(side);
            const bool inWorld = sight.bricks().Contains(next);
            if (inWorld && (visits_[sight.NumberOf(next)] == search_ || !sight.IsOpenBrick(next))) continue;
            const Bounds box = sight.BoundsOf(next).Transformed(toWorld);
            if (!view.Sees(box)) continue;
            // Out of the world there are no blocks; so far away, they are not drawn.
            if (!inWorld || !view.Reaches(box)) return false;
            visits_[sight.NumberOf(next)] = search_;
            front_.push_back({Distance(box.center(), view.eye()), next});
            std::ranges::push_heap(front_, nearer);
        }
    }
    return true;
}

bool SkyCover::IsCutOpen(const SightBricks& sight, const Mat4& toLocal, const View& view) const {
    const Bounds near = Bounds::Around(view.eye(), Vec3(2 * view.NearReach())).Transformed(toLocal);
    // A near plane this far out, which no player's camera has, is taken to cut into the blocks, and the sky is drawn.
    if (!glm::all(glm::lessThan(near.size(), Vec3(SightBricks::kSize)))) return true;
    const CellBox cells{Coord(glm::floor(near.min)), Coord(glm::floor(near.max))};
    bool cut = false;
    cells.ForEach([&](Coord cell) { cut |= !sight.IsOpenCell(cell); });
    return cut;
}

}  // namespace tessera::detail
