/*
 * Works in two steps each frame: the squared distance to the player picks a state, then that
 * state's entry runs if its flag is still set. A search or a running bombing circle suspends the
 * first step but not the second, so the From methods can still redirect the helicopter in the
 * meantime. Two timed routines feed back into this loop: one swaps the kind of attack and raises
 * the attack flag again, the other holds both radii at zero for a while.
 */
#include "game/enemies/helicopter/helicopter_states_controller.h"

#include "game/enemies/helicopter/helicopter_animations.h"
#include "game/enemies/helicopter/helicopter_attack.h"
#include "game/enemies/helicopter/helicopter_chase.h"
#include "game/enemies/helicopter/helicopter_damage.h"
#include "game/enemies/helicopter/helicopter_movement.h"
#include "game/enemies/helicopter/helicopter_search.h"
#include "game/enemies/helicopter/helicopter_secondary_attack.h"

namespace tessera {
namespace {

// The tuning that the set-up writes.
constexpr float kChaseDistance = 60;
// Has to stay below the chase distance: the chase happens in the ring between the two, and without
// that ring the state would go straight from flying to attacking.
constexpr float kAttackDistance = 40;
constexpr float kSecondsToStopLooking = 12;
constexpr float kSecondsToChangeAttackType = 10;

}  // namespace

void HelicopterStatesController::Describe(Type<HelicopterStatesController>& type) {
    using Self = HelicopterStatesController;
    type.Field("currentState", &Self::currentState).Field("chaseDistance", &Self::chaseDistance);
    type.Field("attackDistance", &Self::attackDistance).Field("secondsToStopLooking", &Self::secondsToStopLooking);
    type.Field("secondsToChangeAttackType", &Self::secondsToChangeAttackType);
    type.Field("helicopterMovement", &Self::helicopterMovement).Field("helicopterChase", &Self::helicopterChase);
    type.Field("helicopterAttack", &Self::helicopterAttack);
    type.Field("helicopterSecondaryAttack", &Self::helicopterSecondaryAttack);
    type.Field("helicopterSearch", &Self::helicopterSearch).Field("helicopterAnimations", &Self::helicopterAnimations);
    type.Field("helicopterDamage", &Self::helicopterDamage);
    type.State("toFly", &Self::toFly).State("toChase", &Self::toChase).State("toAttack", &Self::toAttack);
    type.State("toSearch", &Self::toSearch).State("secondaryAttackActivated", &Self::secondaryAttackActivated);
    type.State("playerTransform", &Self::playerTransform).State("attackType", &Self::attackType);
    type.Method("FromSearchToFly", &Self::FromSearchToFly).Method("FromAttackToSearch", &Self::FromAttackToSearch);
    type.Method("FromChaseToFly", &Self::FromChaseToFly).Method("FromSearchToChase", &Self::FromSearchToChase);
    type.Method("StopSecondaryAttack", &Self::StopSecondaryAttack);
    type.Method("GetChasingDistance", &Self::GetChasingDistance).Method("GetAttackDistance", &Self::GetAttackDistance);
    type.Method("HelicopterMovementI", &Self::HelicopterMovementI).Method("HelicopterChaseI", &Self::HelicopterChaseI);
    type.Method("HelicopterAttackI", &Self::HelicopterAttackI);
    type.Method("HelicopterSecondaryAttackI", &Self::HelicopterSecondaryAttackI);
    type.Method("HelicopterSearchI", &Self::HelicopterSearchI)
        .Method("HelicopterAnimationsI", &Self::HelicopterAnimationsI);
    type.Method("HelicopterDamageI", &Self::HelicopterDamageI);
    type.Method("InitializeObjects", &Self::InitializeObjects).Method("SetupHelicopter", &Self::SetupHelicopter);
    type.Method("AttackingManager", &Self::AttackingManager);
    type.Method("StopCheckingForPlayer", &Self::StopCheckingForPlayer);
}
TESSERA_CLASS(HelicopterStatesController);

void HelicopterStatesController::OnFirstFrame() {
    // Without a chase part there is no player to measure against, and the distance check then
    // leaves the state as it is.
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
}

void HelicopterStatesController::OnFrame() {
    StatesController();
    StatesMachine();
}

void HelicopterStatesController::StatesController() {
    // Distance does not end a search; FromSearchToFly and FromSearchToChase do. The bombing circle
    // is held likewise, so that flying beyond the attack radius does not break it off.
    if (currentState == States::Searching || secondaryAttackActivated || !playerTransform) return;
    // Squared on both sides, which spares a square root. With radii of 60 and 40, a player 50 away
    // gives 2500, between 1600 and 3600, so it chases. At exactly 40 it attacks, and at exactly 60
    // it still chases.
    const float apart = SquaredLength(playerTransform->transform().position() - transform().position());
    if (apart <= chaseDistance * chaseDistance && apart > attackDistance * attackDistance) {
        currentState = States::Chasing;
    } else if (apart <= attackDistance * attackDistance) {
        currentState = States::Attacking;
    } else {
        currentState = States::Flying;
    }
}

void HelicopterStatesController::StatesMachine() {
    // The flag makes an entry run once per stay: Enter clears it, and it is set again by entering
    // another state or, for attacking, by the timer.
    switch (currentState) {
        case States::Flying:
            if (toFly) EnterFlying();
            break;
        case States::Chasing:
            if (toChase) EnterChasing();
            break;
        case States::Attacking:
            if (toAttack) EnterAttacking();
            break;
        case States::Searching:
            if (toSearch) EnterSearching();
            break;
    }
}

void HelicopterStatesController::Enter(bool& flag) {
    // All four are set first because `flag` refers to one of them; clearing it before this line
    // would be undone at once, and the entry would run again every frame.
    toFly = toChase = toAttack = toSearch = true;
    flag = false;
}

void HelicopterStatesController::EnterFlying() {
    Enter(toFly);
    if (helicopterChase) helicopterChase->StopChasing();
    if (helicopterAttack) helicopterAttack->StopAttackingMode();
    if (helicopterSearch) helicopterSearch->StopSearching();
    StopSecondaryAttack();
    // A timer left running would flip attackType after the attack had ended, and the next attack
    // would open with the bombing circle instead of the turret.
    StopRoutines("AttackingManager");
    if (helicopterMovement) helicopterMovement->ContinueFlying();
}

void HelicopterStatesController::EnterChasing() {
    Enter(toChase);
    if (helicopterMovement) helicopterMovement->StopFlying();
    if (helicopterAttack) helicopterAttack->StopAttackingMode();
    if (helicopterSearch) helicopterSearch->StopSearching();
    StopSecondaryAttack();
    StopRoutines("AttackingManager");
    if (helicopterChase) helicopterChase->StartChasing();
}

// Runs on arrival and again at each swap. With the default 10 seconds, the turret starts at 0, the
// bombing circle at 10 and the turret again at 20, provided that the helicopter stays in this
// state.
void HelicopterStatesController::EnterAttacking() {
    Enter(toAttack);
    if (helicopterMovement) helicopterMovement->StopFlying();
    if (helicopterChase) helicopterChase->StopChasing();
    if (helicopterSearch) helicopterSearch->StopSearching();
    // Dropping any earlier timer first keeps a single one running, so each kind of attack gets its
    // full time.
    StopRoutines("AttackingManager");
    StartRoutine("AttackingManager", AttackingManager());
    if (attackType != 0) {
        if (helicopterAttack) helicopterAttack->StopAttackingMode();
        // From here the distance check is suspended until a later entry or StopSecondaryAttack
        // clears this.
        secondaryAttackActivated = true;
        if (helicopterSecondaryAttack) helicopterSecondaryAttack->StartAttack();
    } else {
        if (helicopterSecondaryAttack) helicopterSecondaryAttack->StopAttack();
        // Frees the distance check again, so during the turret's turn a player who gets away to 50
        // units turns the attack into a chase on the next frame.
        secondaryAttackActivated = false;
        if (helicopterAttack) helicopterAttack->StartAttackingMode();
    }
}

void HelicopterStatesController::EnterSearching() {
    Enter(toSearch);
    if (helicopterMovement) helicopterMovement->StopFlying();
    if (helicopterChase) helicopterChase->StopChasing();
    if (helicopterAttack) helicopterAttack->StopAttackingMode();
    StopSecondaryAttack();
    StopRoutines("AttackingManager");
    if (helicopterSearch) helicopterSearch->StartSearching();
}

void HelicopterStatesController::StopSecondaryAttack() {
    if (helicopterSecondaryAttack) helicopterSecondaryAttack->StopAttack();
    secondaryAttackActivated = false;
    // Makes the next attack begin with the turret, however the last one ended.
    attackType = 0;
}

void HelicopterStatesController::FromSearchToFly() {
    currentState = States::Flying;
    // Without the blind spell, the distance check would send the helicopter straight back to
    // chasing or attacking a player who is still within range.
    StartRoutine("StopCheckingForPlayer", StopCheckingForPlayer());
}

Routine HelicopterStatesController::AttackingManager() {
    co_await Seconds(secondsToChangeAttackType);
    attackType = attackType == 0 ? 1 : 0;
    // While it still attacks, the entry runs again with the other kind.
    toAttack = true;
}

Routine HelicopterStatesController::StopCheckingForPlayer() {
    // These copies live in the routine across the wait and bring back the radii in use before it,
    // which may differ from the defaults.
    const float chase = chaseDistance;
    const float attack = attackDistance;
    // With zero radii, a player 30 units away fails both tests, since 900 is above 0, and the
    // state stays at flying. GetChasingDistance and GetAttackDistance also return 0 meanwhile.
    chaseDistance = attackDistance = 0;
    co_await Seconds(secondsToStopLooking);
    chaseDistance = chase;
    attackDistance = attack;
}

void HelicopterStatesController::InitializeObjects() {
    helicopterMovement = Get<HelicopterMovement>();
    helicopterChase = Get<HelicopterChase>();
    helicopterAttack = Get<HelicopterAttack>();
    helicopterSecondaryAttack = Get<HelicopterSecondaryAttack>();
    helicopterSearch = Get<HelicopterSearch>();
    helicopterAnimations = Get<HelicopterAnimations>();
    helicopterDamage = Get<HelicopterDamage>();
}

// Parts whose reference is null are skipped without a message, so InitializeObjects has to come
// first unless the references are already set.
void HelicopterStatesController::SetupHelicopter() {
    chaseDistance = kChaseDistance;
    attackDistance = kAttackDistance;
    secondsToStopLooking = kSecondsToStopLooking;
    secondsToChangeAttackType = kSecondsToChangeAttackType;
    if (helicopterMovement) helicopterMovement->SetupHelicopterMovement();
    if (helicopterChase) helicopterChase->SetUpHelicopterchase();
    if (helicopterAttack) helicopterAttack->SetUpHelicopterAttack();
    if (helicopterSecondaryAttack) helicopterSecondaryAttack->SetUpHelicopterSecondaryAttack();
    if (helicopterSearch) helicopterSearch->SetUpHelicopterSearch();
    if (helicopterAnimations) helicopterAnimations->SetUpHelicopterAnimations();
    if (helicopterDamage) helicopterDamage->SetUpHelicopterDamage();
}

}  // namespace tessera
