#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/mesh/graph.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace tessera::detail {

/// An agent's place on its mesh, its path and its motion along it. Each frame it steers, the crowd has its say, and it
/// walks. All vectors are level.
class NavWalker {
public:
    Vec3 velocity;
    /// What it would do if it were alone.
    Vec3 wanted;
    /// The crowd's additions to that: a change of course, and a shove that does not count as its own motion.
    Vec3 swerve;
    Vec3 shove;

    NavWalker(Shared<NavGraph> graph, const NavSpot& spot);

    Vec3 feet() const { return {corridor_.getPos()[0], height_, corridor_.getPos()[2]}; }
    Vec3 end() const { return glm::make_vec3(corridor_.getTarget()); }
    bool enRoute() const { return destination_.has_value(); }
    /// Of the last path that was planned.
    PathStatus status() const { return status_; }
    /// False once a barrier has changed the mesh under it, until it is relocated.
    bool isCurrent() const { return revision_ == graph_->revision(); }
    /// Others have held it up for so long that it walks through them, as two must who meet in a doorway.
    bool isBarging() const { return bargeSeconds_ > 0; }
    float RemainingDistance() const;
    /// The first turn of its path, or its end; where it stands without a path.
    Vec3 NextCorner() const;

    bool Plan(Vec3 destination);
    /// Drops the path and all speed.
    void Halt();
    /// Carries on to the same destination from there.
    void Relocate(const NavSpot& spot);

    /// Sets `wanted`. With `lookAhead` it also checks for a short cut.
    void Steer(const NavMeshAgent& agent, bool lookAhead);
    void Walk(const NavMeshAgent& agent, float seconds);

private:
    NavSpot spot() const { return {corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())}; }
    /// Of its path, from where it stands to the end.
    std::vector<Vec3> Corners() const;
    float SpeedAllowed(const NavMeshAgent& agent) const;
    void Accelerate(const NavMeshAgent& agent, float seconds);
    void Slide(Vec3 offset);
    bool TryToArrive(float seconds);
    void TrackPatience(float seconds);
    void FollowFloor(float seconds);

    Shared<NavGraph> graph_;
    int revision_;
    dtPathCorridor corridor_;
    /// As it was asked for.
    std::optional<Vec3> destination_;
    PathStatus status_ = PathStatus::Invalid;
    bool onLastLeg_ = false;

    /// The floor under it, and the height of its feet, which takes a moment to follow.
    float floor_;
    float height_;

    float heldUpSeconds_ = 0;
    float bargeSeconds_ = 0;
};

}  // namespace tessera::detail
