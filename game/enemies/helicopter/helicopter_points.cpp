/*
 * Steers an agent round a list of points, while the caller keeps the list and the index between
 * calls.
 */
#include "game/enemies/helicopter/helicopter_points.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace tessera {

bool HeadForPoint(const Ref<NavMeshAgent>& agent, const std::vector<Ref<Object>>& points, int index) {
    if (!agent || !InRange(points, index) || !points[index]) return false;
    agent->HeadFor(points[index]->transform().position());
    return true;
}

bool PassedPoint(const Ref<NavMeshAgent>& agent, const std::vector<Ref<Object>>& points, int& index, float reach) {
    if (!agent || agent->distanceLeft() > reach || points.empty()) return false;
    // The remainder leads back to the start: with 8 points, 7 becomes 0. An empty list has
    // returned above, so the division is never by zero.
    index = (index + 1) % Size(points);
    return true;
}

void MovePointsUnder(const std::vector<Ref<Object>>& points, const Ref<Object>& parent) {
    for (const Ref<Object>& point : points) {
        if (point) point->SetParent(parent, Keep::World);
    }
}

}  // namespace tessera
