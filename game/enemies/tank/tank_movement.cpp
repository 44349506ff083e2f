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
        navMAgent->speed = tankMovementSpeed;
        navMAgent->angularSpeed = tankRotationSpeed;
    }
}

void TankMovement::OnFrame() {
    if (isRotating) IsRotatingForwardToPlayer(destiny);
}

void TankMovement::IsMoving(const Ref<Object>& target) {
    destiny = target;
    if (!target) return;
    const Vec3 goal = target->transform().position();
    // Near 180 when the tank faces its goal.
    const float away = Angle(transform().forward(), transform().position() - goal);
    if (away > 180 - kDrivingCone) {
        isRotating = false;
        if (navMAgent) {
            navMAgent->HeadFor(goal);
            navMAgent->Resume();
        }
    } else {
        if (navMAgent) navMAgent->Stop();
        isRotating = true;
    }
    if (_tankAIController) _tankAIController->SetEngineSound(TankAIController::kMoving);
}

void TankMovement::IsRotatingForwardToPlayer(const Ref<Object>& target) {
    if (!target) return;
    const Vec3 toward = Flat(target->transform().position() - transform().position());
    transform().Face(TurnTowards(transform().forward(), toward, tankRotationSpeed2 * Time::Delta(), 0.5f));
}

void TankMovement::GoToLastKnownPosition() {
    const Ref<AttackController> turret = Get<AttackController>();
    if (!turret || !turret->GhostObject2) return;
    destiny = turret->GhostObject2->object();
    IsMoving(destiny);
}

}  // namespace tessera
