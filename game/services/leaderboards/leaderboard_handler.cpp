#include "game/services/leaderboards/leaderboard_handler.h"

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/services/consent.h"
#include "game/ui/texts.h"

namespace tessera {
namespace {

struct Request {
    /// Counts up with each request, so that an answer knows whether its own is still the current one.
    int number = 0;
    int index = 0;
    ScoreSpan timeSpan = ScoreSpan::AllTime;
    Ref<Entity> owner;
    LeaderboardHandler::Callback callback;
    Ref<Text> text;
};

struct HandlerState {
    Request request;
    std::vector<ScoreEntry> scores;
    std::optional<ScoreEntry> player;
    std::vector<std::string> usersIDs;
    std::map<std::string, PlayerProfile> dictionaryUsers;
};

HandlerState& State() {
    return PerRun<HandlerState>();
}

Request& Current() {
    return State().request;
}

int IndexOf(const std::string& board) {
    const auto& boards = LeaderboardHandler::leaderBoardCollection;
    const auto found = std::ranges::find(boards, board);
    return found == boards.end() ? -1 : static_cast<int>(found - boards.begin());
}

}  // namespace

const std::array<std::string, 6> LeaderboardHandler::leaderBoardCollection = {
    "tessera.level1.points", "tessera.level2.points", "tessera.level3.points",
    "tessera.level4.points", "tessera.level5.points", "tessera.level6.points"};

void LeaderboardHandler::CallRefresh(const std::string& board, ScoreSpan timeSpan, const Ref<Entity>& owner,
                                     Callback callback, const Ref<Text>& text) {
    if (!Consent::Given()) return;
    SetText(text, "Requesting Data");
    Request& request = Current();
    request = {request.number + 1, IndexOf(board), timeSpan, owner, std::move(callback), text};
    if (!InRange(leaderBoardCollection, request.index)) return;
    CheckUserAndRefresh();
}

void LeaderboardHandler::CallRefresh(int index, const Ref<Entity>& owner, Callback callback, const Ref<Text>& text) {
    if (!Consent::Given()) return;
    Request& request = Current();
    request = {request.number + 1, index, request.timeSpan, owner, std::move(callback), text};
    if (!InRange(leaderBoardCollection, index)) return;
    CheckUserAndRefresh();
}

void LeaderboardHandler::Init(bool reload) {
    if (!Consent::Given()) return;
    Request& request = Current();
    request = {request.number + 1, request.index, request.timeSpan, {}, {}, {}};
    AuthenticatePlayer({}, reload);
}

void LeaderboardHandler::CheckUserAndRefresh() {
    if (!Consent::Given()) return;
    if (GameServices::SignedIn()) return RefreshLeaderBoards(Current().index);
    AuthenticatePlayer(Current().callback, true);
}

void LeaderboardHandler::AuthenticatePlayer(Callback callback, bool reload) {
    if (!Consent::Given()) return;
    Current().callback = std::move(callback);
    Log::Info("Game services: signing in");
    GameServices::Activate();
    const int request = Current().number;
    const bool wasSignedIn = GameServices::SignedIn();
    GameServices::SignIn(Current().owner, [request, reload, wasSignedIn](bool success) {
        Authentiation(request, reload, wasSignedIn, success);
    });
}

void LeaderboardHandler::Authentiation(int request, bool reload, bool wasSignedIn, bool success) {
    if (!success) return;
    // Whoever asked for it, a sign-in lets the result screen post what waits; only a real change of state counts.
    if (!wasSignedIn) LaunchController::m_action()();
    if (reload && request == Current().number) RefreshLeaderBoards(Current().index);
}

void LeaderboardHandler::RefreshLeaderBoards(int index) {
    if (!Consent::Given() || !InRange(leaderBoardCollection, index)) return;
    const int request = Current().number;
    GameServices::Load(Current().owner, leaderBoardCollection[index], Current().timeSpan, kPageSize,
                       [request](ScorePage page) { ScoresLoaded(request, std::move(page)); });
}

void LeaderboardHandler::ScoresLoaded(int request, ScorePage page) {
    if (request != Current().number) return;
    SetText(Current().text, "Loading Data");
    HandlerState& state = State();
    state.scores = std::move(page.entries);
    state.player = std::move(page.own);
    state.usersIDs.clear();
    for (const ScoreEntry& score : state.scores) state.usersIDs.push_back(score.playerId);
    GetUsers();
}

void LeaderboardHandler::GetUsers() {
    if (!Consent::Given() || !GameServices::SignedIn()) return;
    const int request = Current().number;
    GameServices::LoadProfiles(Current().owner, State().usersIDs,
                               [request](std::vector<PlayerProfile> users) { UsersAndScoresLoaded(request, users); });
}

void LeaderboardHandler::UsersAndScoresLoaded(int request, const std::vector<PlayerProfile>& users) {
    if (!Consent::Given() || request != Current().number) return;
    HandlerState& state = State();
    state.dictionaryUsers.clear();
    for (const PlayerProfile& user : users) state.dictionaryUsers.try_emplace(user.id, user);

    LeaderBoardData data;
    for (const ScoreEntry& score : state.scores) {
        const auto profile = state.dictionaryUsers.find(score.playerId);
        data.Rank.push_back(score.rank);
        data.UserNames.push_back(profile == state.dictionaryUsers.end() ? score.playerId : profile->second.name);
        data.Score.push_back(score.formatted);
    }
    data.PlayerScore = state.player;
    // The callback stays, for the next load of the same request.
    if (Current().callback) Current().callback(data);
}

const std::vector<ScoreEntry>& LeaderboardHandler::m_scores() {
    return State().scores;
}

const std::optional<ScoreEntry>& LeaderboardHandler::m_player() {
    return State().player;
}

const std::vector<std::string>& LeaderboardHandler::m_usersIDs() {
    return State().usersIDs;
}

const std::map<std::string, PlayerProfile>& LeaderboardHandler::m_dictionaryUsers() {
    return State().dictionaryUsers;
}

int LeaderboardHandler::m_index() {
    return Current().index;
}

ScoreSpan LeaderboardHandler::m_timeSpan() {
    return Current().timeSpan;
}

}  // namespace tessera
