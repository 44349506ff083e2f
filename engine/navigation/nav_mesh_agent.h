#pragma once

#include <memory>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace tessera {

class NavigationMesh;

namespace detail {
class NavCrowd;
class NavWalker;
}  // namespace detail

/// How carefully an agent steers round others. With `None` it neither swerves nor is pushed.
enum class AvoidanceQuality { None, Low, Medium, Good, High };

/// Walks its object over the navigation mesh, after the frame's rules have run. Rules may turn the object, and move it:
/// the agent carries on from there. While it is disabled or off the mesh it stands still, and calls are harmless.
class NavMeshAgent : public Component {
public:
    /// The room that it takes among other agents. The radius also picks its mesh, if the scene has several.
    float radius = 0.5f;
    float height = 2;
    /// How far above the ground the object's pivot is kept.
    float baseOffset = 0;
    float speed = 3.5f;
    /// Degrees a second at which the object turns to where it is going; 0 leaves the turning to the rules.
    float angularSpeed = 120;
    float acceleration = 8;
    /// It halts, and keeps its path, once no more than this is left to walk.
    float stoppingDistance = 0;
    /// Slows down ahead of the halt.
    bool autoBraking = true;
    AvoidanceQuality obstacleAvoidanceType = AvoidanceQuality::High;
    /// Of two agents that touch, the one with the higher number gives way.
    int avoidancePriority = 50;
    /// Plans again when a barrier opens or closes; otherwise it drops its path then.
    bool autoRepath = true;
    /// Only level data uses these two: the mesh has no links, and one kind of ground.
    bool autoTraverseOffMeshLink = true;
    int areaMask = -1;

    static void Describe(Type<NavMeshAgent>& type);

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Plans the path at once; it is cheap to call every frame. The point is projected onto the mesh, and the path may
    /// be partial. A stopped agent stays stopped.
    bool HeadFor(Vec3 point);
    /// Halts at once, and keeps the path.
    void Stop();
    void Resume() { stopped_ = false; }
    /// Puts the object there, at rest and without a path. False when the agent is disabled or finds no mesh there.
    bool Warp(Vec3 point);

    bool stopped() const { return stopped_; }
    bool IsOnMesh() { return Settle(); }
    bool enRoute() const;
    PathStatus pathStatus() const;
    /// Where its path ends; without one, where it stands.
    Vec3 destination() const;
    /// The next turn of its path, or its end; without a path, where it stands.
    Vec3 nextCorner() const;
    /// Over the ground along the path. Exactly 0 on arrival, and without a path.
    float distanceLeft() const;

    /// Level. Exactly zero while it is halted, even when others push it.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);

private:
    friend class detail::NavCrowd;

    void OnEnable() override;
    void OnDisable() override;

    /// Gets onto the mesh, or catches up with an object that something else has moved. False when that fails.
    bool Settle();
    void Advance(float seconds);
    void TurnToMotion(float seconds);
    void PlaceObject();

    Ref<NavigationMesh> mesh_;
    /// Null while it is off the mesh.
    std::unique_ptr<detail::NavWalker> walker_;
    /// The object's position as the agent left it, and the base offset that went into it.
    Vec3 placedAt_;
    float placedOffset_ = 0;
    bool stopped_ = false;
};

}  // namespace tessera
