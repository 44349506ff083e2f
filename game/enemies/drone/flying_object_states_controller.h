#pragma once

#include "engine/scene/component.h"

namespace tessera {

class CubePickupManager;
class FlyingMovementController;
class FlyingObjectAttack;
class FlyingObjectDamaged;

/// A drone's brain. Once it has taken off it picks a state every frame from the player's distance and its own flags:
/// it patrols, chases a player that it hears and sees, attacks within range by turns with aimed bursts and with a
/// figure of eight round the player, and searches where it lost its line of fire. Destroyed, it bursts into cubes.
class FlyingObjectStatesController : public Component {
public:
    enum class ControllerStates { FLIGHT, CHASE, ATTACK, SEARCH, EXPLODE };

    Ref<CubePickupManager> cubeManager;
    /// Bursts of cubes when it is destroyed.
    int numberOfCubes = 0;
    /// After an attack, how long it lingers in hearing before it may chase again.
    float secondsToWaitForChase = 0;
    /// How long the line of fire must stay lost before it searches.
    float secondsToWaitForSearching = 0;
    float secondsToStopSearching = 0;
    /// How often it switches between its two ways of attacking.
    float secondsToChangeAttack = 0;
    ControllerStates controllerStates = ControllerStates::FLIGHT;
    /// Aimed bursts while hovering (0), or the figure of eight (1).
    int attackType = 0;
    bool startStates = false;
    /// A burst may begin.
    bool canShoot = true;
    /// It flies its search path, and pays no heed to the player in hearing.
    bool isSearching = false;

    static void Describe(Type<FlyingObjectStatesController>& type);

    void SetStartState(bool state) { startStates = state; }
    /// Its damage calls this once the hull is gone: cubes, and it is removed.
    void DestroyVehicle();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SelectState();
    void InListeningBand();
    void InAttackZone();
    void Act();
    void RearmEntries(ControllerStates state);
    void EnterFlight();
    void EnterChase();
    void EnterSearch();
    void KeepAttacking();
    void EnterAttack();

    Routine WaitToChase();
    Routine WaitToSearch();
    Routine WaitToChangeAttack();
    Routine StopSearching();
    Routine StartShooting();

    float listenerRange = 0;
    float attackRange = 0;
    /// Measured flat: a player nearer than this is below the drone.
    float rangeToSearch = 0;
    bool fromAttackToChase = false;
    bool waitToChaseAgain = false;
    bool waitToSearch = true;
    bool startFlightState = true;
    bool startChaseState = false;
    bool startAttackState = false;
    bool startSearchState = false;
    bool attackChanged = false;
    Ref<Transform> player;
    Ref<FlyingObjectAttack> flyingObjectAttack;
    Ref<FlyingMovementController> flyingMovementController;
    Ref<FlyingObjectDamaged> flyingObjectDamaged;
};

}  // namespace tessera
