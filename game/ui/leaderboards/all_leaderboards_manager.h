#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The leaderboard screen of all six levels.
class AllLeaderboardsManager : public Component {
public:
    static void Describe(Type<AllLeaderboardsManager>& type);

    /// Signs in, and loads the current board.
    void LogIn();
};

}  // namespace tessera
