/*
 * Posts sample scores to the leaderboards once the player is signed in, then has the panel show
 * the results.
 */
#include "game/sandbox/board_samples.h"

#include "engine/online/game_services.h"
#include "game/core/launch_controller.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/services/leaderboards/leaderboard_manager.h"

namespace tessera {

void BoardSamples::Describe(Type<BoardSamples>& type) {
    type.Field("scores", &BoardSamples::scores).Field("panel", &BoardSamples::panel);
}
TESSERA_CLASS(BoardSamples);

void BoardSamples::OnFirstFrame() {
    LaunchController::m_action().Add(this, &BoardSamples::Post);
    // Covers a player who was signed in before the listener was added.
    if (GameServices::SignedIn()) Post();
}

void BoardSamples::Post() {
    const auto& boards = LeaderboardHandler::leaderBoardCollection;
    // The shorter list sets the end: five scores and three boards make three posts.
    for (size_t level = 0; level < scores.size() && level < boards.size(); ++level) {
        GameServices::Post(this, boards[level], scores[level], {});
    }
    if (panel) panel->ShowAllTimeResults();
}

}  // namespace tessera
