#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class FlyingObjectAnimations;
class FlyingObjectStatesController;

/// Flies a drone without physics or navigation, by moving it along its own axes and turning it a share of the way each
/// frame. Each step of its flight has a flag, and every frame runs the steps whose flags are set, in a fixed order; the
/// brain sets them through the entry calls, and the steps set and clear them too.
class FlyingMovementController : public Component {
public:
    enum class AvoidingState { startChecking, foundObstacle, passingObstacle, aboveObject };

    /// Units a second up, for the take-off and over obstacles.
    float takeOffSpeed = 0;
    /// Above its starting point.
    float takeOffDistanceLimit = 0;
    /// Units a second down, once an obstacle is behind it.
    float landingSpeed = 0;
    float movementSpeed = 0;
    /// The share of the turn left that it makes in a second.
    float rotationSpeed = 0;
    /// The patrol, flown in order and round again.
    std::vector<Ref<Object>> waypointsList;
    /// The search path, which it carries along except while it searches.
    std::vector<Ref<Object>> searchingWaypointsList;
    /// Holds the search points where they were while it searches.
    Ref<Transform> searchingWaypointsParent;
    /// At its front, where the obstacle rays start: one ahead and one down.
    Ref<Transform> pointToStartDetection;
    float rangeToDetect = 0;
    LayerMask obstaclesLayerMask;
    Ref<Transform> playerTransform;
    /// Of the figure of eight round the player: half its length, and its pace in turns of its parameter a second.
    float size = 10;
    float eightMovementSpeed = 1;
    /// How far ahead on the figure it looks, in its parameter.
    float offsetFollow = 1;
    /// Stands on that point ahead.
    Ref<Transform> followObject;
    /// The low end of the window on the figure in which it fires; below 0, since the high end is 0.
    float minorXValueForShoot = 0;

    bool startTakingOff = true;
    bool startMoving = false;
    bool startRotatingToPoint = false;
    bool startCheckingObstacles = false;
    bool startChasingPlayer = false;
    bool startSearching = false;
    bool startRotatingToSearchPoint = false;
    bool startAttacking = false;
    bool firstMovementToEight = true;
    bool getFirstPositionTiEight = true;
    bool canShoot = true;
    AvoidingState avoidingState = AvoidingState::startChecking;
    int attackType = 0;

    static void Describe(Type<FlyingMovementController>& type);

    void StartFlightState();
    void StartChaseState();
    void StartAttackState(int type);
    void StartSearchState();
    void StopEverything();
    /// Leaves the search points where they are in the world.
    void SetParentToSearchingWaypoints();
    /// Takes the search points back to where they sat on the drone.
    void SetSearchingWaypointsToOriginalParent();
    void SetCanShoot(bool value) { canShoot = value; }
    const Ref<Transform>& GetPlayer() const { return playerTransform; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void MoveForward() { transform().Move(transform().forward() * (movementSpeed * Time::Delta())); }
    void PatrolStep();
    void TurnStep(Vec3 point, bool levelled, bool searching);
    void ObstacleStep();
    void ChaseStep();
    void SearchStep();
    void AttackStep();
    void EightStep();
    /// Where the figure's parameter puts the drone, round the player at that height.
    Vec3 OnEight(float parameter) const;
    bool Blocked(Vec3 direction, float length) const;
    void Level();

    Routine TakeOff();
    Routine FlyUp();
    Routine FlyDown();

    /// Arrival at a point of either path.
    float distanceToWaypoint = 10;
    /// The high end of the window in which it fires on the figure.
    float maximumXValueForShoot = 0;
    Vec3 originalPosition;
    /// Where the take-off ended; its height is the cruising height.
    Vec3 flyingPosition;
    int waypointCounter = 0;
    int searchingWaypointCounter = 0;
    std::vector<Vec3> searchingLocalPositions;
    float t = 0;
    float heigth = 0;
    float xValue = 0;
    Vec3 firstPositionToEight;
    Ref<FlyingObjectAnimations> animations;
    Ref<FlyingObjectStatesController> states;
};

}  // namespace tessera
