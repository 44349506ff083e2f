#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

/// The leaderboard panel of a result screen: signs in, posts the level's total and lists the best.
class LeaderboardManager : public Component {
public:
    /// The board of the level just played.
    std::string leaderboardID;
    /// Asks the player to agree to sign in.
    Ref<Object> areYouSurePopup;

    static void Describe(Type<LeaderboardManager>& type);

    void LogIn() {}
    /// Posts only while the player is signed in.
    void AddScore(int /*score*/, const std::string& /*board*/) {}
    /// Keeps the score to post after a later sign-in.
    void SaveScoreForLaterUse(int score, const std::string& board) {
        pendingScore = score;
        pendingBoard = board;
    }
    void ClearLeaderboard() {}
    void LoadAllTimeScores() {}
    /// The platform's own view of the current board.
    void ShowLeaderboardUI() {}

    int pendingScore = 0;
    std::string pendingBoard;
};

}  // namespace tessera
