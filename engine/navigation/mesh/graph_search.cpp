#include <array>
#include <functional>

#include "engine/base/lists.h"
#include "engine/navigation/mesh/graph.h"

namespace tessera::detail {
namespace {

/// How far something may be from the mesh, sideways and in height, and still count as standing on it.
constexpr float kFootingReach = 2;
constexpr float kFootingHeight = 5;
/// A pivot up to this far above a floor is on it: the player's is at the waist.
constexpr float kPivotHeight = 1.5f;
/// A floor above a point counts as this many times farther away than one below.
constexpr float kOverheadPenalty = 2;
constexpr float kFar = 2000;
constexpr int kMaxCorners = 256;

/// How badly a point of the ground would do as the place where something stands, given the way from there to it.
float Misfit(Vec3 offset) {
    const float gap = offset.y >= 0 ? std::max(0.0f, offset.y - kPivotHeight) : -offset.y * kOverheadPenalty;
    return SquaredLength({offset.x, gap, offset.z});
}

}  // namespace

/// Finds the point of the mesh with the lowest finite cost. Detour's own search knows neither the exact floors nor the
/// islands.
class NavGraph::NearestSearch : dtPolyQuery {
public:
    using Cost = std::function<float(Vec3 offset)>;

    NearestSearch(const NavGraph& graph, Vec3 point, int island, Cost cost)
        : graph_(graph), point_(point), island_(island), cost_(std::move(cost)) {}

    std::optional<NavSpot> Within(Vec3 reach) {
        // Detour walks every tile under the box, also where there is none, and polygons are only roughly in height.
        const Vec3 low = glm::max(point_ - reach - kUp, graph_.extent_.min);
        const Vec3 high = glm::min(point_ + reach + kUp, graph_.extent_.max);
        if (!IsFinite(point_) || !glm::all(glm::lessThanEqual(low, high))) return std::nullopt;
        const Vec3 center = (low + high) * 0.5f;
        const Vec3 half = high - center;
        graph_.query_.queryPolygons(&center.x, &half.x, &graph_.filter_, this);
        return best_;
    }

private:
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const dtPolyRef polygon : std::span(polygons, static_cast<size_t>(count))) {
            if (island_ != kAnyIsland && graph_.IslandOf(polygon) != island_) continue;
            Vec3 nearest;
            graph_.query_.closestPointOnPoly(polygon, &point_.x, &nearest.x, nullptr);
            nearest = graph_.OnFloor(nearest);
            const float cost = cost_(point_ - nearest);
            if (cost >= lowestCost_) continue;
            lowestCost_ = cost;
            best_ = {polygon, nearest};
        }
    }

    const NavGraph& graph_;
    Vec3 point_;
    int island_;
    Cost cost_;
    float lowestCost_ = kInfinity;
    std::optional<NavSpot> best_;
};

float NavGraph::FloorAt(Vec3 point) const {
    const Vec3 cells = (point - extent_.min) * static_cast<float>(kNavCellsPerUnit);
    const Int2 cell{FloorToInt(cells.x), FloorToInt(cells.z)};
    const Int2 tile = cell / kNavTileCells;
    if (cell.x < 0 || cell.y < 0 || tile.x >= tileCount_.x || tile.y >= tileCount_.y) return point.y;
    const NavFloors& floors = floors_[tile.x + tile.y * tileCount_.x];
    return floors.Nearest(cell.x % kNavTileCells, cell.y % kNavTileCells, point.y).value_or(point.y);
}

std::optional<NavSpot> NavGraph::Nearest(Vec3 point, float maxDistance) const {
    const auto cost = [=](Vec3 offset) { return Length(offset) <= maxDistance ? Length(offset) : kInfinity; };
    return NearestSearch(*this, point, kAnyIsland, cost).Within(Vec3(maxDistance));
}

std::optional<NavSpot> NavGraph::Under(Vec3 point, float reach, float height, int island) const {
    const auto cost = [=](Vec3 offset) {
        return Length(Flat(offset)) <= reach && std::abs(offset.y) <= height ? Misfit(offset) : kInfinity;
    };
    return NearestSearch(*this, point, island, cost).Within({reach, height, reach});
}

std::optional<NavSpot> NavGraph::Footing(Vec3 point) const {
    return Under(point, kFootingReach, kFootingHeight, kAnyIsland);
}

std::optional<NavSpot> NavGraph::Project(Vec3 point, int island) const {
    // The ground straight below comes before a tower nearby, however high the point is.
    for (const float reach : {1.0f, 4.0f, 16.0f, 64.0f, kFar}) {
        if (const auto spot = Under(point, reach, kFar, island)) return spot;
    }
    return std::nullopt;
}

std::optional<NavGoal> NavGraph::FindGoal(const NavSpot& from, Vec3 destination) const {
    const auto wanted = Project(destination, kAnyIsland);
    if (!wanted) return std::nullopt;
    if (IslandOf(wanted->polygon) == IslandOf(from.polygon)) return NavGoal{*wanted, true};
    return NavGoal{Project(wanted->position, IslandOf(from.polygon)).value_or(from), false};
}

NavRoute NavGraph::FindRoute(const NavSpot& from, const NavSpot& to) const {
    std::array<dtPolyRef, kMaxRoutePolygons> polygons;
    int count = 0;
    // A straight line is cheaper to find than a search, and the search only comes close to it.
    float stoppedAt = 0;
    query_.raycast(from.polygon, &from.position.x, &to.position.x, &filter_, &stoppedAt, nullptr, polygons.data(),
                   &count, kMaxRoutePolygons);
    if (count == 0 || polygons[count - 1] != to.polygon) {
        query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, polygons.data(), &count,
                        kMaxRoutePolygons);
    }
    if (count == 0) return {{from.polygon}, from.position};

    NavRoute route{{polygons.begin(), polygons.begin() + count}, to.position};
    if (route.polygons.back() != to.polygon) {
        query_.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    }
    return route;
}

std::vector<Vec3> NavGraph::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    std::array<float, 3 * kMaxCorners> found;
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), Size(polygons), found.data(), nullptr, nullptr, &count,
                            kMaxCorners);
    std::vector<Vec3> corners;
    for (int i = 0; i < count; ++i) corners.push_back(OnFloor({found[3 * i], found[3 * i + 1], found[3 * i + 2]}));
    return corners;
}

std::optional<NavigationHit> NavGraph::CastRay(const NavSpot& from, Vec3 to) const {
    std::array<dtPolyRef, kMaxRoutePolygons> polygons;
    int count = 0;
    float stoppedAt = 0;
    NavigationHit hit;
    query_.raycast(from.polygon, &from.position.x, &to.x, &filter_, &stoppedAt, &hit.normal.x, polygons.data(), &count,
                   kMaxRoutePolygons);
    if (stoppedAt >= 1) return std::nullopt;

    const Vec3 end = Lerp(from.position, to, stoppedAt);
    query_.closestPointOnPoly(count > 0 ? polygons[count - 1] : from.polygon, &end.x, &hit.position.x, nullptr);
    hit.position = OnFloor(hit.position);
    hit.distance = Length(Flat(hit.position - from.position));
    return hit;
}

std::optional<NavigationHit> NavGraph::ClosestEdge(const NavSpot& from) const {
    NavigationHit hit;
    const dtStatus status = query_.findDistanceToWall(from.polygon, &from.position.x, kFar, &filter_, &hit.distance,
                                                      &hit.position.x, &hit.normal.x);
    if (dtStatusFailed(status) || hit.distance >= kFar) return std::nullopt;
    hit.position = OnFloor(hit.position);
    hit.normal = Normalized(Flat(from.position - hit.position));
    return hit;
}

}  // namespace tessera::detail
