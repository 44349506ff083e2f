#include "game/ui/leaderboards/all_leaderboards_manager.h"

#include "game/services/leaderboards/leaderboard_handler.h"

namespace tessera {

void AllLeaderboardsManager::Describe(Type<AllLeaderboardsManager>& type) {
    type.Method("LogIn", &AllLeaderboardsManager::LogIn);
}
TESSERA_CLASS(AllLeaderboardsManager);

void AllLeaderboardsManager::LogIn() {
    LeaderboardHandler::Init(true);
}

}  // namespace tessera
