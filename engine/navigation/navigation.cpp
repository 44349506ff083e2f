/*
 * Answers path, nearest-point, ray and edge questions by handing each to the graph of the
 * narrowest running mesh. Starting points are first tied to that graph, and the later steps run
 * only if this succeeds.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/mesh/graph.h"
#include "engine/navigation/navigation_mesh.h"

namespace tessera {
namespace {

// Radius 0 fits no mesh with a clearance above 0, so `For` falls back to the narrowest. Null when
// no mesh runs or its graph is unset.
Shared<detail::NavGraph> Narrowest() {
    const Ref<NavigationMesh> mesh = NavigationMesh::For(0);
    return mesh ? mesh->graph() : nullptr;
}

}  // namespace

NavigationPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const auto graph = Narrowest();
    const auto start = graph ? graph->Footing(from) : std::nullopt;
    const auto goal = start ? graph->FindGoal(*start, to) : std::nullopt;
    if (!goal) return {};

    const detail::NavRoute route = graph->FindRoute(*start, goal->spot);
    const bool complete = goal->reachable && route.polygons.back() == goal->spot.polygon;
    return {complete ? PathStatus::Complete : PathStatus::Partial,
            graph->Corners(start->position, route.end, route.polygons)};
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const auto graph = Narrowest();
    const auto spot = graph ? graph->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<NavigationHit> Navigation::CastRay(Vec3 from, Vec3 to) {
    const auto graph = Narrowest();
    // A missing graph or a non-finite `to` counts as a start off the mesh: a hit at `from`.
    const auto start = graph && IsFinite(to) ? graph->Footing(from) : std::nullopt;
    return start ? graph->CastRay(*start, to) : NavigationHit{from};
}

std::optional<NavigationHit> Navigation::ClosestEdge(Vec3 point) {
    const auto graph = Narrowest();
    const auto start = graph ? graph->Footing(point) : std::nullopt;
    return start ? graph->ClosestEdge(*start) : std::nullopt;
}

}  // namespace tessera
