#pragma once

#include "engine/scene/component.h"

namespace tessera {

class AttackController;
class NavMeshAgent;
class TankDamaged;

/// Picks the tank's state every frame from how far away the player is, the turret's two ranges, the search and the
/// hull's health.
class TankStateController : public Component {
public:
    enum class AIStates { Initialized, Idle, Attacking, Firing, Searching, Damaged, Death };

    /// Where the tank keeps its distance from the player while it aims and fires.
    static constexpr float kHoldingDistance = 45;

    AIStates myAIState = AIStates::Initialized;
    /// Not looked up by the tank: the scene or the vehicle's set-up gives it.
    Ref<Object> player;
    Ref<NavMeshAgent> _agent;
    /// Copies of the turret's: the fire range is the inner one.
    float fireRange = 0;
    float attackRange = 0;
    /// A copy of the hull's health: taken on the first frame, and written again only by the hit that empties the hull,
    /// so between the two it stays at the full health.
    float health = 0;
    bool isSearching = false;
    Ref<AttackController> _attackController;
    Ref<TankDamaged> _tankDamaged;

    static void Describe(Type<TankStateController>& type);

    void AIInputs();
    void CheckHealth(float hp) { health = hp; }

private:
    void OnFirstFrame() override;
    void OnFrame() override { AIInputs(); }

    void SetState(AIStates state, float stoppingDistance);
    void Die();
};

}  // namespace tessera
