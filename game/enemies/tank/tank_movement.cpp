/*
 * Brings the tank to a target by either driving or turning on the spot. IsMoving takes the next
 * corner of the agent's path as `heading`, then lets the agent drive or halts it and sets
 * `isRotating`. OnFrame carries out the turn step by step, but a later IsMoving has to find the
 * hull inside the cone and clear the flag, so callers repeat the call while the tank is to move.
 */
#include "game/enemies/tank/tank_movement.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_ai_controller.h"
#include "game/enemies/tank/tank_state_controller.h"

namespace tessera {

void TankMovement::Describe(Type<TankMovement>& type) {
    type.Field("tankMovementSpeed", &TankMovement::tankMovementSpeed);
    type.Field("tankRotationSpeed", &TankMovement::tankRotationSpeed);
    type.Field("tankRotationSpeed2", &TankMovement::tankRotationSpeed2);
    type.State("destiny", &TankMovement::destiny).State("isRotating", &TankMovement::isRotating);
    type.State("isChasing", &TankMovement::isChasing).State("navMAgent", &TankMovement::navMAgent);
    type.State("_tankAIController", &TankMovement::_tankAIController);
    type.State("_tankStateController", &TankMovement::_tankStateController);
    type.Method("IsMoving", &TankMovement::IsMoving);
    type.Method("IsRotatingForwardToPlayer", &TankMovement::IsRotatingForwardToPlayer);
    type.Method("setChasing", &TankMovement::setChasing);
    type.Method("GoToLastKnownPosition", &TankMovement::GoToLastKnownPosition);
}
TESSERA_CLASS(TankMovement);

void TankMovement::OnFirstFrame() {
    navMAgent = Get<NavMeshAgent>();
    _tankAIController = Get<TankAIController>();
    _tankStateController = Get<TankStateController>();
    if (navMAgent) {
        // These replace the agent's own settings. `tankRotationSpeed` governs turns made while
        // driving, `tankRotationSpeed2` those on the spot.
        navMAgent->speed = tankMovementSpeed;
        navMAgent->angularSpeed = tankRotationSpeed;
    }
}

void TankMovement::OnFrame() {
    if (isRotating) IsRotatingForwardToPlayer(destiny);
}

void TankMovement::IsMoving(const Ref<Object>& target) {
    destiny = target;
    // Without a target the agent keeps its last order, but a turn under way halts, since `destiny`
    // is now empty.
    if (!target) return;
    const Vec3 goal = target->transform().position();
    // A path that bends round cover is driven a leg at a time: the hull squares up to the next bend, not to the goal
    // beyond it, or a tank could never get round a wall whose corner lies outside its cone.
    if (navMAgent) navMAgent->HeadFor(goal);
    heading = navMAgent && navMAgent->enRoute() ? navMAgent->nextCorner() : goal;
    // Near 180 when the tank faces its way.
    const float away = Angle(transform().forward(), transform().position() - heading);
    // The angle is taken to the line from `heading` back to the tank, so facing it squarely gives
    // 180, not 0. For a cone of 20, 165 would drive and 150 would turn.
    if (away > 180 - kDrivingCone) {
        isRotating = false;
        if (navMAgent) navMAgent->Resume();
    } else {
        // Otherwise the agent would drive on while the hull still faces elsewhere.
        if (navMAgent) navMAgent->Stop();
        isRotating = true;
    }
    if (_tankAIController) _tankAIController->SetEngineSound(TankAIController::kMoving);
}

// The target is only checked for presence; the direction comes from `heading`, as the last
// IsMoving left it.
void TankMovement::IsRotatingForwardToPlayer(const Ref<Object>& target) {
    if (!target) return;
    const Vec3 toward = Flat(heading - transform().position());
    transform().Face(TurnTowards(transform().forward(), toward, Degrees(tankRotationSpeed2 * Time::Delta()), 0.5f));
}

void TankMovement::GoToLastKnownPosition() {
    const Ref<AttackController> turret = Get<AttackController>();
    if (!turret || !turret->GhostObject2) return;
    destiny = turret->GhostObject2->object();
    IsMoving(destiny);
}

}  // namespace tessera
