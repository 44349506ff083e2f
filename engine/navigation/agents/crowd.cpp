#include <recastnavigation/DetourObstacleAvoidance.h>

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/navigation/agents/walker.h"
#include "engine/scene/running_list.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera::detail {
namespace {

/// Agents take turns at the costly thinking: short cuts, neighbours and swerving.
constexpr int kFramesPerThought = 6;
constexpr int kMaxNeighbours = 6;
/// From body to body.
constexpr float kNoticeDistance = 2.5f;

constexpr float kGridCellSize = 4;
/// The most others that an agent looks at for its neighbours, so that a packed crowd costs no more than this each.
constexpr int kMaxCandidates = 48;

/// The share of an overlap that is undone in a second, and the most speed that this may give.
constexpr float kShoveRate = 15;
constexpr float kMaxShoveSpeed = 4;
constexpr float kTouchTolerance = 0.01f;

dtObstacleAvoidanceParams SamplingFor(AvoidanceQuality quality) {
    return {.velBias = 0.4f,
            .weightDesVel = 2,
            .weightCurVel = 0.75f,
            .weightSide = 0.75f,
            .weightToi = 2.5f,
            .horizTime = 1.5f,
            .adaptiveDivs = 7,
            .adaptiveRings = 2,
            .adaptiveDepth = static_cast<unsigned char>(Clamp(static_cast<int>(quality), 1, 3))};
}

}  // namespace

/// Moves all agents, once a frame, and keeps them out of each other's way. It uses the parts of Detour's crowd but not
/// the whole, which plans over several frames and never quite arrives.
class NavCrowd {
public:
    NavCrowd() { avoidance_.init(kMaxNeighbours, 1); }

    void Update() {
        Gather();
        for (Member& member : members_) member.walker->Steer(*member.agent, member.thinks);
        for (Member& member : members_) React(member);
        for (Member& member : members_) {
            Guarded(member.agent, [&] { member.agent->Advance(Time::Delta()); });
        }
    }

private:
    /// Grid cells across the ground, each agent in the one under its base.
    using Cell = std::pair<int, int>;
    struct Placed {
        Cell cell;
        int member;
        auto operator<=>(const Placed&) const = default;
    };

    static Cell CellOf(Vec3 point) {
        return {FloorToInt(point.x / kGridCellSize), FloorToInt(point.z / kGridCellSize)};
    }

    /// How far the nearest point of a cell lies from `point` along the ground, squared.
    static float SquaredGapTo(Cell cell, Vec3 point) {
        const auto gap = [](int index, float along) {
            const float first = static_cast<float>(index) * kGridCellSize;
            return std::max({first - along, along - (first + kGridCellSize), 0.0f});
        };
        const float x = gap(cell.first, point.x), z = gap(cell.second, point.z);
        return x * x + z * z;
    }

    /// No rule runs during an update, so the pointers hold.
    struct Member {
        NavMeshAgent* agent;
        NavWalker* walker;
        /// The underside of its body, which for a flyer is high above the mesh.
        Vec3 base;
        bool thinks;
    };

    struct Neighbour {
        const Member* member;
        /// From body to body; negative when they overlap.
        float gap;
    };

    void Gather() {
        members_.clear();
        RunningList<NavMeshAgent>::ForEach([&](NavMeshAgent& agent) {
            if (!agent.Settle()) return;
            const Vec3 base = agent.walker_->feet() + kUp * std::max(0.0f, agent.baseOffset - agent.height);
            const int index = Size(members_);
            members_.push_back({&agent, agent.walker_.get(), base, (index + Time::Frame()) % kFramesPerThought == 0});
        });
        grid_.clear();
        for (int index = 0; index < Size(members_); ++index) grid_.push_back({CellOf(members_[index].base), index});
        std::ranges::sort(grid_);
        widest_ = 0;
        for (const Member& member : members_) widest_ = std::max(widest_, member.agent->radius);
    }

    /// Fills `neighbours_` with the nearest others that are within `range` of its body, of the first `kMaxCandidates`
    /// that the grid holds near it, nearest cells first.
    void FindNeighbours(const Member& self, float range) {
        const Vec3 at = self.base;
        const float reach = self.agent->radius + range + widest_;
        const Cell low = CellOf(at - Vec3(reach, 0, reach)), high = CellOf(at + Vec3(reach, 0, reach));
        neighbours_.clear();
        int candidates = 0;
        // The nearest cells first, by their nearest points, so that where the cap cuts, what is left out lies in cells
        // no nearer than those looked through. Wide, for a cell may lie at the very end of the numbers.
        cells_.clear();
        for (std::int64_t x = low.first; x <= high.first; ++x) {
            for (std::int64_t z = low.second; z <= high.second; ++z) {
                const Cell cell(static_cast<int>(x), static_cast<int>(z));
                cells_.push_back({SquaredGapTo(cell, at), cell});
            }
        }
        std::ranges::sort(cells_);
        for (const Cell& cell : std::views::values(cells_)) {
            const auto [first, last] = std::ranges::equal_range(grid_, cell, {}, &Placed::cell);
            for (auto placed = first; placed != last && candidates < kMaxCandidates; ++placed) {
                const Member& other = members_[placed->member];
                if (&other == &self) continue;
                ++candidates;
                const Vec3 offset = other.base - at;
                if (offset.y >= self.agent->height || -offset.y >= other.agent->height) continue;
                const float gap = Length(Flat(offset)) - self.agent->radius - other.agent->radius;
                if (gap < range) neighbours_.push_back({&other, gap});
            }
        }
        std::ranges::sort(neighbours_, {}, [](const Neighbour& n) { return std::pair(n.gap, n.member); });
        if (Size(neighbours_) > kMaxNeighbours) neighbours_.resize(kMaxNeighbours);
    }

    void React(const Member& self) {
        NavWalker& walker = *self.walker;
        const bool minds = self.agent->obstacleAvoidanceType != AvoidanceQuality::None;
        if (!minds || self.agent->stopped() || walker.isBarging()) {
            walker.swerve = walker.shove = {};
            return;
        }
        const bool swerves = self.thinks && walker.wanted != Vec3();
        FindNeighbours(self, swerves ? kNoticeDistance : 0);
        walker.shove = Shove(self);
        if (swerves) walker.swerve = Swerve(self);
    }

    Vec3 Shove(const Member& self) const {
        Vec3 shove;
        for (const auto& [other, gap] : neighbours_) {
            if (gap > -kTouchTolerance || self.agent->avoidancePriority < other->agent->avoidancePriority) continue;
            Vec3 away = Normalized(Flat(self.base - other->base));
            // Two that were spawned on one spot.
            if (away == Vec3()) away = Rng(static_cast<std::uint64_t>(self.agent->id())).Direction();
            shove -= Flat(away) * gap * kShoveRate;
        }
        return ClampLength(shove, kMaxShoveSpeed);
    }

    Vec3 Swerve(const Member& self) {
        const NavWalker& walker = *self.walker;
        // Whoever stands at the end of the path, or beyond it, is not in the way.
        const float toEnd = Length(Flat(walker.end() - self.base));
        avoidance_.reset();
        for (const auto& [other, gap] : neighbours_) {
            if (gap + self.agent->radius + 2 * other->agent->radius > toEnd) continue;
            if (self.agent->avoidancePriority < other->agent->avoidancePriority) continue;
            avoidance_.addCircle(&other->base.x, other->agent->radius, &other->walker->velocity.x,
                                 &other->walker->wanted.x);
        }
        if (avoidance_.getObstacleCircleCount() == 0) return {};

        const dtObstacleAvoidanceParams sampling = SamplingFor(self.agent->obstacleAvoidanceType);
        Vec3 best;
        avoidance_.sampleVelocityAdaptive(&self.base.x, self.agent->radius, Length(walker.wanted), &walker.velocity.x,
                                          &walker.wanted.x, &best.x, &sampling);
        return IsFinite(best) ? best - walker.wanted : Vec3();
    }

    std::vector<Member> members_;
    std::vector<Neighbour> neighbours_;
    /// In the order of their cells.
    std::vector<Placed> grid_;
    /// Those that one search looks through, with how far each lies.
    std::vector<std::pair<float, Cell>> cells_;
    /// The largest radius of any agent, by which a search reaches past its own.
    float widest_ = 0;
    dtObstacleAvoidanceQuery avoidance_;
};

TESSERA_STAGE(Stage::Navigation, [] { PerRun<NavCrowd>().Update(); });

}  // namespace tessera::detail
