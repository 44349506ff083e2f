/*
 * Runs a drone's state machine. Once startStates is set, each frame first picks a state from the
 * player's distance and then acts on it, running the entry of flight, chase, search or attack once
 * per visit. Timed changes come from routines that run beside the frames and write the same flags
 * and state. Those routines are stopped by name, so the string given to StopRoutines must match
 * the one given to StartRoutine. Movement is handed to FlyingMovementController, aim and shots to
 * FlyingObjectAttack.
 */
#include "game/enemies/drone/flying_object_states_controller.h"

#include "engine/render/material.h"
#include "game/enemies/drone/flying_movement_controller.h"
#include "game/enemies/drone/flying_object_attack.h"
#include "game/enemies/drone/flying_object_damaged.h"
#include "game/levels/economy/cube_pickup_manager.h"

namespace tessera {

void FlyingObjectStatesController::Describe(Type<FlyingObjectStatesController>& type) {
    using Self = FlyingObjectStatesController;
    type.Field("cubeManager", &Self::cubeManager)
        .Field("numberOfCubes", &Self::numberOfCubes)
        .Field("secondsToWaitForChase", &Self::secondsToWaitForChase)
        .Field("secondsToWaitForSearching", &Self::secondsToWaitForSearching)
        .Field("secondsToStopSearching", &Self::secondsToStopSearching)
        .Field("secondsToChangeAttack", &Self::secondsToChangeAttack)
        .Field("controllerStates", &Self::controllerStates);
    type.State("listenerRange", &Self::listenerRange)
        .State("attackRange", &Self::attackRange)
        .State("rangeToSearch", &Self::rangeToSearch)
        .State("attackType", &Self::attackType)
        .State("startStates", &Self::startStates)
        .State("fromAttackToChase", &Self::fromAttackToChase)
        .State("waitToChaseAgain", &Self::waitToChaseAgain)
        .State("waitToSearch", &Self::waitToSearch)
        .State("isSearching", &Self::isSearching)
        .State("startFlightState", &Self::startFlightState)
        .State("startChaseState", &Self::startChaseState)
        .State("startAttackState", &Self::startAttackState)
        .State("startSearchState", &Self::startSearchState)
        .State("attackChanged", &Self::attackChanged)
        .State("canShoot", &Self::canShoot)
        .State("player", &Self::player);
    // FlyingObjectDamaged reaches DestroyVehicle through Send with this very string, so the two
    // spellings must agree.
    type.Method("SetStartState", &Self::SetStartState)
        .Method("DestroyVehicle", &Self::DestroyVehicle)
        .Method("WaitToChase", &Self::WaitToChase)
        .Method("WaitToSearch", &Self::WaitToSearch)
        .Method("WaitToChangeAttack", &Self::WaitToChangeAttack)
        .Method("StopSearching", &Self::StopSearching)
        .Method("StartShooting", &Self::StartShooting);
}
TESSERA_CLASS(FlyingObjectStatesController);

// The three ranges are copied once here, so a later change on the attack component does not reach
// the choice of state.
void FlyingObjectStatesController::OnFirstFrame() {
    flyingObjectAttack = Get<FlyingObjectAttack>();
    flyingMovementController = Get<FlyingMovementController>();
    flyingObjectDamaged = Get<FlyingObjectDamaged>();
    if (flyingObjectAttack) {
        listenerRange = flyingObjectAttack->GetListenerRange();
        attackRange = flyingObjectAttack->GetAttackRange();
        rangeToSearch = flyingObjectAttack->GetRangeToSearch();
    }
    if (flyingMovementController) player = flyingMovementController->GetPlayer();
}

void FlyingObjectStatesController::OnFrame() {
    if (!startStates || !player || !flyingObjectAttack || !flyingMovementController) return;
    SelectState();
    Act();
}

// With listenerRange 30, attackRange 15 and rangeToSearch 5, a player 20 away is in the listening
// band. One 12 away and 10 on the flat is in the attack zone; one 12 away and 3 on the flat counts
// as below and falls through to the last branch.
void FlyingObjectStatesController::SelectState() {
    const Vec3 toPlayer = player->position() - transform().position();
    const float distance = Length(toPlayer);
    const float flat = Length(Flat(toPlayer));
    // Through the figure of eight it attacks wherever the player goes.
    if (attackType != 0) return;
    if (distance <= listenerRange && distance > attackRange) return InListeningBand();
    if (distance <= attackRange && flat > rangeToSearch) return InAttackZone();
    // The returns above have taken the nearer cases, so a flat distance above rangeToSearch here
    // means that the player is out of hearing.
    if (flat > rangeToSearch) {
        controllerStates = ControllerStates::FLIGHT;
    } else if (waitToSearch) {
        // With the player within the search range on the flat, below it, the attack goes back to flight once; after
        // that its state stays as it is until the player moves out of that range.
        waitToSearch = false;
        controllerStates = ControllerStates::FLIGHT;
    }
}

void FlyingObjectStatesController::InListeningBand() {
    if (isSearching) return;
    // EnterAttack sets both flags and WaitToChase clears them. Until then the state stays as it
    // was, so an attack carries on when the player slips back into the listening band.
    if (fromAttackToChase && waitToChaseAgain) {
        StartRoutine("WaitToChase", WaitToChase());
        return;
    }
    controllerStates =
        flyingObjectAttack->IsInSight(player->position()) ? ControllerStates::CHASE : ControllerStates::FLIGHT;
}

void FlyingObjectStatesController::InAttackZone() {
    // AimToPlayer is more than a test: it also pitches the turret, so calling it every frame keeps
    // the gun on the player.
    if (flyingObjectAttack->AimToPlayer(player->position())) {
        controllerStates = ControllerStates::ATTACK;
    } else if (waitToSearch) {
        // Cleared before the routine starts, so that the next frame does not begin a second
        // countdown. EnterAttack sets it again, and so does a change of attack pattern.
        waitToSearch = false;
        StartRoutine("WaitToSearch", WaitToSearch());
    }
}

void FlyingObjectStatesController::Act() {
    const ControllerStates state = controllerStates;
    RearmEntries(state);
    switch (state) {
        case ControllerStates::FLIGHT:
            if (startFlightState) EnterFlight();
            break;
        case ControllerStates::CHASE:
            if (startChaseState) EnterChase();
            break;
        case ControllerStates::SEARCH:
            if (startSearchState) EnterSearch();
            break;
        case ControllerStates::ATTACK: KeepAttacking(); break;
        case ControllerStates::EXPLODE: break;
    }
}

void FlyingObjectStatesController::RearmEntries(ControllerStates state) {
    // Leaving a state sets its entry marker again, so that its entry runs the next time.
    if (state != ControllerStates::FLIGHT) startFlightState = true;
    // The markers of chase, attack and search begin as false; a first frame in FLIGHT arms all
    // three.
    if (state != ControllerStates::CHASE) startChaseState = true;
    if (state != ControllerStates::ATTACK) startAttackState = true;
    if (state != ControllerStates::SEARCH) startSearchState = true;
}

void FlyingObjectStatesController::EnterFlight() {
    startFlightState = false;
    // WaitToChangeAttack loops without end. Left running, it would set attackType to 1 outside an
    // attack, and SelectState would then stop choosing states.
    StopRoutines("WaitToChangeAttack");
    flyingMovementController->StartFlightState();
}

void FlyingObjectStatesController::EnterChase() {
    startChaseState = false;
    StopRoutines("WaitToChangeAttack");
    flyingMovementController->StartChaseState();
}

void FlyingObjectStatesController::EnterSearch() {
    startSearchState = false;
    StopRoutines("WaitToChangeAttack");
    // A search that began during the figure of eight would otherwise keep that pattern, which holds every state as it
    // is, for good.
    attackType = 0;
    flyingMovementController->StartSearchState();
}

void FlyingObjectStatesController::KeepAttacking() {
    if (startAttackState) EnterAttack();
    if (canShoot) {
        // Closed at once so that one burst runs at a time. An aimed burst opens it again after its
        // pause; a burst of the figure reports to the movement controller instead.
        canShoot = false;
        StartRoutine("StartShooting", StartShooting());
    }
    // The routine only marks the change; it reaches the movement controller here, on a frame spent
    // attacking.
    if (attackChanged) {
        attackChanged = false;
        waitToSearch = true;
        flyingMovementController->StartAttackState(attackType);
    }
}

void FlyingObjectStatesController::EnterAttack() {
    StopRoutines("WaitToSearch");
    StopRoutines("StopSearching");
    // The StopSearching routine just stopped can no longer give the waypoints back to their
    // parent, so it is done here.
    flyingMovementController->SetSearchingWaypointsToOriginalParent();
    // The first two make the drone linger before it chases again; the third allows a new search
    // countdown.
    fromAttackToChase = waitToChaseAgain = waitToSearch = true;
    startAttackState = false;
    StartRoutine("WaitToChangeAttack", WaitToChangeAttack());
    // Every attack opens with aimed bursts.
    attackType = 0;
    flyingMovementController->StartAttackState(0);
}

Routine FlyingObjectStatesController::WaitToChase() {
    co_await Seconds(secondsToWaitForChase);
    fromAttackToChase = waitToChaseAgain = false;
}

Routine FlyingObjectStatesController::WaitToSearch() {
    // The search path stays where the drone lost its line of fire.
    if (flyingMovementController) flyingMovementController->SetParentToSearchingWaypoints();
    co_await Seconds(secondsToWaitForSearching);
    isSearching = true;
    // SelectState leaves this standing while the player is in the attack zone but out of the line
    // of fire, or in the listening band while isSearching holds.
    controllerStates = ControllerStates::SEARCH;
    // The burst stopped on the next line would have set this at its end. Left false, it would keep
    // the next attack from opening with a burst.
    canShoot = true;
    StopRoutines("StartShooting");
    // A figure-of-eight burst cut short here never reaches the end that reopens the figure's shot window.
    if (flyingMovementController) flyingMovementController->SetCanShoot(true);
    StartRoutine("StopSearching", StopSearching());
}

// The state itself is not touched: SEARCH lasts until SelectState picks another.
Routine FlyingObjectStatesController::StopSearching() {
    co_await Seconds(secondsToStopSearching);
    isSearching = false;
    if (flyingMovementController) flyingMovementController->SetSearchingWaypointsToOriginalParent();
}

// With secondsToChangeAttack at 8, the aimed bursts last until second 8 and the figure of eight
// until second 16. Going back to aimed bursts has to set canShoot, because a burst of the figure
// does not.
Routine FlyingObjectStatesController::WaitToChangeAttack() {
    while (true) {
        co_await Seconds(secondsToChangeAttack);
        attackChanged = true;
        if (attackType == 0) {
            attackType = 1;
        } else {
            attackType = 0;
            canShoot = true;
        }
    }
}

Routine FlyingObjectStatesController::StartShooting() {
    // A burst keeps to the pattern that it began in, and runs to its end when the attack is over.
    const int pattern = attackType;
    const Ref<FlyingObjectAttack> gun = flyingObjectAttack;
    if (!gun || (pattern != 0 && pattern != 1)) co_return;
    // The count is a float and is read again before each shot: a setting of 2.5 gives three shots,
    // at 0, 1 and 2.
    for (float shots = 0;
         (pattern == 0 ? gun->GetNumberOfBulletsPerFire() : gun->GetNumberOfBulletsPerFireEight()) > shots;
         shots += 1) {
        if (!gun) co_return;
        if (pattern == 0) {
            if (player) gun->Shoot(player->position());
            co_await Seconds(gun->GetBulletRate());
        } else {
            gun->Shoot2();
            co_await Seconds(gun->GetBulletRateForEight());
        }
        // The loop's condition reads through gun before the check at the top of the body, so the
        // reference is tested straight after the wait.
        if (!gun) co_return;
    }
    if (pattern == 0) {
        // The fire rate is a pause in seconds. Three shots with a bullet rate of 0.2 and a fire
        // rate of 2 reopen canShoot 2.6 seconds after the first shot.
        co_await Seconds(gun->GetFireRate());
        canShoot = true;
    } else {
        co_await Seconds(gun->GetFireRateForEight());
        // The next burst of the figure waits for its window.
        if (flyingMovementController) flyingMovementController->SetCanShoot(true);
    }
}

void FlyingObjectStatesController::DestroyVehicle() {
    // Cleared first, so that OnFrame chooses and acts no more.
    startStates = false;
    if (flyingMovementController) flyingMovementController->StopEverything();
    const Shared<Material> material = flyingObjectDamaged ? flyingObjectDamaged->GetVehicleMaterial() : nullptr;
    // numberOfCubes counts calls to SpawnBlocks, all at the same point, and the loop ends early if
    // the manager is gone.
    for (int burst = 0; burst < numberOfCubes && cubeManager; ++burst) {
        cubeManager->SpawnBlocks(transform().position(), material);
    }
    Destroy(&object());
}

}  // namespace tessera
