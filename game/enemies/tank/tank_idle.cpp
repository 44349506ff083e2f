/*
 * Sends the tank between patrol points, turns its gun back to rest and runs the search for a lost
 * player. TankAIController calls in anew every frame, so progress is kept in `lastIndex` and
 * `waitingToFoundTarget`, while the driving is left to TankMovement. A search ends on reaching
 * GhostObject2 or when its timer runs out; both go through EndSearch, which restores Idle and
 * clears the lost and searching flags.
 */
#include "game/enemies/tank/tank_idle.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_ai_controller.h"
#include "game/enemies/tank/tank_movement.h"
#include "game/enemies/tank/tank_state_controller.h"

namespace tessera {

void TankIdle::Describe(Type<TankIdle>& type) {
    type.Field("wayPoints", &TankIdle::wayPoints).State("lastIndex", &TankIdle::lastIndex);
    type.State("waitingToFoundTarget", &TankIdle::waitingToFoundTarget);
    type.State("_tankAIController", &TankIdle::_tankAIController);
    type.State("_tankStateController", &TankIdle::_tankStateController);
    type.State("_attackController", &TankIdle::_attackController).State("_agent", &TankIdle::_agent);
    type.State("_tankHead", &TankIdle::_tankHead);
    type.Method("ChooseWayPoint", &TankIdle::ChooseWayPoint).Method("IsNotAiming", &TankIdle::IsNotAiming);
    type.Method("IsAISearching", &TankIdle::IsAISearching).Method("IsAIIdle", &TankIdle::IsAIIdle);
    type.Method("ReturnToIdle", &TankIdle::ReturnToIdle);
}
TESSERA_CLASS(TankIdle);

void TankIdle::OnFirstFrame() {
    lastIndex = 0;
    _tankAIController = Get<TankAIController>();
    _tankStateController = Get<TankStateController>();
    _attackController = Get<AttackController>();
    _agent = Get<NavMeshAgent>();
    if (_attackController && _attackController->head) _tankHead = _attackController->head->transform();
}

void TankIdle::ChooseWayPoint() {
    const Ref<Transform> current = AtOrEmpty(wayPoints, lastIndex);
    if (current && Distance(transform().position(), current->position()) < kReachedPoint) {
        // The draw may give the point just reached; the tank is then still within kReachedPoint on
        // the next idle frame and draws again.
        lastIndex = Random::Range(0, Size(wayPoints));
    }
    const Ref<Transform> next = AtOrEmpty(wayPoints, lastIndex);
    const Ref<TankMovement> movement = Get<TankMovement>();
    if (next && movement) movement->IsMoving(next->object());
}

void TankIdle::IsNotAiming() {
    if (!_tankHead) return;
    Transform& head = *_tankHead;
    // Rest is the level direction from the head to the tank's origin, not the hull's forward, so
    // it depends on the head sitting off that origin.
    const Vec3 rest = Flat(transform().position() - head.position());
    // At 8 radians a second, a frame of 0.02 seconds allows a turn of 0.16 radians, about 9
    // degrees.
    head.Face(TurnTowards(head.forward(), rest, Degrees(kRestTurn * Time::Delta()), 0.5f));
}

void TankIdle::IsAISearching() {
    const Ref<TankMovement> movement = Get<TankMovement>();
    const Ref<Transform> marker = _attackController ? _attackController->GhostObject2 : nullptr;
    if (marker && movement) movement->IsMoving(marker->object());
    if (marker && Distance(marker->position(), transform().position()) < kReachedMarker) EndSearch();
    // This runs on every searching frame; without the flag each one would start another timer.
    if (!waitingToFoundTarget) {
        waitingToFoundTarget = true;
        StartRoutine("ReturnToIdle", ReturnToIdle());
    }
}

void TankIdle::EndSearch() {
    using AIStates = TankStateController::AIStates;
    // The timer can run out after the tank has died, and must not bring it back to Idle.
    if (_tankStateController && _tankStateController->myAIState != AIStates::Death) {
        _tankStateController->isSearching = false;
        _tankStateController->myAIState = AIStates::Idle;
    }
    if (_attackController) _attackController->isPlayerLost = false;
}

Routine TankIdle::ReturnToIdle() {
    co_await Seconds(kSearchSeconds);
    // Not stopped when the marker is reached first, so that the search may end twice; the next choice of state
    // puts that right.
    EndSearch();
    // Cleared only once the timer has run out, so a search begun before then falls under the timer
    // already running.
    waitingToFoundTarget = false;
}

}  // namespace tessera
