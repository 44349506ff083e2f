#include "game/enemies/helicopter/helicopter_search.h"

#include "engine/base/strings.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/enemies/helicopter/helicopter_attack.h"
#include "game/enemies/helicopter/helicopter_chase.h"
#include "game/enemies/helicopter/helicopter_names.h"
#include "game/enemies/helicopter/helicopter_points.h"
#include "game/enemies/helicopter/helicopter_sight.h"
#include "game/enemies/helicopter/helicopter_states_controller.h"

namespace tessera {
namespace {

/// Within this much of its path's end, a search point counts as reached.
constexpr float kReached = 10;
constexpr float kSecondsToStopSearching = 15;

}  // namespace

void HelicopterSearch::Describe(Type<HelicopterSearch>& type) {
    using H = HelicopterSearch;
    type.Field("searchingWaypointsList", &H::searchingWaypointsList);
    type.Field("searchingWaypointsParentTransform", &H::searchingWaypointsParentTransform);
    type.Field("layerMask", &H::layerMask).Field("secondsToStopSearching", &H::secondsToStopSearching);
    type.Field("helicopterStates", &H::helicopterStates);
    type.State("navMeshAgent", &H::navMeshAgent).State("playerTransform", &H::playerTransform);
    type.State("turretPointTransform", &H::turretPointTransform).State("chaseDistance", &H::chaseDistance);
    type.State("waypointsCounter", &H::waypointsCounter).State("startFlying", &H::startFlying);
    type.Method("StartSearching", &H::StartSearching).Method("StopSearching", &H::StopSearching);
    type.Method("SetWaypointsAsChildren", &H::SetWaypointsAsChildren).Method("StartedToFly", &H::StartedToFly);
    type.Method("SetUpHelicopterSearch", &H::SetUpHelicopterSearch);
    type.Method("StopSearchingByTime", &H::StopSearchingByTime);
}
TESSERA_CLASS(HelicopterSearch);

void HelicopterSearch::OnFirstFrame() {
    navMeshAgent = Get<NavMeshAgent>();
    if (!helicopterStates) helicopterStates = Get<HelicopterStatesController>();
    if (const Ref<HelicopterChase> chase = Get<HelicopterChase>()) playerTransform = chase->GetPlayerTransform();
    if (const Ref<HelicopterAttack> attack = Get<HelicopterAttack>()) {
        turretPointTransform = attack->GetTurretPointTransform();
    }
    if (helicopterStates) chaseDistance = helicopterStates->chaseDistance;
}

void HelicopterSearch::OnFrame() {
    if (!startFlying) return;
    MoveThroughWaypoints();
    PlayerIsInSight();
}

void HelicopterSearch::StartSearching() {
    RemoveWaypoints();
    SetNextWaypoint();
    startFlying = true;
    if (navMeshAgent) navMeshAgent->Resume();
    StartRoutine("StopSearchingByTime", StopSearchingByTime());
}

void HelicopterSearch::StopSearching() {
    SetWaypointsAsChildren();
    if (navMeshAgent) navMeshAgent->Stop();
    startFlying = false;
    StopRoutines("StopSearchingByTime");
}

void HelicopterSearch::RemoveWaypoints() {
    MovePointsUnder(searchingWaypointsList, searchingWaypointsParentTransform);
}

void HelicopterSearch::SetWaypointsAsChildren() {
    MovePointsUnder(searchingWaypointsList, &object());
}

void HelicopterSearch::SetNextWaypoint() {
    if (!HeadForPoint(navMeshAgent, searchingWaypointsList, waypointsCounter)) return;
    navMeshAgent->Resume();
    const Vec3 to = navMeshAgent->destination();
    Log::Info("Destination: ({}, {}, {})", ToText(to.x), ToText(to.y), ToText(to.z));
}

void HelicopterSearch::MoveThroughWaypoints() {
    if (PassedPoint(navMeshAgent, searchingWaypointsList, waypointsCounter, kReached)) SetNextWaypoint();
}

void HelicopterSearch::PlayerIsInSight() {
    if (!turretPointTransform || !playerTransform) return;
    const Sighting seen = LookForPlayer(turretPointTransform->transform(), playerTransform->transform().position(),
                                        chaseDistance, layerMask, hit);
    if (hit) Log::Info("{}", hit->object().tag());
    if (seen == Sighting::Player && helicopterStates) {
        helicopterStates->currentState = HelicopterStatesController::States::Chasing;
    }
}

Routine HelicopterSearch::StopSearchingByTime() {
    co_await Seconds(secondsToStopSearching);
    if (helicopterStates) helicopterStates->FromSearchToFly();
}

void HelicopterSearch::SetUpHelicopterSearch() {
    searchingWaypointsList.clear();
    const Ref<Object> aux = Find::ByName(HelicopterNames::kAuxObjects, Search::All);
    const std::vector<Ref<Object>> found =
        aux ? aux->AllNamedLike(HelicopterNames::kSearchingWaypoint) : std::vector<Ref<Object>>();
    for (const Ref<Object>& point : found) {
        if (point->name() == HelicopterNames::kSearchingParent) {
            searchingWaypointsParentTransform = point;
        } else {
            searchingWaypointsList.push_back(point);
        }
    }
    secondsToStopSearching = kSecondsToStopSearching;
}

}  // namespace tessera
