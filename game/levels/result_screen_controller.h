#pragma once

#include "engine/scene/component.h"

namespace tessera {

class LeaderboardManager;
class UIPoitSystemController;

/// The pop-up that ends every scored level, and posts its total to the level's board.
class ResultScreenController : public Component {
public:
    Ref<UIPoitSystemController> UIPointSystem;
    Ref<LeaderboardManager> leaderboard;

    static void Describe(Type<ResultScreenController>& type);

    /// Keeps the total for a post after a sign-in, and with consent signs in and posts at once.
    void UpdateLeaderboard();
    void NextLevel() {}
};

}  // namespace tessera
