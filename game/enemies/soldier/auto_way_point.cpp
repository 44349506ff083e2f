/*
 * Links patrol points to one another by line of sight. Each point that is made searches the scene
 * afresh, replaces the shared list and has the listed points work out their links again, so the
 * links are complete only once the last point exists.
 */
#include "game/enemies/soldier/auto_way_point.h"

#include "engine/physics/physics.h"
#include "engine/scene/find.h"

namespace tessera {

void AutoWayPoint::Describe(Type<AutoWayPoint>& type) {
    type.Field("connected", &AutoWayPoint::connected).Field("waypointGroup", &AutoWayPoint::waypointGroup);
    type.Field("waypointNumber", &AutoWayPoint::waypointNumber).Field("capsuleMask", &AutoWayPoint::capsuleMask);
    type.Method("RecalculateConnectedWaypoints", &AutoWayPoint::RecalculateConnectedWaypoints);
}
TESSERA_CLASS(AutoWayPoint);

std::vector<Ref<AutoWayPoint>>& AutoWayPoint::waypointsObj() {
    return PerRun<std::vector<Ref<AutoWayPoint>>>();
}

void AutoWayPoint::RebuildWaypointList() {
    waypointsObj() = Find::AllByType<AutoWayPoint>();
    const std::vector<Ref<AutoWayPoint>> all = waypointsObj();
    for (auto point = all.rbegin(); point != all.rend(); ++point) {
        if (*point) (*point)->RecalculateConnectedWaypoints();
    }
}

void AutoWayPoint::RecalculateConnectedWaypoints() {
    connected.clear();
    const Vec3 from = transform().position();
    const std::vector<Ref<AutoWayPoint>>& all = waypointsObj();
    for (auto point = all.rbegin(); point != all.rend(); ++point) {
        if (!*point || (*point)->waypointGroup != waypointGroup) continue;
        // A point passes its own test too, unless something in capsuleMask lies at its very place;
        // three points in full view of one another hold three links each.
        const Probe sight = Probe::Capsule(from, (*point)->transform().position(), kLineOfSightCapsuleRadius);
        if (!Physics::IsOccupied(sight, capsuleMask)) connected.push_back(*point);
    }
}

}  // namespace tessera
