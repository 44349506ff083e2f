/*
 * Moves the helicopter along its patrol and up and down. The agent steers on the level, while
 * height is the agent's base offset, which routines change by a fixed step at the end of each
 * frame. The first frame starts the take-off; when that reaches its height, FinishTakeOff turns
 * the patrol on, and from then on OnFrame picks a new waypoint at each arrival. StopFlying and
 * ContinueFlying pause and resume the patrol, and the attack asks for the lower height and the
 * return.
 */
#include "game/enemies/helicopter/helicopter_movement.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/helicopter/helicopter_animations.h"
#include "game/enemies/helicopter/helicopter_names.h"
#include "game/enemies/helicopter/helicopter_points.h"
#include "game/enemies/helicopter/helicopter_search.h"
#include "game/enemies/helicopter/helicopter_secondary_attack.h"

namespace tessera {
namespace {

/// Of the base offset, each frame: at 60 frames a second the take-off to 24 lasts two seconds.
constexpr float kHeightStep = 0.2f;

// The tuning that the set-up writes.
constexpr float kTakeOffHeight = 24;
constexpr float kMovementSpeed = 10;
constexpr float kRotationSpeed = 100;
// Six below the take-off height, which is 30 steps of 0.2, or half a second at 60 frames a second.
constexpr float kAttackHeight = 18;

}  // namespace

void HelicopterMovement::Describe(Type<HelicopterMovement>& type) {
    using Self = HelicopterMovement;
    type.State("navMeshAgent", &Self::navMeshAgent);
    type.Field("takeOffDistanceLimit", &Self::takeOffDistanceLimit).Field("movementSpeed", &Self::movementSpeed);
    type.Field("rotationSpeed", &Self::rotationSpeed).Field("waypointsList", &Self::waypointsList);
    type.Field("distanceToGoDown", &Self::distanceToGoDown).Field("stopMoving", &Self::stopMoving);
    type.State("startMoving", &Self::startMoving).State("waypointsCounter", &Self::waypointsCounter);
    type.State("helicopterAnimations", &Self::helicopterAnimations).State("helicopterSearch", &Self::helicopterSearch);
    type.State("helicopterSecondaryAttack", &Self::helicopterSecondaryAttack);
    type.Method("StartTakingOff", &Self::StartTakingOff).Method("StopFlying", &Self::StopFlying);
    type.Method("ContinueFlying", &Self::ContinueFlying).Method("GoDownToAttack", &Self::GoDownToAttack);
    type.Method("GoUpAgain", &Self::GoUpAgain).Method("SetupHelicopterMovement", &Self::SetupHelicopterMovement);
    type.Method("TakeOff", &Self::TakeOff).Method("GoDown", &Self::GoDown).Method("GoUp", &Self::GoUp);
}
TESSERA_CLASS(HelicopterMovement);

void HelicopterMovement::OnFirstFrame() {
    helicopterAnimations = Get<HelicopterAnimations>();
    helicopterSearch = Get<HelicopterSearch>();
    helicopterSecondaryAttack = Get<HelicopterSecondaryAttack>();
    navMeshAgent = Get<NavMeshAgent>();
    if (navMeshAgent) {
        // Copied to the agent once; a later change to movementSpeed or rotationSpeed does not
        // reach it from here.
        navMeshAgent->speed = movementSpeed;
        navMeshAgent->angularSpeed = rotationSpeed;
    }
    StartTakingOff();
}

void HelicopterMovement::OnFrame() {
    if (startMoving) MoveThroughWaypoints();
    // A switch that works once: it clears itself as it stops the patrol, so that a later
    // ContinueFlying is not undone on the next frame.
    if (stopMoving) {
        stopMoving = false;
        StopFlying();
    }
}

void HelicopterMovement::StartTakingOff() {
    StartRoutine("TakeOff", TakeOff());
}

void HelicopterMovement::StopFlying() {
    if (navMeshAgent) navMeshAgent->Stop();
    // Without this, MoveThroughWaypoints would go on picking waypoints for the stopped agent.
    startMoving = false;
}

void HelicopterMovement::ContinueFlying() {
    // The waypoint is set before the agent resumes, so that it leaves for the patrol and not for
    // an older target, such as the player's last position in a chase.
    SetNextWaypoint();
    startMoving = true;
    if (navMeshAgent) navMeshAgent->Resume();
}

void HelicopterMovement::GoDownToAttack() {
    StartRoutine("GoDown", GoDown());
}

void HelicopterMovement::GoUpAgain() {
    StartRoutine("GoUp", GoUp());
}

void HelicopterMovement::MoveThroughWaypoints() {
    // Only on arrival: the agent has exactly nothing left of its path.
    if (PassedPoint(navMeshAgent, waypointsList, waypointsCounter, 0)) SetNextWaypoint();
}

void HelicopterMovement::SetNextWaypoint() {
    HeadForPoint(navMeshAgent, waypointsList, waypointsCounter);
}

// Climbs one step a frame until the offset has reached the limit. The first pass starts the tilt
// and climbs without a check. The pass that finds the limit reached finishes the take-off and
// still adds its step, so from 0 with a limit of 24 it ends near 24.2.
Routine HelicopterMovement::TakeOff() {
    for (bool first = true;; first = false) {
        co_await EndOfFrame();
        if (!navMeshAgent) co_return;
        if (first && helicopterAnimations) helicopterAnimations->StartBackTilt();
        const bool reached = !first && navMeshAgent->baseOffset >= takeOffDistanceLimit;
        if (reached) FinishTakeOff();
        navMeshAgent->baseOffset += kHeightStep;
        if (reached) co_return;
    }
}

// Runs once in each take-off. Only here does startMoving first become true by the take-off itself,
// so the patrol does not steer during the climb.
void HelicopterMovement::FinishTakeOff() {
    startMoving = true;
    if (helicopterAnimations) helicopterAnimations->StopTilts();
    // From now on the search points and the ring of the bombing circle travel with the helicopter.
    if (helicopterSearch) helicopterSearch->SetWaypointsAsChildren();
    if (helicopterSecondaryAttack) helicopterSecondaryAttack->SetPointsAsChildren();
    SetNextWaypoint();
}

Routine HelicopterMovement::GoDown() {
    return ChangeHeight(-kHeightStep, false, distanceToGoDown);
}

Routine HelicopterMovement::GoUp() {
    return ChangeHeight(kHeightStep, true, takeOffDistanceLimit);
}

// The shared loop of GoDown and GoUp; the sign of the step must agree with climbing, or the limit
// is not approached. The first pass moves without a check, and the pass that finds the limit
// reached still moves. Going down from 24 to a limit of 18 therefore ends near 17.8. The steps are
// counted in frames, not in seconds, so a lower frame rate makes the change slower.
Routine HelicopterMovement::ChangeHeight(float step, bool climbing, float limit) {
    for (bool first = true;; first = false) {
        co_await EndOfFrame();
        if (!navMeshAgent) co_return;
        const float height = navMeshAgent->baseOffset;
        const bool reached = !first && (climbing ? height >= limit : height <= limit);
        navMeshAgent->baseOffset += step;
        if (reached) co_return;
    }
}

void HelicopterMovement::SetupHelicopterMovement() {
    waypointsList.clear();
    const Ref<Object> aux = HelicopterNames::AuxObjects();
    const Ref<Object> patrol = aux ? aux->Child(0) : nullptr;
    if (patrol) {
        // The walk also visits the patrol object itself, which only groups the points, so it is
        // kept out of the list. If the group is not found, the list stays empty.
        patrol->Walk(Search::All, [&](Object& below) {
            if (&below != patrol.get()) waypointsList.emplace_back(below);
        });
    }
    takeOffDistanceLimit = kTakeOffHeight;
    movementSpeed = kMovementSpeed;
    rotationSpeed = kRotationSpeed;
    distanceToGoDown = kAttackHeight;
}

}  // namespace tessera
