/*
 * Fills the result screen's leaderboard rows and posts the level's score. A span button changes
 * the highlight and leads to LoadRows, which blanks the rows, writes a status and asks
 * LeaderboardHandler for a page. The answer returns to UsersLoaded, which fills the upper rows and
 * leaves the last one to LocalUserRankMatch. Separately, SaveScoreForLaterUse keeps a score that
 * PostPendingScore sends when LaunchController's action fires, and a successful post reloads the
 * all-time board.
 */
#include "game/services/leaderboards/leaderboard_manager.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/levels/point_system_manager.h"
#include "game/services/consent.h"
#include "game/services/gps_checker.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/ui/texts.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// The rows show the first three of the board, and the player below them.
constexpr int kPlayerRow = 3;
/// Where the level's scores keep their total.
constexpr int kTotalScore = 4;
// Only 1 and 2 are told apart: 3 gives all time, and so does a number outside the range, such as
// 0.
ScoreSpan SpanOf(int number) {
    return number == 1 ? ScoreSpan::Today : number == 2 ? ScoreSpan::Week : ScoreSpan::AllTime;
}

}  // namespace

// Starts on the first level's board, so the id names a real board even before anything else sets
// it.
LeaderboardManager::LeaderboardManager() : leaderboardID(LeaderboardHandler::leaderBoardCollection[0]) {}

void LeaderboardManager::Describe(Type<LeaderboardManager>& type) {
    using Self = LeaderboardManager;
    type.Field("leaderboardID", &Self::leaderboardID)
        .Field("leaderboardRanks", &Self::leaderboardRanks)
        .Field("leaderboardNames", &Self::leaderboardNames)
        .Field("leaderboardScores", &Self::leaderboardScores)
        .Field("buttonStatesColors", &Self::buttonStatesColors)
        .Field("allTimeButtonImage", &Self::allTimeButtonImage)
        .Field("weekButtonImage", &Self::weekButtonImage)
        .Field("todayButtonImage", &Self::todayButtonImage)
        .Field("m_questionMarkbutton", &Self::m_questionMarkbutton)
        .Field("m_popUpZero", &Self::m_popUpZero)
        .Field("areYouSurePopup", &Self::areYouSurePopup)
        .Field("GPSButton", &Self::GPSButton);
    type.State("buttonImageSelected", &Self::buttonImageSelected)
        .State("m_score", &Self::m_score)
        .State("m_leaderboard", &Self::m_leaderboard);
    type.Method("LogIn", &Self::LogIn)
        .Method("SaveScoreForLaterUse", &Self::SaveScoreForLaterUse)
        .Method("AddScore", &Self::AddScore)
        .Method("ClearLeaderboard", &Self::ClearLeaderboard)
        .Method("LoadScores", &Self::LoadScores)
        .Method("ShowTodayResults", &Self::ShowTodayResults)
        .Method("ShowWeekResults", &Self::ShowWeekResults)
        .Method("ShowAllTimeResults", &Self::ShowAllTimeResults)
        .Method("OnShowLeaderBoard", &Self::OnShowLeaderBoard)
        .Method("Logout", &Self::Logout);
}
TESSERA_CLASS(LeaderboardManager);

void LeaderboardManager::OnFirstFrame() {
    Log::Info("GPS Granted: {}", ToText(Consent::Given()));
    // Subscribed before the consent check below, so a score can still be posted when the player
    // agrees after this frame.
    LaunchController::m_action().Add(this, &LeaderboardManager::PostPendingScore);
    if (m_questionMarkbutton) {
        m_questionMarkbutton->clicked.Add(this, [this] { SetShown(m_popUpZero, true); });
    }
    if (!Consent::Given()) return;

    if (const Ref<GPSChecker> checker = GPSChecker::instance) {
        // A button that the checker already holds is kept, and this panel's own only fills the
        // gap. What gets hidden is the button's parent, with whatever else it contains.
        if (!checker->RSLeaderboardButton) checker->RSLeaderboardButton = GPSButton;
        if (checker->RSLeaderboardButton) SetShown(checker->RSLeaderboardButton->parent(), false);
    }
    LogIn();
}

void LeaderboardManager::OnEnable() {
    // Only marks the all-time button. No page is requested here.
    if (Consent::Given()) SelectButton(3);
}

void LeaderboardManager::OnDestroy() {
    // The action was given this object in OnFirstFrame, so its entries have to go before the
    // object does.
    LaunchController::m_action().RemoveAll(this);
}

void LeaderboardManager::LogIn() {
    if (!Consent::Given()) return;
    Log::Info("GPS Init from leaderboard manager --------------------------------------------");
    // With false, a successful sign-in loads no page. Init also clears the current receiver, so a
    // page still loading for this panel will not reach its rows.
    LeaderboardHandler::Init(false);
}

void LeaderboardManager::SaveScoreForLaterUse(int score, const std::string& Leaderboard) {
    // There is room for one waiting score: a second call replaces the first.
    m_score = score;
    m_leaderboard = Leaderboard;
}

void LeaderboardManager::AddScore(int score, const std::string& Leaderboard) {
    // While no one is signed in the score is dropped, not kept. SaveScoreForLaterUse is the way to
    // hold on to one.
    if (!GameServices::SignedIn()) return;
    GameServices::Post(this, Leaderboard, score, {});
}

void LeaderboardManager::ClearLeaderboard() {
    // Covers rows 0 to 3, the player's row included, and AtOrEmpty copes with lists that are
    // shorter. EmptyRows clears the lists at their full length instead.
    for (int row = 0; row <= kPlayerRow; ++row) {
        SetText(AtOrEmpty(leaderboardRanks, row), "");
        SetText(AtOrEmpty(leaderboardNames, row), "");
        SetText(AtOrEmpty(leaderboardScores, row), "");
    }
}

void LeaderboardManager::EmptyRows() {
    const auto empty = [](const std::vector<Ref<Text>>& texts) {
        for (const Ref<Text>& text : texts) SetText(text, "");
    };
    empty(leaderboardRanks);
    empty(leaderboardNames);
    empty(leaderboardScores);
}

Ref<Text> LeaderboardManager::StatusText() const {
    return AtOrEmpty(leaderboardNames, 0);
}

void LeaderboardManager::LoadRows(ScoreSpan span, std::string_view status) {
    EmptyRows();
    // Written after the rows are blanked, because it sits in one of them. With consent, the
    // handler soon overwrites it with "Requesting Data"; without consent, CallRefresh returns at
    // once and this status stays.
    SetText(StatusText(), status);
    // The panel is passed as the owner as well as captured: the handler looks at the owner before
    // it calls back, so the captured pointer is not used once the panel has gone.
    LeaderboardHandler::CallRefresh(
        leaderboardID, span, this, [this](const LeaderBoardData& data) { UsersLoaded(data); }, StatusText());
}

void LeaderboardManager::LoadScores(int TimeSpan) {
    LoadRows(SpanOf(TimeSpan), "No data ");
}

void LeaderboardManager::ShowTodayResults() {
    SelectButton(1);
    LoadScores(1);
}

void LeaderboardManager::ShowWeekResults() {
    SelectButton(2);
    LoadScores(2);
}

void LeaderboardManager::ShowAllTimeResults() {
    SelectButton(3);
    LoadScores(3);
}

void LeaderboardManager::OnShowLeaderBoard() {
    GameServices::ShowBoards();
    if (GameServices::Active()) GameServices::ShowBoard(leaderboardID);
}

void LeaderboardManager::Logout() {
    GameServices::SignOut();
}

void LeaderboardManager::SelectButton(int timeScope) {
    // A palette with fewer than two colours falls back to the default Color for the missing ones.
    const Color selected = buttonStatesColors.size() > 0 ? buttonStatesColors[0] : Color();
    const Color deselected = buttonStatesColors.size() > 1 ? buttonStatesColors[1] : Color();
    // The old button loses its highlight before the selection moves, or two buttons would stay
    // lit. Choosing the same button again works too, as it is recoloured last.
    if (buttonImageSelected) buttonImageSelected->color = deselected;
    // A number other than 1, 2 or 3 matches none of these lines, so the current selection is
    // highlighted again.
    if (timeScope == 1) buttonImageSelected = todayButtonImage;
    if (timeScope == 2) buttonImageSelected = weekButtonImage;
    if (timeScope == 3) buttonImageSelected = allTimeButtonImage;
    if (buttonImageSelected) buttonImageSelected->color = selected;
}

void LeaderboardManager::UsersLoaded(const LeaderBoardData& data) {
    // The last name row is held back for the player. With 4 names, a page of 25 fills min(3, 25) =
    // 3 rows and a page of 2 fills 2. With no name rows the result is -1, and the loop does not
    // run.
    const int shown = std::min(static_cast<int>(leaderboardNames.size()) - 1, static_cast<int>(data.UserNames.size()));
    for (int row = 0; row < shown; ++row) {
        // Row 0 also overwrites the handler's "Loading Data". On an empty page the loop does not
        // run, and that text stays.
        SetText(AtOrEmpty(leaderboardNames, row), data.UserNames[row]);
        // A row without a rank text shows only its name; its score is skipped as well.
        if (!AtOrEmpty(leaderboardRanks, row)) continue;
        SetText(AtOrEmpty(leaderboardRanks, row), LeaderboardHandler::RankText(data.Rank[row]));
        SetText(AtOrEmpty(leaderboardScores, row), data.Score[row]);
    }
    LocalUserRankMatch(data);
}

void LeaderboardManager::LocalUserRankMatch(const LeaderBoardData& data) {
    const std::string name = LeaderboardHandler::PlayerName();
    // Searches the whole page, not just the rows shown: a player found at index 11 with rank 12
    // appears in the last row as "12°".
    const auto match = std::ranges::find(data.UserNames, name);
    if (match != data.UserNames.end()) {
        const auto i = static_cast<size_t>(match - data.UserNames.begin());
        SetText(AtOrEmpty(leaderboardRanks, kPlayerRow), LeaderboardHandler::RankText(data.Rank[i]));
        SetText(AtOrEmpty(leaderboardNames, kPlayerRow), data.UserNames[i]);
        SetText(AtOrEmpty(leaderboardScores, kPlayerRow), data.Score[i]);
        return;
    }
    // 0 stands for having no entry in this span. The row then reads "0°", and the question mark
    // button appears beside it.
    const int rank = data.PlayerScore ? data.PlayerScore->rank : 0;
    SetText(AtOrEmpty(leaderboardRanks, kPlayerRow), LeaderboardHandler::RankText(rank));
    SetShown(m_questionMarkbutton, rank == 0);
    SetText(AtOrEmpty(leaderboardNames, kPlayerRow), name);
    const auto points = Locator::Get<UIPoitSystemController>();
    // The total sits at index 4, so the list must hold at least five numbers before it can be
    // read.
    const bool hasTotal = points && static_cast<int>(points->Scores.size()) > kTotalScore;
    SetText(AtOrEmpty(leaderboardScores, kPlayerRow),
            hasTotal ? std::to_string(points->Scores[kTotalScore]) : "No data");
}

void LeaderboardManager::PostPendingScore() {
    // Before the level's total is stored there is no board to post to, and the service says so.
    Log::Info("posting {} tox LB {}", m_score, m_leaderboard);
    GameServices::Post(this, m_leaderboard, m_score, [this](bool success) { PendingScorePosted(success); });
}

void LeaderboardManager::PendingScorePosted(bool success) {
    if (success) {
        Log::Info("Refreshign LB");
        // Reads leaderboardID, the panel's own board, not m_leaderboard, so the new score can show
        // up when both name the same board.
        LoadRows(ScoreSpan::AllTime, "No data");
        return;
    }
    Log::Info("ERROR LB");
    // Blanked first, since the error text goes into the first of these name rows.
    EmptyRows();
    SetText(StatusText(), "ERRORS ERRORS");
}

}  // namespace tessera
