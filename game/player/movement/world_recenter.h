#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Moves the whole world back when the player is far from the origin, where positions lose their precision.
class WorldRecenter : public Component {
public:
    float threshold = 700;
    /// Level data carries it. Block worlds follow their objects, and need no refresh.
    bool refreshTerrain = true;
    /// Dissolves the player's parent, so that the parts of the rig stand at the scene's root.
    bool removePrefabRoot = true;
    /// Game time of the last shift.
    float worldRecenterTime = 0;

    static void Describe(Type<WorldRecenter>& type);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Those that the last shift found.
    std::vector<Ref<Object>> objects;
};

}  // namespace tessera
