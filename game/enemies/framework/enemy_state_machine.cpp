/*
 * Moves an enemy between idling, roaming, following, attacking and death. Run picks the steps of
 * the present state, and Handle carries out enter, update, transition and exit in that order, with
 * _enter telling whether the state is new. Transitions read the flags that the updates and the
 * enemy's own routines set on the enemy, so a flag left standing can send it straight back to the
 * state it came from. One timer serves all states in turn: the pause before roaming, the check of
 * the path, the interest in a chase and the wait before turning.
 */
#include "game/enemies/framework/enemy_state_machine.h"

#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "engine/widgets/off_screen_indicator.h"
#include "game/core/scene_management.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/objects/explosive_object.h"

namespace tessera {
namespace {

constexpr float kIdleFade = 0.2f;
constexpr float kRoamCheckSeconds = 1;
/// Squared: closer than this to its roam point it has arrived.
constexpr float kRoamArrived = 0.5f;
// The wait before the first strike when Attack begins with no attack timer set.
constexpr float kFirstAttackSeconds = 0.25f;
constexpr float kCloseInPauseSeconds = 3;
/// Once it faces its target this nearly, it holds still for a while.
constexpr float kSettledDegrees = 0.5f;
constexpr float kSettledSeconds = 1.5f;
/// Squared, as a factor of the attack distance's square: beyond it an attacker follows again.
constexpr float kFollowBackFactor = 2;

}  // namespace

void BaseEnemyStateMachine::Describe(Type<BaseEnemyStateMachine>& type) {
    type.State("onSight", &BaseEnemyStateMachine::onSight);
    type.State("validDestination", &BaseEnemyStateMachine::validDestination);
    type.State("angle", &BaseEnemyStateMachine::angle).State("targetMagnitud", &BaseEnemyStateMachine::targetMagnitud);
    type.Field("minRotation", &BaseEnemyStateMachine::minRotation);
    type.Field("minRotationTolerance", &BaseEnemyStateMachine::minRotationTolerance);
    type.State("roamTarget", &BaseEnemyStateMachine::roamTarget);
    type.State("targetDelta", &BaseEnemyStateMachine::targetDelta);
    type.State("timer", &BaseEnemyStateMachine::timer).State("attackTimer", &BaseEnemyStateMachine::attackTimer);
    type.State("attakMoveTimer", &BaseEnemyStateMachine::attakMoveTimer);
    type.State("enter", &BaseEnemyStateMachine::_enter).Field("enemy", &BaseEnemyStateMachine::enemy);
    type.Field("interestTimer", &BaseEnemyStateMachine::interestTimer);
}
TESSERA_CLASS(BaseEnemyStateMachine);

void EnemyStateMachine::Describe(Type<EnemyStateMachine>& type) {
    type.Extends<BaseEnemyStateMachine>().Method("Run", &EnemyStateMachine::Run);
}
TESSERA_CLASS(EnemyStateMachine);

/// The steps of one state; a missing one does nothing.
struct EnemyStateMachine::Steps {
    // Handle calls this one without testing it for null, so each state passed there has to name an
    // enter step.
    void (BaseEnemyStateMachine::*enter)() = nullptr;
    void (BaseEnemyStateMachine::*update)() = nullptr;
    void (BaseEnemyStateMachine::*transition)() = nullptr;
    void (BaseEnemyStateMachine::*exit)() = nullptr;
};

void EnemyStateMachine::Run() {
    if (!enemy) return;
    using Self = BaseEnemyStateMachine;
    switch (state()) {
        case State::Init: return Handle({&Self::Init_Enter});
        case State::Idle: return Handle({&Self::Idle_Enter, &Self::Idle_Update, &Self::Idle_Transition});
        case State::Roam:
            return Handle({&Self::Roam_Enter, &Self::Roam_Update, &Self::Roam_Transition, &Self::Roam_Exit});
        // Without steps Handle is not called, so _enter keeps its value and nothing here leads out
        // of Patrol; the enemy's forced follow does that.
        case State::Patrol: return;
        case State::Follow:
            return Handle({&Self::Follow_Enter, &Self::Follow_Update, &Self::Follow_Transition, &Self::Follow_Exit});
        case State::Attack:
            return Handle({&Self::Attack_Enter, &Self::Attack_Update, &Self::Attack_Transition, &Self::Attack_Exit});
        case State::Dead: return Handle({&Self::Dead_Enter, &Self::Dead_Update, nullptr, &Self::Dead_Exit});
    }
}

void EnemyStateMachine::Handle(const Steps& steps) {
    // A change of state is found by comparing at the end. When Idle_Transition chooses Follow,
    // this run still ends as Idle, and Follow_Enter comes with the next run.
    const State was = state();
    if (_enter) {
        (this->*steps.enter)();
        // Cleared before the comparison below, which sets it again when the enter step itself has
        // changed the state, as Init_Enter does.
        _enter = false;
    }
    // The enter step may have removed the enemy.
    if (!enemy) return;
    if (steps.update) (this->*steps.update)();
    if (steps.transition) (this->*steps.transition)();
    if (state() == was) return;
    // The state has already changed when the exit step runs, so that step must not ask state()
    // which one it is leaving.
    if (steps.exit) (this->*steps.exit)();
    _enter = true;
}

bool BaseEnemyStateMachine::Alive() const {
    // Without health it cannot be hurt, so it never dies.
    return !enemy->stats() || enemy->stats()->Alive();
}

void BaseEnemyStateMachine::PlayMoving(std::string_view movingClip, float fade) {
    const bool moving = enemy->velocity() != Vec3{};
    enemy->PlayAnimationByType(moving ? movingClip : Enemy::AnimationName::Idle, fade);
}

Vec3 BaseEnemyStateMachine::FlatDelta(Vec3 point) const {
    return Flat(point - enemy->position());
}

void BaseEnemyStateMachine::HaltWhereItStands() {
    if (enemy->navigation()) enemy->navigation()->Warp(enemy->position());
}

void BaseEnemyStateMachine::Init_Enter() {
    SetState(State::Idle);
}

void BaseEnemyStateMachine::Idle_Enter() {
    enemy->StartRoutine("SetFollowByDistance", enemy->SetFollowByDistance());
    enemy->PlayAnimationByType(Enemy::AnimationName::Idle, kIdleFade);
    // Other enemies leave the timer as the last state set it, which is why Idle_Update tests the
    // behaviour as well.
    if (behaviourType() == Enemy::BehaviourType::Roam) timer.Set(enemy->moveRange().Get());
}

void BaseEnemyStateMachine::Idle_Update() {
    if (timer.Over() && behaviourType() == Enemy::BehaviourType::Roam) {
        validDestination = enemy->RandomPoint(roamTarget);
        enemy->isRoaming = true;
    }
}

// The checks run from weakest to strongest and the last one that holds wins: following beats
// roaming, and death beats both. The other transitions keep the same order, with death at the end.
void BaseEnemyStateMachine::Idle_Transition() {
    if (enemy->isRoaming) SetState(State::Roam);
    if (enemy->isFollowing) SetState(State::Follow);
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::RoamValidateDestination() {
    const float halfHeight = enemy->collider() ? enemy->collider()->bounds().size().y / 2 : 0;
    // The line ends half a body height above the point, at 1 unit for a collider 2 units tall, so
    // that the ground under the point does not count as an obstacle.
    const Vec3 end = roamTarget + Vec3{0, halfHeight, 0};
    validDestination = !Physics::CastLine(enemy->eyePointPosition(), end);
}

void BaseEnemyStateMachine::Roam_Enter() {
    RoamValidateDestination();
    if (enemy->navigation()) enemy->navigation()->speed = enemy->walk();
    timer.Set(kRoamCheckSeconds);
}

void BaseEnemyStateMachine::Roam_Update() {
    // The walk starts at once, while the change to idle is blended over 0.2 s.
    PlayMoving(Enemy::AnimationName::Walk, enemy->velocity() != Vec3{} ? 0 : kIdleFade);
    if (timer.Over()) {
        RoamValidateDestination();
        timer.Set(kRoamCheckSeconds);
    }
    targetDelta = FlatDelta(roamTarget);
    angle = enemy->Rotate(targetDelta);
    // It turns on the spot first, and is sent off only when it roughly faces the point and nothing
    // stands in the way.
    if (angle < minRotation && validDestination) {
        if (enemy->navigation()) enemy->navigation()->HeadFor(roamTarget);
        enemy->isRoaming = SquaredLength(roamTarget - enemy->position()) > kRoamArrived;
    }
}

void BaseEnemyStateMachine::Roam_Transition() {
    if (!validDestination) {
        // Idle_Transition would go back to Roam at once if this stayed set, without waiting for a
        // new point.
        enemy->isRoaming = false;
        SetState(State::Idle);
    }
    if (enemy->isFollowing) {
        enemy->isRoaming = false;
        SetState(State::Follow);
    }
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::Roam_Exit() {
    HaltWhereItStands();
}

void BaseEnemyStateMachine::Follow_Enter() {
    // The chase opens with a turn: Follow_Update sends the enemy running only after it has faced
    // the target.
    onSight = false;
    if (enemy->navigation()) enemy->navigation()->speed = enemy->run();
    // Nothing in Follow winds this up again, so it limits the whole chase and not just the time
    // without sight.
    timer.Set(interestTimer);
    // A wait already set is kept, so going to and fro between Follow and Attack does not put off
    // the next strike.
    if (!attackTimer.set) attackTimer.Set(enemy->attackRange().Get());
}

void BaseEnemyStateMachine::Strike() {
    if (enemy->type() == Enemy::Type::Spider) {
        if (enemy->explosion()) enemy->explosion()->Explode();
        return;
    }
    // The next wait begins when the attack is over, not when it starts. The callback comes after
    // the attack's routine has waited, so both this component and its enemy are tested again.
    enemy->Attack([self = Ref<BaseEnemyStateMachine>(this)] {
        if (self) self->attackTimer.Set(self->enemy ? self->enemy->attackRange().Get() : 0);
    });
}

void BaseEnemyStateMachine::Follow_Update() {
    if (!enemy->target) return;
    enemy->targetPosition = enemy->target->position();
    PlayMoving(Enemy::AnimationName::Run, kIdleFade);
    targetDelta = FlatDelta(enemy->targetPosition);
    if (onSight) {
        if (enemy->navigation()) enemy->navigation()->HeadFor(enemy->targetPosition);
        targetMagnitud = SquaredLength(targetDelta);
        // Renewed only once the enemy has faced its target, so the change to Attack waits for the
        // turn.
        enemy->onAttackRange = targetMagnitud < enemy->distance()->pow2Attack();
    } else {
        angle = enemy->Rotate(targetDelta);
        onSight = angle < minRotation;
    }
    targetMagnitud = SquaredLength(targetDelta);
    // Both sides are squares: with an attack distance of 10, a target 8 units away gives 64
    // against 100 and is struck.
    if (attackTimer.Over() && targetMagnitud < enemy->distance()->pow2Attack()) Strike();
}

void BaseEnemyStateMachine::Follow_Transition() {
    if (!enemy->target || timer.Over()) {
        // The watch that Idle_Enter starts ends at once while this is set, and Idle_Transition
        // would return to Follow.
        enemy->isFollowing = false;
        SetState(State::Idle);
    }
    // Tested after the interest timer, so an enemy that reaches its target just as the time runs
    // out attacks.
    if (enemy->onAttackRange) {
        enemy->isFollowing = false;
        SetState(State::Attack);
    }
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::Follow_Exit() {
    HaltWhereItStands();
}

void BaseEnemyStateMachine::Attack_Enter() {
    timer.Set(enemy->lookRange().Get());
    if (!attackTimer.set) attackTimer.Set(kFirstAttackSeconds);
}

void BaseEnemyStateMachine::Attack_Update() {
    if (!enemy->target) return;
    enemy->targetPosition = enemy->target->position();
    PlayMoving(Enemy::AnimationName::Run, kIdleFade);
    targetDelta = FlatDelta(enemy->targetPosition);
    // Measured before any turn of this run; AttackMovement and the aim test below both work with
    // this value.
    angle = Angle(targetDelta, enemy->transform().forward());
    AttackMovement();
    AttackRotation();
    // A target that steps back during an attack does not break it off; the distance counts again
    // when the attack is over.
    if (!enemy->isAttacking) {
        targetMagnitud = SquaredLength(targetDelta);
        // The wider limit keeps the enemy from flickering between the two states. With an attack
        // distance of 10 it attacks below 100 squared, but follows again only above 200, about
        // 14.1 units; in between it stays.
        enemy->onFollowRange = targetMagnitud > kFollowBackFactor * enemy->distance()->pow2Attack();
    }
    if (attackTimer.Over()) {
        if (angle > minRotation) {
            // Not facing the target costs it the shot: a new wait is drawn instead.
            attackTimer.Set(enemy->attackRange().Get());
        } else {
            Strike();
        }
    }
}

void BaseEnemyStateMachine::AttackMovement() {
    if (angle > minRotation) return;
    targetMagnitud = SquaredLength(targetDelta);
    if (targetMagnitud <= enemy->distance()->pow2Stop()) {
        HaltWhereItStands();
        // Set anew at each run inside the stop distance, so the enemy closes in again only 3
        // seconds after the target has left it.
        attakMoveTimer.Set(kCloseInPauseSeconds);
    } else if (attakMoveTimer.Over() && enemy->navigation()) {
        enemy->navigation()->HeadFor(enemy->targetPosition);
    }
}

void BaseEnemyStateMachine::AttackRotation() {
    // Rotate is called only when the timer is over. It gives the angle before its turn, so the
    // pause of 1.5 s starts once the enemy was already within half a degree.
    if (timer.Over() && enemy->Rotate(targetDelta) < kSettledDegrees) timer.Set(kSettledSeconds);
}

void BaseEnemyStateMachine::Attack_Transition() {
    if (!enemy->target) {
        SetState(State::Idle);
        enemy->onAttackRange = false;
    }
    if (enemy->onFollowRange) {
        SetState(State::Follow);
        // Follow_Update does not renew this flag until the enemy has turned to its target, so left
        // set it would send Follow straight back to Attack.
        enemy->onAttackRange = false;
    }
    if (!Alive()) SetState(State::Dead);
}

void BaseEnemyStateMachine::Attack_Exit() {
    // Enemy::Attack refuses a new attack while this is set.
    enemy->isAttacking = false;
}

void BaseEnemyStateMachine::Dead_Enter() {
    Enemy& dead = *enemy;
    const std::string scene = SceneManagement::Name();
    if (SceneManagement::IsSniperMode(scene) && !SceneManagement::IsVehicleMode(scene)) {
        Log::Info("Remove Arrow offscreen indicator for: {}", dead.object().name());
        // The marker may not have been looked up on the first frame, so it is sought here when
        // still absent.
        if (!dead.OffScreenScript) dead.OffScreenScript = Find::ByType<OffScreenIndicator>();
        Log::Info("OffScreenScript check: {}", dead.OffScreenScript ? dead.OffScreenScript->object().name() : "null");
        if (!dead.OffScreenScript) {
            Log::Info("OffScreenScript NotFound or null");
        } else {
            dead.OffScreenScript->RemoveIndicator(&dead.object());
        }
    }
    // Comes last because the indicator is removed by this object. Handle tests its enemy again
    // right after this step for the same reason.
    Destroy(&dead.object());
}

}  // namespace tessera
