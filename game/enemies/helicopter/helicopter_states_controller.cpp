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
constexpr float kAttackDistance = 40;
constexpr float kSecondsToStopLooking = 12;
constexpr float kSecondsToChangeAttackType = 10;

}  // namespace

void HelicopterStatesController::Describe(Type<HelicopterStatesController>& type) {
    using H = HelicopterStatesController;
    type.Field("currentState", &H::currentState).Field("chaseDistance", &H::chaseDistance);
    type.Field("attackDistance", &H::attackDistance).Field("secondsToStopLooking", &H::secondsToStopLooking);
    type.Field("secondsToChangeAttackType", &H::secondsToChangeAttackType);
    type.Field("helicopterMovement", &H::helicopterMovement).Field("helicopterChase", &H::helicopterChase);
    type.Field("helicopterAttack", &H::helicopterAttack);
    type.Field("helicopterSecondaryAttack", &H::helicopterSecondaryAttack);
    type.Field("helicopterSearch", &H::helicopterSearch).Field("helicopterAnimations", &H::helicopterAnimations);
    type.Field("helicopterDamage", &H::helicopterDamage);
    type.State("toFly", &H::toFly).State("toChase", &H::toChase).State("toAttack", &H::toAttack);
    type.State("toSearch", &H::toSearch).State("secondaryAttackActivated", &H::secondaryAttackActivated);
    type.State("playerTransform", &H::playerTransform).State("attackType", &H::attackType);
    type.Method("FromSearchToFly", &H::FromSearchToFly).Method("FromAttackToSearch", &H::FromAttackToSearch);
    type.Method("FromChaseToFly", &H::FromChaseToFly).Method("FromSearchToChase", &H::FromSearchToChase);
    type.Method("StopSecondaryAttack", &H::StopSecondaryAttack);
    type.Method("GetChasingDistance", &H::GetChasingDistance).Method("GetAttackDistance", &H::GetAttackDistance);
    type.Method("HelicopterMovementI", &H::HelicopterMovementI).Method("HelicopterChaseI", &H::HelicopterChaseI);
    type.Method("HelicopterAttackI", &H::HelicopterAttackI);
    type.Method("HelicopterSecondaryAttackI", &H::HelicopterSecondaryAttackI);
    type.Method("HelicopterSearchI", &H::HelicopterSearchI).Method("HelicopterAnimationsI", &H::HelicopterAnimationsI);
    type.Method("HelicopterDamageI", &H::HelicopterDamageI);
    type.Method("InitializeObjects", &H::InitializeObjects).Method("SetupHelicopter", &H::SetupHelicopter);
    type.Method("AttackingManager", &H::AttackingManager);
    type.Method("StopCheckingForPlayer", &H::StopCheckingForPlayer);
}
TESSERA_CLASS(HelicopterStatesController);

void HelicopterStatesController::OnFirstFrame() {
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
}

void HelicopterStatesController::OnFrame() {
    StatesController();
    StatesMachine();
}

void HelicopterStatesController::StatesController() {
    if (currentState == States::Searching || secondaryAttackActivated || !playerTransform) return;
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
    toFly = toChase = toAttack = toSearch = true;
    flag = false;
}

void HelicopterStatesController::EnterFlying() {
    Enter(toFly);
    if (helicopterChase) helicopterChase->StopChasing();
    if (helicopterAttack) helicopterAttack->StopAttackingMode();
    if (helicopterSearch) helicopterSearch->StopSearching();
    StopSecondaryAttack();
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

void HelicopterStatesController::EnterAttacking() {
    Enter(toAttack);
    if (helicopterMovement) helicopterMovement->StopFlying();
    if (helicopterChase) helicopterChase->StopChasing();
    if (helicopterSearch) helicopterSearch->StopSearching();
    StopRoutines("AttackingManager");
    StartRoutine("AttackingManager", AttackingManager());
    if (attackType != 0) {
        if (helicopterAttack) helicopterAttack->StopAttackingMode();
        secondaryAttackActivated = true;
        if (helicopterSecondaryAttack) helicopterSecondaryAttack->StartAttack();
    } else {
        if (helicopterSecondaryAttack) helicopterSecondaryAttack->StopAttack();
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
    attackType = 0;
}

void HelicopterStatesController::FromSearchToFly() {
    currentState = States::Flying;
    StartRoutine("StopCheckingForPlayer", StopCheckingForPlayer());
}

Routine HelicopterStatesController::AttackingManager() {
    co_await Seconds(secondsToChangeAttackType);
    attackType = attackType == 0 ? 1 : 0;
    // While it still attacks, the entry runs again with the other kind.
    toAttack = true;
}

Routine HelicopterStatesController::StopCheckingForPlayer() {
    const float chase = chaseDistance;
    const float attack = attackDistance;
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
