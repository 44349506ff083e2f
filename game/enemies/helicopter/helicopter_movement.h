#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class HelicopterAnimations;
class HelicopterSearch;
class HelicopterSecondaryAttack;
class NavMeshAgent;

/// Takes off, patrols a loop of points, and goes down to fire and up again. The height is the agent's base offset,
/// changed by a fixed step each frame.
class HelicopterMovement : public Component {
public:
    Ref<NavMeshAgent> navMeshAgent;
    /// The flying height that the take-off and every climb reach.
    float takeOffDistanceLimit = 0;
    /// Units a second, and degrees a second.
    float movementSpeed = 0;
    float rotationSpeed = 0;
    std::vector<Ref<Object>> waypointsList;
    /// The height of the turret attack.
    float distanceToGoDown = 0;
    /// Set by the designer: the next frame clears it and ends the patrol.
    bool stopMoving = false;
    /// The patrol runs while it is set.
    bool startMoving = false;
    int waypointsCounter = 0;
    Ref<HelicopterAnimations> helicopterAnimations;
    Ref<HelicopterSearch> helicopterSearch;
    Ref<HelicopterSecondaryAttack> helicopterSecondaryAttack;

    static void Describe(Type<HelicopterMovement>& type);

    void StartTakingOff();
    void StopFlying();
    void ContinueFlying();
    void GoDownToAttack();
    void GoUpAgain();
    /// Gathers the patrol waypoints, and sets the heights and speeds to their defaults.
    /// `HelicopterStatesController::SetupHelicopter` calls it; nothing in play does.
    void SetupHelicopterMovement();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void MoveThroughWaypoints();
    void SetNextWaypoint();
    Routine TakeOff();
    Routine GoDown();
    Routine GoUp();
    /// One change of height a frame, once the frame is drawn. The step that finds the limit reached is still made, and
    /// is the last.
    Routine ChangeHeight(float step, bool climbing, float limit);
    void FinishTakeOff();
};

}  // namespace tessera
