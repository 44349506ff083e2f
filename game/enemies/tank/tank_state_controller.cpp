/*
 * Runs the tank's state machine once a frame. The turret's ranges are copied afresh, the player's
 * distance chooses between attacking, firing and idling, and the health test comes last so that it
 * overrides that choice. A choice made by distance also sets how far from its goal the agent
 * stops. After Death, further frames return at once, and TankWreck acts on that state.
 */
#include "game/enemies/tank/tank_state_controller.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_damaged.h"

namespace tessera {

void TankStateController::Describe(Type<TankStateController>& type) {
    type.Field("myAIState", &TankStateController::myAIState).Field("player", &TankStateController::player);
    type.State("_agent", &TankStateController::_agent).State("fireRange", &TankStateController::fireRange);
    type.State("attackRange", &TankStateController::attackRange).State("health", &TankStateController::health);
    type.Field("isSearching", &TankStateController::isSearching);
    type.State("_attackController", &TankStateController::_attackController);
    type.State("_tankDamaged", &TankStateController::_tankDamaged);
    type.Method("AIInputs", &TankStateController::AIInputs).Method("CheckHealth", &TankStateController::CheckHealth);
}
TESSERA_CLASS(TankStateController);

void TankStateController::OnFirstFrame() {
    myAIState = AIStates::Initialized;
    _attackController = Get<AttackController>();
    _tankDamaged = Get<TankDamaged>();
    _agent = Get<NavMeshAgent>();
    if (_attackController) {
        fireRange = _attackController->GetFireRange();
        attackRange = _attackController->GetAttackRange();
    }
    // Without a TankDamaged, health keeps its default of 0, which AIInputs takes as dead.
    if (_tankDamaged) health = _tankDamaged->health;
}

void TankStateController::AIInputs() {
    // Death is final: the tank waits for its removal.
    if (myAIState == AIStates::Death) return;
    if (_attackController) {
        fireRange = _attackController->GetFireRange();
        attackRange = _attackController->GetAttackRange();
    }
    if (player) {
        const float distance = Distance(player->transform().position(), transform().position());
        const bool lost = _attackController && _attackController->isPlayerLost;
        // With an attack range of 100 and a fire range of 60, a player at 80 units gives
        // Attacking, at 50 Firing and at 120 Idle. While isSearching is set, or the player is lost
        // beyond the attack range, no branch is taken, and both the state and the stopping
        // distance stay as they were.
        if (distance < attackRange && distance > fireRange && !isSearching) {
            SetState(AIStates::Attacking, kHoldingDistance);
        } else if (distance < fireRange && !isSearching) {
            SetState(AIStates::Firing, kHoldingDistance);
        } else if (!lost && !isSearching) {
            SetState(AIStates::Idle, 0);
        }
    }
    // Stands outside the player test, so a tank that was given no player can still die.
    if (health <= 0) Die();
}

void TankStateController::SetState(AIStates state, float stoppingDistance) {
    myAIState = state;
    if (_agent) _agent->stoppingDistance = stoppingDistance;
}

// Runs once as long as nothing resets the state, since AIInputs returns early on Death.
void TankStateController::Die() {
    myAIState = AIStates::Death;
    if (_agent) _agent->Stop();
    if (_tankDamaged) _tankDamaged->TankDisabled();
}

}  // namespace tessera
