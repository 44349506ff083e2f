#pragma once

#include "engine/scene/component.h"

namespace tessera {

class HelicopterAnimations;
class HelicopterAttack;
class HelicopterChase;
class HelicopterDamage;
class HelicopterMovement;
class HelicopterSearch;
class HelicopterSecondaryAttack;

/// The helicopter's brain. Every frame it picks a state from the player's distance, and the first frame in a state
/// stops every other behaviour and starts that state's own. While it attacks it takes turns between the turret and
/// the bombing circle.
class HelicopterStatesController : public Component {
public:
    enum class States { Flying, Chasing, Attacking, Searching };

    States currentState = States::Flying;
    /// World units.
    float chaseDistance = 0;
    float attackDistance = 0;
    /// Seconds of the blind patrol that follows a search that found nothing.
    float secondsToStopLooking = 0;
    /// Seconds that one kind of attack lasts before the other takes over.
    float secondsToChangeAttackType = 0;

    Ref<HelicopterMovement> helicopterMovement;
    Ref<HelicopterChase> helicopterChase;
    Ref<HelicopterAttack> helicopterAttack;
    Ref<HelicopterSecondaryAttack> helicopterSecondaryAttack;
    Ref<HelicopterSearch> helicopterSearch;
    Ref<HelicopterAnimations> helicopterAnimations;
    Ref<HelicopterDamage> helicopterDamage;

    /// A state's entry runs when the machine is in it and its flag is set. The helicopter starts patrolling by its
    /// take-off, not by the patrol's entry.
    bool toFly = false;
    bool toChase = true;
    bool toAttack = true;
    bool toSearch = true;
    /// Holds the state at attacking for as long as the bombing circle runs.
    bool secondaryAttackActivated = false;
    Ref<Object> playerTransform;
    /// 0 the turret, 1 the bombing circle.
    int attackType = 0;

    static void Describe(Type<HelicopterStatesController>& type);

    void FromSearchToFly();
    void FromAttackToSearch() { currentState = States::Searching; }
    void FromChaseToFly() { currentState = States::Flying; }
    void FromSearchToChase() { currentState = States::Chasing; }
    void StopSecondaryAttack();
    float GetChasingDistance() const { return chaseDistance; }
    float GetAttackDistance() const { return attackDistance; }
    /// The parts of the helicopter, for whoever would reach them through its brain.
    Ref<HelicopterMovement> HelicopterMovementI() const { return helicopterMovement; }
    Ref<HelicopterChase> HelicopterChaseI() const { return helicopterChase; }
    Ref<HelicopterAttack> HelicopterAttackI() const { return helicopterAttack; }
    Ref<HelicopterSecondaryAttack> HelicopterSecondaryAttackI() const { return helicopterSecondaryAttack; }
    Ref<HelicopterSearch> HelicopterSearchI() const { return helicopterSearch; }
    Ref<HelicopterAnimations> HelicopterAnimationsI() const { return helicopterAnimations; }
    Ref<HelicopterDamage> HelicopterDamageI() const { return helicopterDamage; }

    /// Takes each part from the helicopter's own object.
    void InitializeObjects();
    /// Sets this one's radii and times and every part's tuning to their defaults, and has each part find what it needs
    /// in the scene: a tool for setting a helicopter up afresh, which scene data may bind. Nothing in play calls it.
    void SetupHelicopter();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void StatesController();
    void StatesMachine();
    /// Clears the flag of the state that is entered, and sets the others'.
    void Enter(bool& flag);
    void EnterFlying();
    void EnterChasing();
    void EnterAttacking();
    void EnterSearching();
    Routine AttackingManager();
    Routine StopCheckingForPlayer();
};

}  // namespace tessera
