#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class LeaderboardManager;

/// Posts a best for each level as the player signs in, so that a development scene has boards to show.
class BoardSamples : public Component {
public:
    /// Shows the board of all time once they are posted, as the result screen would.
    Ref<LeaderboardManager> panel;
    /// Level 1 first.
    std::vector<int> scores;

    static void Describe(Type<BoardSamples>& type);

private:
    void OnFirstFrame() override;

    void Post();
};

}  // namespace tessera
