/*
 * Registers the panel's two fields, its pending score and board, and LogIn for reflection, while
 * the panel's behaviour sits inline in the header.
 */
#include "game/services/leaderboard_manager.h"

namespace tessera {

void LeaderboardManager::Describe(Type<LeaderboardManager>& type) {
    type.Field("leaderboardID", &LeaderboardManager::leaderboardID)
        .Field("areYouSurePopup", &LeaderboardManager::areYouSurePopup);
    type.State("pendingScore", &LeaderboardManager::pendingScore)
        .State("pendingBoard", &LeaderboardManager::pendingBoard);
    type.Method("LogIn", &LeaderboardManager::LogIn);
}
TESSERA_CLASS(LeaderboardManager);

}  // namespace tessera
