#pragma once

#include "engine/scene/component.h"

namespace tessera {

class NavMeshAgent;
class TankAIController;
class TankStateController;

/// Drives the hull: it turns on the spot until it faces where it is going, and only then lets the agent take it there.
class TankMovement : public Component {
public:
    /// Within this many degrees of its way the tank drives; further off it turns on the spot.
    static constexpr float kDrivingCone = 30;

    /// Units a second on the mesh.
    float tankMovementSpeed = 10;
    /// Degrees a second, for the agent.
    float tankRotationSpeed = 50;
    /// Radians a second, turning on the spot.
    float tankRotationSpeed2 = 1;
    Ref<Object> destiny;
    /// Where the hull points: the next bend of its path to `destiny`.
    Vec3 heading{};
    bool isRotating = false;
    /// Written by `setChasing` only, and kept as part of the tank's state; nothing reads it.
    bool isChasing = false;
    Ref<NavMeshAgent> navMAgent;
    Ref<TankAIController> _tankAIController;
    /// Taken on the first frame with the other parts of the tank, so its state shows them all; nothing reads it.
    Ref<TankStateController> _tankStateController;

    static void Describe(Type<TankMovement>& type);

    void IsMoving(const Ref<Object>& target);
    /// One step of the turn on the spot.
    void IsRotatingForwardToPlayer(const Ref<Object>& target);
    /// Part of the tank's moves, though nothing calls these two: a searching tank drives to the marker through
    /// `TankIdle`.
    void setChasing(bool chasing) { isChasing = chasing; }
    /// Drives to where the turret's line of fire last found something.
    void GoToLastKnownPosition();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace tessera
