/*
 * Picks the leaderboard of the finished level, takes the total from the point system and hands
 * both to the leaderboard manager.
 */
#include "game/levels/result_screen_controller.h"

#include "game/core/locator.h"
#include "game/levels/ui_poit_system_controller.h"
#include "game/services/consent.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/services/leaderboards/leaderboard_manager.h"

namespace tessera {
namespace {

// Index of the total in `Scores`, which makes it the fifth entry.
constexpr size_t kTotal = 4;

}  // namespace

void ResultScreenController::Describe(Type<ResultScreenController>& type) {
    type.Field("UIPointSystem", &ResultScreenController::UIPointSystem)
        .Field("leaderboard", &ResultScreenController::leaderboard);
    type.Method("UpdateLeaderboard", &ResultScreenController::UpdateLeaderboard)
        .Method("NextLevel", &ResultScreenController::NextLevel);
}
TESSERA_CLASS(ResultScreenController);

void ResultScreenController::UpdateLeaderboard() {
    if (!leaderboard) return;
    if (!UIPointSystem) UIPointSystem = Locator::Get<UIPoitSystemController>();
    const int level = UIPointSystem ? UIPointSystem->level : 0;
    const auto& boards = LeaderboardHandler::leaderBoardCollection;
    // Levels count from 1 and boards from 0, so level 3 takes `boards[2]`. Level 0, the fallback
    // without a point system, and a level past the last board leave the manager's current ID in
    // place.
    if (level >= 1 && level <= static_cast<int>(boards.size())) leaderboard->leaderboardID = boards[level - 1];
    const int total = UIPointSystem && UIPointSystem->Scores.size() > kTotal ? UIPointSystem->Scores[kTotal] : 0;
    // Comes before the consent test, so the total is kept even when the method returns there.
    leaderboard->SaveScoreForLaterUse(total, leaderboard->leaderboardID);
    if (!Consent::Given()) return;
    leaderboard->LogIn();
    leaderboard->AddScore(total, leaderboard->leaderboardID);
}

}  // namespace tessera
