#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/online/game_services.h"
#include "engine/scene/component.h"

namespace tessera {

/// The player's own rank and score of all time on each level's board, as texts for the level select, which copies them
/// every `timeToRefresh` seconds. It asks for no consent: until the game services have been used in this run, there is
/// no one signed in to them, and every text stays empty.
class LeaderboardUserDataManager : public Component {
public:
    static constexpr int kLevels = 6;

    /// By level, from level 1: a plain number such as "12"; empty until a load answers.
    std::vector<std::string> ranks = std::vector<std::string>(kLevels);
    /// As the board writes them.
    std::vector<std::string> scores = std::vector<std::string>(kLevels);
    /// Replaced by the game's six boards when it is made.
    std::vector<std::string> leaderboardIds = std::vector<std::string>(kLevels);
    /// Seconds of game time between copies.
    float timeToRefresh = 0;
    /// From the load that answered last.
    std::optional<ScoreEntry> playerScore;

    static void Describe(Type<LeaderboardUserDataManager>& type);

    void LogIn();
    /// 1 today, 2 this week, 3 all time.
    void LoadScores(const std::string& leaderboardID, int index, int TimeSpan);

private:
    void OnCreate() override;

    void getData();
    Routine GetLbData();
    void Logout();
};

}  // namespace tessera
