#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace tessera {

/// Starts the scene that `--scene` or the driver names; by default with `Scenes::Load`. The scene exists. It is called
/// between two frames, or before the first, when nothing has been loaded yet.
using SceneStarter = void (*)(const std::string& scene);

namespace detail {
bool SetSceneStarter(SceneStarter starter);
}

/// Lets the game, in one source file, say what must happen for a scene to be started out of its turn.
#define TESSERA_SCENE_STARTER(...) \
    [[maybe_unused]] static const bool TESSERA_JOIN(kStarter, __COUNTER__) = detail::SetSceneStarter(__VA_ARGS__)

}  // namespace tessera
