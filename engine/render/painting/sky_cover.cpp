#include "engine/render/painting/sky_cover.h"

#include <algorithm>

namespace tessera::detail {
namespace {

/// More than a great cavern's worth; past this many, the sky is drawn.
constexpr int kMostBricks = 4096;

/// The heap keeps the farthest on top.
bool Nearer(const std::pair<float, Coord>& a, const std::pair<float, Coord>& b) {
    return a.first < b.first;
}

}  // namespace

bool SkyCover::Hides(const SightBricks& sight, const Mat4& toWorld, const View& view) {
    // An orthographic camera's lines of sight do not start at its eye.
    const bool orthographic = view.projection()[3][3] != 0;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 local = toLocal * Vec4(view.eye(), 1);
    // A world squashed flat has no inside.
    if (orthographic || !IsFinite(local)) return false;
    const Coord eye(glm::floor(local));
    if (!sight.IsOpenCell(eye) || IsCutOpen(sight, toLocal, view)) return false;

    visits_.resize(sight.bricks().size().x * sight.bricks().size().y * sight.bricks().size().z);
    if (++search_ == 0) std::ranges::fill(visits_, search_++);
    front_.clear();
    front_.push_back({0, sight.BrickOf(eye)});
    visits_[sight.NumberOf(front_.back().second)] = search_;

    for (int searched = 0; !front_.empty(); ++searched) {
        std::ranges::pop_heap(front_, Nearer);
        const Coord brick = front_.back().second;
        front_.pop_back();
        for (const Side side : kSides) {
            const Coord next = brick + NormalOf(side);
            const bool inWorld = sight.bricks().Contains(next);
            if (inWorld && (visits_[sight.NumberOf(next)] == search_ || !sight.IsOpenBrick(next))) continue;
            const Bounds box = sight.BoundsOf(next).Transformed(toWorld);
            if (!view.Sees(box)) continue;
            // Out of the world there are no blocks; so far away, they are not drawn.
            if (!inWorld || !view.Reaches(box) || searched == kMostBricks) return false;
            visits_[sight.NumberOf(next)] = search_;
            front_.push_back({Distance(box.center(), view.eye()), next});
            std::ranges::push_heap(front_, Nearer);
        }
    }
    return true;
}

bool SkyCover::IsCutOpen(const SightBricks& sight, const Mat4& toLocal, const View& view) const {
    const Bounds near = Bounds::Around(view.eye(), Vec3(2 * view.NearReach())).Transformed(toLocal);
    // A near plane so far off may cut away whole rooms.
    if (!glm::all(glm::lessThan(near.size(), Vec3(SightBricks::kSize)))) return true;
    const CellBox cells{Coord(glm::floor(near.min)), Coord(glm::floor(near.max))};
    bool cut = false;
    cells.ForEach([&](Coord cell) { cut |= !sight.IsOpenCell(cell); });
    return cut;
}

}  // namespace tessera::detail
