/*
 * Collects the local player's all-time rank and score on each level's board and has the level
 * select fetch them. Creation fills in the board ids and starts the sign-in, after which getData
 * requests the boards, triggers a first copy and starts a routine that repeats the copy. The loads
 * answer in their own time, so a copy takes whatever has arrived. The routine itself requests no
 * new scores.
 */
#include "game/services/leaderboards/leaderboard_user_data_manager.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/ui/level_select/new_level_select_manager.h"

namespace tessera {
namespace {

constexpr ScoreSpan kAllTime = ScoreSpan::AllTime;

void CopyToLevelSelect() {
    // Without a level select there is nothing to update, and a later round of the routine looks
    // for one again.
    if (const Ref<NewLevelSelectManager> screen = NewLevelSelectManager::instance) screen->GetLeaderboardData();
}

}  // namespace

void LeaderboardUserDataManager::Describe(Type<LeaderboardUserDataManager>& type) {
    using Self = LeaderboardUserDataManager;
    type.Field("ranks", &Self::ranks)
        .Field("scores", &Self::scores)
        .Field("leaderboardIds", &Self::leaderboardIds)
        .Field("timeToRefresh", &Self::timeToRefresh);
    type.Method("LogIn", &Self::LogIn).Method("LoadScores", &Self::LoadScores).Method("GetLbData", &Self::GetLbData);
    type.Method("Logout", &Self::Logout);
}
TESSERA_CLASS(LeaderboardUserDataManager);

void LeaderboardUserDataManager::OnCreate() {
    const auto& boards = LeaderboardHandler::leaderBoardCollection;
    // Has to come before LogIn, which can reach getData at once and loop over these ids.
    leaderboardIds.assign(boards.begin(), boards.end());
    LogIn();
}

void LeaderboardUserDataManager::LogIn() {
    // Before the game services are in use, the stand-in for them signs in at once, with no one.
    if (!GameServices::Active() || GameServices::SignedIn()) return getData();
    // A refused sign-in starts neither the loads nor the routine.
    GameServices::SignIn(this, [this](bool success) {
        if (success) getData();
    });
}

void LeaderboardUserDataManager::getData() {
    for (int i = 0; i < Size(leaderboardIds); ++i) LoadScores(leaderboardIds[i], i, static_cast<int>(kAllTime));
    // Runs before the first wait. Answers that arrive after it reach the screen with the next
    // round.
    CopyToLevelSelect();
    StartRoutine("GetLbData", GetLbData());
}

Routine LeaderboardUserDataManager::GetLbData() {
    while (true) {
        co_await Seconds(timeToRefresh);
        CopyToLevelSelect();
    }
}

void LeaderboardUserDataManager::LoadScores(const std::string& leaderboardID, int index, int TimeSpan) {
    GameServices::Load(this, leaderboardID, static_cast<ScoreSpan>(TimeSpan), LeaderboardHandler::kPageSize,
                       [this, index](const ScorePage& page) {
                           // A page without an entry of the player's own leaves the earlier texts
                           // in place. The captured index puts each answer in its level's slot,
                           // whatever order the answers come in.
                           if (!page.own || !InRange(ranks, index) || !InRange(scores, index)) return;
                           playerScore = page.own;
                           ranks[index] = ToText(page.own->rank);
                           scores[index] = page.own->formatted;
                       });
}

void LeaderboardUserDataManager::Logout() {
    GameServices::SignOut();
}

}  // namespace tessera
