#pragma once

#include "engine/online/local_boards.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// Boards on this computer, on one fixed day, where Ada is the user.
class LocalBoardsFixture : public SceneTest {
protected:
    static inline const PlayerProfile kAda{"ada", "Ada"};
    static inline const PlayerProfile kBram{"bram", "Bram"};

    LocalBoardsFixture() { GameServices::Use(BoardsOf(kAda)); }

    std::filesystem::path BoardsFile() const { return dataFolder().path() / LocalBoards::kFileName; }

    /// Another player's best on the board of that level, as if they had played on this computer.
    void PostAs(const PlayerProfile& player, int level, int score) {
        BoardsOf(player)->Post(player, LeaderboardHandler::leaderBoardCollection[level - 1], score, [](bool) {});
    }

private:
    std::unique_ptr<LocalBoards> BoardsOf(const PlayerProfile& user) const {
        return std::make_unique<LocalBoards>(BoardsFile(), user, [] { return LocalTime{2026, 3, 4}; });
    }
};

}  // namespace tessera
