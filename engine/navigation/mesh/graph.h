#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/mesh/tile.h"
#include "engine/navigation/navigation.h"

namespace tessera::detail {

constexpr int kMaxRoutePolygons = 1024;

/// A point on the ground, with the polygon that holds it.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 position;
};

struct NavGoal {
    NavSpot spot;
    /// Otherwise the spot is only as near to the goal as one can get.
    bool reachable = false;
};

/// The polygons to cross, at least one. A route that is too long to hold ends short of its goal.
struct NavRoute {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
};

/// A finished navigation mesh and the searches on it.
class NavGraph {
public:
    /// Every barrier starts closed.
    NavGraph(const NavGeometry& geometry, const NavBuild& build);

    int polygonCount() const { return static_cast<int>(islands_.size()); }
    float stepHeight() const { return stepHeight_; }
    dtNavMeshQuery* query() { return &query_; }
    const dtQueryFilter* filter() const { return &filter_; }

    /// One entry for each barrier of the geometry.
    void SetBarriers(const std::vector<bool>& closed);
    /// Changes when a barrier opens or closes.
    int revision() const { return revision_; }
    bool IsOpen(dtPolyRef polygon) const { return query_.isValidPolyRef(polygon, &filter_); }

    /// The exact height of the floor that lies nearest above or below the point; the point's own where there is none.
    float FloorAt(Vec3 point) const;
    std::optional<NavSpot> Nearest(Vec3 point, float maxDistance) const;
    /// Where something at that point would stand, if that is close by.
    std::optional<NavSpot> Footing(Vec3 point) const;
    /// Projects a destination onto the mesh, from however far.
    std::optional<NavGoal> FindGoal(const NavSpot& from, Vec3 destination) const;

    NavRoute FindRoute(const NavSpot& from, const NavSpot& to) const;
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;
    std::optional<NavigationHit> CastRay(const NavSpot& from, Vec3 to) const;
    std::optional<NavigationHit> ClosestEdge(const NavSpot& from) const;

private:
    class NearestSearch;
    static constexpr int kAnyIsland = -1;

    void AddTiles(std::vector<NavTile> tiles);
    std::vector<dtPolyRef> PolygonsIn(const Bounds& box, uint8_t area) const;
    void NumberIslands();
    size_t IndexOf(dtPolyRef polygon) const;
    int IslandOf(dtPolyRef polygon) const { return islands_[IndexOf(polygon)]; }

    std::optional<NavSpot> Under(Vec3 point, float reach, float height, int island) const;
    std::optional<NavSpot> Project(Vec3 point, int island) const;
    Vec3 OnFloor(Vec3 point) const { return {point.x, FloorAt(point), point.z}; }

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    Bounds extent_;
    Int2 tileCount_;
    float stepHeight_;
    /// For each tile, row by row.
    std::vector<NavFloors> floors_;

    /// Polygons of one number can be reached from each other. That spares a hopeless search the whole mesh.
    std::vector<int> islands_;
    /// Where each of Detour's tiles begins in `islands_`.
    std::vector<size_t> firstPolygons_;

    std::vector<std::vector<dtPolyRef>> barriers_;
    std::vector<bool> closed_;
    int revision_ = 0;
};

}  // namespace tessera::detail
