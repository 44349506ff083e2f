#pragma once

#include "game/core/timer.h"
#include "game/enemies/framework/enemy.h"

namespace tessera {

/// The working data of an enemy's states, and one step each to enter, update, change and leave them. The state itself
/// lives on the enemy, so that others can force one.
class BaseEnemyStateMachine : public Component {
public:
    using State = Enemy::State;

    bool onSight = false;
    bool validDestination = false;
    /// Degrees between its facing and the flat way to its goal.
    float angle = 0;
    /// Squared, and flat.
    float targetMagnitud = 0;
    /// Degrees within which it counts as facing its goal.
    float minRotation = 10;
    float minRotationTolerance = 5;
    Vec3 roamTarget;
    /// From it to its goal, flat.
    Vec3 targetDelta;
    Timer timer;
    Timer attackTimer;
    /// The pause before an attacking enemy closes in again.
    Timer attakMoveTimer;
    Ref<tessera::Enemy> enemy;
    /// Seconds a follow lasts before it gives up.
    float interestTimer = 10;

    static void Describe(Type<BaseEnemyStateMachine>& type);

    bool enter() const { return _enter; }
    void SetEnter(bool value) { _enter = value; }
    State state() const { return enemy->state(); }
    void SetState(State value) { enemy->SetState(value); }
    Enemy::BehaviourType behaviourType() const { return enemy->behaviour()->type; }

    void Init_Enter();
    void Idle_Enter();
    void Idle_Update();
    void Idle_Transition();
    void RoamValidateDestination();
    void Roam_Enter();
    void Roam_Update();
    void Roam_Transition();
    void Roam_Exit();
    void Follow_Enter();
    void Follow_Update();
    void Follow_Transition();
    void Follow_Exit();
    void Attack_Enter();
    void Attack_Update();
    void AttackMovement();
    void AttackRotation();
    void Attack_Transition();
    void Attack_Exit();
    void Dead_Enter();
    void Dead_Update() {}
    void Dead_Exit() {}

protected:
    bool _enter = false;

private:
    bool Alive() const;
    void PlayMoving(std::string_view movingClip, float fade);
    /// Flat, from the enemy to the point.
    Vec3 FlatDelta(Vec3 point) const;
    void Strike();
    void HaltWhereItStands();
};

/// Runs the current state of its enemy once a frame.
class EnemyStateMachine : public BaseEnemyStateMachine {
public:
    static void Describe(Type<EnemyStateMachine>& type);

    void Run();

private:
    void OnFrame() override { Run(); }

    struct Steps;
    void Handle(const Steps& steps);
};

}  // namespace tessera
