#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class LevelSelected;

/// Back from a finished level, flies on to the next one by itself.
class LevelSelectionManager : public Component {
public:
    /// By level, from level 1.
    std::vector<Ref<LevelSelected>> levelSelectedList;

    static void Describe(Type<LevelSelectionManager>& type);

private:
    void OnFirstFrame() override;
    Routine Zoom();

    float timeToWaitForZoom = 0;
    int levelToZoom = 0;
};

}  // namespace tessera
