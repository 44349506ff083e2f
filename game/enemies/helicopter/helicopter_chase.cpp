/*
 * Steers the helicopter's agent after the player between StartChasing and StopChasing. Each frame
 * of the chase first looks for the player from the attack component's sighting point, then sends
 * the agent to the player's current position. Losing sight does not stop the agent here: it only
 * sets the controller's state to Flying, and the chase runs on until StopChasing is called.
 */
#include "game/enemies/helicopter/helicopter_chase.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/find.h"
#include "game/core/scene_names.h"
#include "game/enemies/helicopter/helicopter_attack.h"
#include "game/enemies/helicopter/helicopter_sight.h"
#include "game/enemies/helicopter/helicopter_states_controller.h"

namespace tessera {

void HelicopterChase::Describe(Type<HelicopterChase>& type) {
    type.Field("playerTransform", &HelicopterChase::playerTransform).Field("layerMask", &HelicopterChase::layerMask);
    type.Field("helicopterStates", &HelicopterChase::helicopterStates);
    type.State("turretPointTransform", &HelicopterChase::turretPointTransform);
    type.State("navMeshAgent", &HelicopterChase::navMeshAgent).State("chaseDistance", &HelicopterChase::chaseDistance);
    type.State("startChasing", &HelicopterChase::startChasing);
    type.Method("StartChasing", &HelicopterChase::StartChasing).Method("StopChasing", &HelicopterChase::StopChasing);
    type.Method("GetPlayerTransform", &HelicopterChase::GetPlayerTransform);
    type.Method("SetUpHelicopterchase", &HelicopterChase::SetUpHelicopterchase);
}
TESSERA_CLASS(HelicopterChase);

void HelicopterChase::OnFirstFrame() {
    navMeshAgent = Get<NavMeshAgent>();
    // A controller set beforehand is kept; only an empty reference is filled from this object.
    if (!helicopterStates) helicopterStates = Get<HelicopterStatesController>();
    if (const Ref<HelicopterAttack> attack = Get<HelicopterAttack>()) {
        turretPointTransform = attack->GetTurretPointTransform();
    }
    if (helicopterStates) chaseDistance = helicopterStates->chaseDistance;
}

void HelicopterChase::OnFrame() {
    if (!startChasing) return;
    PlayerIsInSight();
    ChasePlayer();
}

// Only a blocked look gives up the chase. A look that meets nothing changes no state, so the
// helicopter keeps heading for the player. Without a sighting point no look is made, and the chase
// goes on blind.
void HelicopterChase::PlayerIsInSight() {
    if (!turretPointTransform || !playerTransform) return;
    const Sighting seen = LookForPlayer(turretPointTransform->transform(), playerTransform->transform().position(),
                                        chaseDistance, layerMask, hit);
    // The distance rule decides again next frame; between the two radii it comes straight back to the chase.
    if (seen == Sighting::Blocked && helicopterStates) {
        helicopterStates->currentState = HelicopterStatesController::States::Flying;
    }
}

void HelicopterChase::ChasePlayer() {
    if (navMeshAgent && playerTransform) navMeshAgent->HeadFor(playerTransform->transform().position());
}

void HelicopterChase::StartChasing() {
    if (navMeshAgent) {
        // The new target is set before the agent resumes, so that it does not set off along the
        // path it had when it was stopped.
        if (playerTransform) navMeshAgent->HeadFor(playerTransform->transform().position());
        navMeshAgent->Resume();
    }
    startChasing = true;
}

void HelicopterChase::StopChasing() {
    // Cleared along with the stop, or the next OnFrame would send the agent after the player
    // again.
    startChasing = false;
    if (navMeshAgent) navMeshAgent->Stop();
}

void HelicopterChase::SetUpHelicopterchase() {
    playerTransform = Find::ByName(ObjectName::kPlayer, Search::All);
}

}  // namespace tessera
