/*
 * Runs a timed search flight: a start detaches the points, heads for one and sets a timer, and
 * then each frame moves on from a reached point and looks for the player. The outcome goes to the
 * states controller, as the state `Chasing` on a sighting or as a call to `FromSearchToFly` when
 * time runs out. Nothing here stops the search by itself, so a start has to be matched by
 * `StopSearching`, which attaches the points again and cancels the timer.
 */
#include "game/enemies/helicopter/helicopter_search.h"

#include "engine/base/strings.h"
#include "engine/navigation/nav_mesh_agent.h"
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
// Only a default: the timer reads the field, which `SetUpHelicopterSearch` fills from this.
constexpr float kSecondsToStopSearching = 15;

}  // namespace

void HelicopterSearch::Describe(Type<HelicopterSearch>& type) {
    using Self = HelicopterSearch;
    type.Field("searchingWaypointsList", &Self::searchingWaypointsList);
    type.Field("searchingWaypointsParentTransform", &Self::searchingWaypointsParentTransform);
    type.Field("layerMask", &Self::layerMask).Field("secondsToStopSearching", &Self::secondsToStopSearching);
    type.Field("helicopterStates", &Self::helicopterStates);
    type.State("navMeshAgent", &Self::navMeshAgent).State("playerTransform", &Self::playerTransform);
    type.State("turretPointTransform", &Self::turretPointTransform).State("chaseDistance", &Self::chaseDistance);
    type.State("waypointsCounter", &Self::waypointsCounter).State("startFlying", &Self::startFlying);
    type.Method("StartSearching", &Self::StartSearching).Method("StopSearching", &Self::StopSearching);
    type.Method("SetWaypointsAsChildren", &Self::SetWaypointsAsChildren).Method("StartedToFly", &Self::StartedToFly);
    type.Method("SetUpHelicopterSearch", &Self::SetUpHelicopterSearch);
    type.Method("StopSearchingByTime", &Self::StopSearchingByTime);
}
TESSERA_CLASS(HelicopterSearch);

void HelicopterSearch::OnFirstFrame() {
    navMeshAgent = Get<NavMeshAgent>();
    if (!helicopterStates) helicopterStates = Get<HelicopterStatesController>();
    if (const Ref<HelicopterChase> chase = Get<HelicopterChase>()) playerTransform = chase->GetPlayerTransform();
    if (const Ref<HelicopterAttack> attack = Get<HelicopterAttack>()) {
        turretPointTransform = attack->GetTurretPointTransform();
    }
    // Copied once, so a later change to the controller's distance does not reach the search.
    if (helicopterStates) chaseDistance = helicopterStates->chaseDistance;
}

void HelicopterSearch::OnFrame() {
    if (!startFlying) return;
    MoveThroughWaypoints();
    PlayerIsInSight();
}

void HelicopterSearch::StartSearching() {
    // Comes first so that the points stand still in the world; as children they would move along
    // with the helicopter that is flying to them.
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
    // Otherwise the timer of a stopped search would still call `FromSearchToFly` and break into
    // whatever the helicopter is doing by then.
    StopRoutines("StopSearchingByTime");
}

void HelicopterSearch::RemoveWaypoints() {
    MovePointsUnder(searchingWaypointsList, searchingWaypointsParentTransform);
}

void HelicopterSearch::SetWaypointsAsChildren() {
    MovePointsUnder(searchingWaypointsList, &object());
}

void HelicopterSearch::SetNextWaypoint() {
    // Past this return the agent is known to exist, so the lines below use it untested.
    if (!HeadForPoint(navMeshAgent, searchingWaypointsList, waypointsCounter)) return;
    navMeshAgent->Resume();
    const Vec3 to = navMeshAgent->destination();
    Log::Info("Destination: ({}, {}, {})", ToText(to.x), ToText(to.y), ToText(to.z));
}

void HelicopterSearch::MoveThroughWaypoints() {
    // `PassedPoint` has already moved the counter on when `SetNextWaypoint` reads it. A remaining
    // path of exactly 10 counts as reached.
    if (PassedPoint(navMeshAgent, searchingWaypointsList, waypointsCounter, kReached)) SetNextWaypoint();
}

void HelicopterSearch::PlayerIsInSight() {
    if (!turretPointTransform || !playerTransform) return;
    // The call also turns the turret point to face the player, even when the ray is blocked or
    // hits nothing.
    const Sighting seen = LookForPlayer(turretPointTransform->transform(), playerTransform->transform().position(),
                                        chaseDistance, layerMask, hit);
    if (hit) Log::Info("{}", hit->object().tag());
    // `Blocked` and `Nothing` leave the state alone, so the search goes on behind cover until its
    // time is up.
    if (seen == Sighting::Player && helicopterStates) {
        helicopterStates->currentState = HelicopterStatesController::States::Chasing;
    }
}

Routine HelicopterSearch::StopSearchingByTime() {
    co_await Seconds(secondsToStopSearching);
    if (helicopterStates) helicopterStates->FromSearchToFly();
}

void HelicopterSearch::SetUpHelicopterSearch() {
    // Cleared first, so that running the setup again does not list the points twice.
    searchingWaypointsList.clear();
    for (const Ref<Object>& point : HelicopterNames::AuxObjectsNamedLike(HelicopterNames::kSearchingWaypoint)) {
        // The parent's name contains the waypoints' name, so the search by part returns it among
        // them; only this exact match keeps it out of the round.
        if (point->name() == HelicopterNames::kSearchingParent) {
            searchingWaypointsParentTransform = point;
        } else {
            searchingWaypointsList.push_back(point);
        }
    }
    secondsToStopSearching = kSecondsToStopSearching;
}

}  // namespace tessera
