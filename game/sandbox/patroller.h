#pragma once

#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/component.h"

namespace tessera {

/// Walks from post to post on the navigation mesh, round and round, and looks about at each.
class Patroller : public Component {
public:
    /// In world space.
    std::vector<Vec3> posts;
    float restSeconds = 2;
    /// The speed at which the walking clip's feet keep pace with the ground.
    float clipSpeed = 2;

    static void Describe(Type<Patroller>& type);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Patrol()); }
    void OnFrame() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine Patrol();

    Ref<NavMeshAgent> agent_;
    Ref<ClipPlayer> clips_;
    /// The post that it is going to, or resting at.
    int post_ = 0;
};

}  // namespace tessera
