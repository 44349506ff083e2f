#pragma once

#include <string>
#include <vector>

#include "engine/reflect/value.h"
#include "engine/scene/signal.h"

namespace tessera {

/// `Single` replaces the open scenes; `Additive` joins them and leaves the active scene as it is.
enum class LoadMode { Single, Additive };

struct SceneInfo {
    std::string name;
    /// Its place in `settings/scenes.json`; -1 for a development scene, or for none.
    int index = -1;
};

/// An asynchronous load. It always finishes, also when its scene is unknown or a later load overtakes it.
struct SceneLoad {
    float progress = 0;
    bool done = false;
    Signal<> completed;
};

/// Scenes are `scenes/<name>.json`, or `scenes/dev/<name>.json`. One that is unknown or malformed only logs an error.
class Scenes {
public:
    /// Takes effect at the end of this frame.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Load(int index, LoadMode mode = LoadMode::Single);
    /// Takes effect at the end of the next frame, so that a loading screen is drawn first.
    static Shared<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static Shared<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Single);

    static const SceneInfo& Active();
    /// The open scene of that name; otherwise one without name or index.
    static SceneInfo FindOpen(std::string_view name);
    static bool Exists(std::string_view name);
    /// The shipped scenes, from `settings/scenes.json`. The game starts with the first.
    static const std::vector<std::string>& Listed();

    /// Raised once a new scene's objects have woken, before their first frame.
    static Signal<const SceneInfo&, LoadMode>& Loaded();
};

}  // namespace tessera
