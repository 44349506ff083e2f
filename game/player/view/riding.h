#pragma once

#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/movement/world_recenter.h"

namespace tessera {

/// Whether a platform or a vehicle carries the player, who then hangs below it instead of where the rig left them.
inline bool IsRiding(const FPSRigidBodyWalker& walker) {
    const Ref<Object>& parent = walker.object().parent();
    const Ref<WorldRecenter> recenter = walker.Get<WorldRecenter>();
    return recenter && recenter->removePrefabRoot ? static_cast<bool>(parent) : parent != walker.mainObj;
}

}  // namespace tessera
