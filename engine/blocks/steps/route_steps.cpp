/*
 * Builds along a route given as points: lines of single blocks, walls on the ground, and paths or
 * roads. Lines and walls get their cells one after another from `Trace`. A path works the other
 * way round: it visits the columns near the route and asks `NearestTo` how far away the route is
 * and whether it sets a height there. All three refuse a route of fewer than two points.
 */
#include "engine/blocks/steps/step_kinds.h"

namespace tessera::detail {
namespace {

// Must run before the points are used, since `Trace` and `PathStep::Extent` read the first one
// unchecked.
template <class Point>
void RequireRoute(const std::vector<Point>& points) {
    if (points.size() < 2) throw Error("points: expected at least two");
}

/// The cells along the points, each sharing a face with the last.
std::vector<Coord> Trace(const std::vector<Coord>& points) {
    RequireRoute(points);
    std::vector<Coord> cells{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const Coord span = points[i] - points[i - 1];
        // `done` counts the steps taken on each axis. A point given twice has no span, so it adds
        // no cell.
        for (Coord done(0); done != glm::abs(span);) {
            // The share of the way at which each axis should take its next step. An axis without
            // span gets 0.5 / 0.01 = 50 and a finished one more than 1, while an axis with steps
            // left stays below 1, so the loop ends exactly on the point.
            const Vec3 due = (Vec3(done) + 0.5f) / glm::max(Vec3(glm::abs(span)), 0.01f);
            // Steps along one axis at a time, which is what makes neighbours share a face. Ties go
            // to x, then z, then y. A span of 4 in x and 2 in z gives x, z, x, x, z, x.
            ++done[due.x <= due.y && due.x <= due.z ? 0 : due.z <= due.y ? 2 : 1];
            cells.push_back(points[i - 1] + done * glm::sign(span));
        }
    }
    return cells;
}

/// Single blocks from point to point: beams, branches, pipes.
struct LineStep : BuildStep {
    std::vector<Coord> points;

    static void Describe(Type<LineStep>& type) { DescribeStep(type, "line").Field("points", &LineStep::points); }

    void Build(BuildingSite& site) const override {
        const BlockMix mix = site.Mix(subject);
        for (Coord cell : Trace(points)) site.Put(cell, mix);
    }
};

/// A wall, hedge or fence that follows the ground.
struct WallStep : BuildStep {
    std::vector<Int2> points;
    int height = 1;
    std::string cap;

    static void Describe(Type<WallStep>& type) {
        DescribeStep(type, "wall").Field("points", &WallStep::points).Field("height", &WallStep::height);
        type.Field("cap", &WallStep::cap);
    }

    void Build(BuildingSite& site) const override {
        const BlockMix mix = site.Mix(subject);
        std::vector<Coord> corners;
        // Traced flat at height 0, so no steps are spent on climbing; the real heights come
        // afterwards.
        for (Int2 point : points) corners.emplace_back(point.x, 0, point.y);
        // All of the ground is measured first, or a closed ring would climb onto its own start.
        std::vector<Coord> feet = Trace(corners);
        for (Coord& foot : feet) foot.y = site.GroundAt({foot.x, foot.z});
        for (Coord foot : feet) {
            // `GroundAt` gives the layer above the highest block, so the foot itself is the first
            // block. A height of 3 fills the foot and two above, and the cap goes on the layer
            // after that.
            site.Fill({foot, foot + kCellAbove * (height - 1)}, mix);
            if (!cap.empty()) site.Put(foot + kCellAbove * height, site.Mix(cap));
        }
    }
};

/// Paves the ground along points. Where they have heights it is a road, cut into rises and banked over dips.
struct PathStep : BuildStep {
    std::vector<Spot> points;
    float width = 2;
    std::string verge;  ///< A ragged border.
    std::string under;  ///< What a road is banked up with; "air" makes a bridge.
    int headroom = 4;

    static void Describe(Type<PathStep>& type) {
        DescribeStep(type, "path").Field("points", &PathStep::points).Field("width", &PathStep::width);
        type.Field("verge", &PathStep::verge).Field("under", &PathStep::under).Field("headroom", &PathStep::headroom);
    }

    // The height is set only if both ends of the nearest segment have one; without it the path
    // follows the ground.
    struct Nearest {
        float distance = kInfinity;
        std::optional<int> height;
    };

    Nearest NearestTo(Vec2 column) const {
        // An even width needs its middle between two cells.
        const Vec2 point = column - (RoundToInt(width) % 2 == 0 ? 0.5f : 0.0f);
        Nearest nearest;
        for (size_t i = 1; i < points.size(); ++i) {
            const Spot &a = points[i - 1], &b = points[i];
            const Vec2 span(b.column - a.column);
            // The 1 avoids a division by zero when two points share a column. It changes nothing
            // else, as points lie on whole cells and any other span has a squared length of at
            // least 1.
            const float along = Clamp01(Dot(point - Vec2(a.column), span) / std::max(SquaredLength(span), 1.0f));
            const float distance = Distance(point, Vec2(a.column) + span * along);
            // At equal distance the earlier segment wins, and its height with it.
            if (distance >= nearest.distance) continue;
            nearest = {distance, std::nullopt};
            if (a.height && b.height) {
                // Between heights 64 and 68, a quarter of the way along gives 65.
                nearest.height = RoundToInt(Lerp(static_cast<float>(*a.height), static_cast<float>(*b.height), along));
            }
        }
        return nearest;
    }

    CellBox Extent(const CellBox& world) const {
        Int2 low = points.front().column, high = low;
        for (const Spot& point : points) {
            low = glm::min(low, point.column);
            high = glm::max(high, point.column);
        }
        const CellBox box{{low.x, 0, low.y}, {high.x, 0, high.y}};
        // Half the width would cover the paving; the rest of the margin leaves room for the verge
        // and the half-cell shift.
        return box.Grown(Coord(CeilToInt(width) + 1)).Within(world);
    }

    void Build(BuildingSite& site) const override {
        RequireRoute(points);
        const BlockMix paving = site.Mix(subject);
        const BlockMix border = site.Mix(verge.empty() ? subject : verge);
        const BlockMix bank = site.Mix(under.empty() ? subject : under);
        Extent(site.box()).ForEachColumn([&](int x, int z) {
            const Nearest nearest = NearestTo(Vec2(x, z));
            const float outside = nearest.distance - width / 2;
            // Up to 0 is paving. Beyond it, noise moves the limit of the verge from column to
            // column, which makes it ragged.
            if (outside > 0 && (verge.empty() || outside > 0.55f + 0.6f * site.Noise(Int2(x, z), 2.3f))) return;
            const int ground = site.GroundAt({x, z});
            // Without a height, the top block of the ground itself is replaced.
            const Coord surface(x, nearest.height.value_or(ground - 1), z);
            if (nearest.height) {
                // With the surface at 70 and the ground at 66, this banks up 66 to 69. In a cut
                // the range is empty and only the clearing acts, up to `headroom`, so a higher
                // hill keeps its top and the road becomes a tunnel.
                site.Fill({{x, ground, z}, surface - kCellAbove}, bank);
                site.Clear({surface + kCellAbove, surface + kCellAbove * headroom});
            } else if (site.KindAt(surface).shape == BlockShape::Liquid) {
                // A path on the ground leaves out columns of liquid; a road with heights crosses
                // them.
                return;
            }
            site.Put(surface, outside > 0 ? border : paving);
        });
    }
};

}  // namespace

std::vector<StepKind> RouteSteps() {
    return {KindOfStep<LineStep>("line", "points"), KindOfStep<WallStep>("wall", "points"),
            KindOfStep<PathStep>("path", "points")};
}

}  // namespace tessera::detail
