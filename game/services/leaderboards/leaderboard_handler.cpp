/*
 * Loads one board page through a chain of asynchronous steps and hands it to the callback of the
 * current request. CallRefresh records the request, CheckUserAndRefresh signs in if needed,
 * RefreshLeaderBoards asks for the scores, ScoresLoaded stores them and asks for the profiles, and
 * UsersAndScoresLoaded joins both into one LeaderBoardData. The steps share a single HandlerState
 * and read the request from it when they run, not when the load began. Consent is checked again
 * when the profiles arrive, so a load delivers nothing if it is missing by then.
 */
#include "game/services/leaderboards/leaderboard_handler.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/scene/guard.h"
#include "engine/widgets/text/text.h"
#include "game/services/consent.h"
#include "game/ui/texts.h"

namespace tessera {
namespace {

// What the newest caller asked for. An index outside the collection, such as -1 for an unknown
// board, can be kept here, but it is not loaded.
struct Request {
    int index = 0;
    ScoreSpan timeSpan = ScoreSpan::AllTime;
    Ref<Entity> owner;
    LeaderboardHandler::Callback callback;
    Ref<Text> text;
};

// ScoresLoaded replaces scores, player and usersIDs together. dictionaryUsers follows only when
// the profiles arrive, so in between it still belongs to the previous page.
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

// "tessera.level3.points" gives 2. A name that is not in the collection gives -1, which the
// callers' InRange check turns away.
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
    // Stored before the range check, so a request for an unknown board still replaces the former
    // one, and an answer under way then goes to the new callback.
    request = {IndexOf(board), timeSpan, owner, std::move(callback), text};
    if (!InRange(leaderBoardCollection, request.index)) return;
    CheckUserAndRefresh();
}

void LeaderboardHandler::CallRefresh(int index, const Ref<Entity>& owner, Callback callback,
                                     const Ref<Text>& /*text*/) {
    if (!Consent::Given()) return;
    Request& request = Current();
    // The new value is built in full before it is assigned, so the span and the text can still be
    // read from the request being replaced.
    request = {index, request.timeSpan, owner, std::move(callback), request.text};
    if (!InRange(leaderBoardCollection, index)) return;
    CheckUserAndRefresh();
}

void LeaderboardHandler::Init(bool reload) {
    if (!Consent::Given()) return;
    Request& request = Current();
    request = {request.index, request.timeSpan, {}, {}, {}};
    // AuthenticatePlayer writes the callback it is given into the request, so an empty one keeps
    // the receiver cleared.
    AuthenticatePlayer({}, reload);
}

void LeaderboardHandler::CheckUserAndRefresh() {
    if (!Consent::Given()) return;
    if (GameServices::SignedIn()) return RefreshLeaderBoards(Current().index);
    // Passes a copy of the callback, as AuthenticatePlayer assigns it back to the same field. With
    // true, the page is loaded once the sign-in succeeds.
    AuthenticatePlayer(Current().callback, true);
}

void LeaderboardHandler::AuthenticatePlayer(Callback callback, bool reload) {
    if (!Consent::Given()) return;
    Current().callback = std::move(callback);
    Log::Info("Game services: signing in");
    GameServices::Activate();
    // The handler itself hears every answer: whichever request it belonged to, it goes on with the newest one.
    GameServices::SignIn(nullptr, [reload](bool success) { Authentiation(reload, success); });
}

void LeaderboardHandler::Authentiation(bool reload, bool success) {
    // A sign-in of its own posts nothing that waits: that is for the sign-in of the app, which the consent starts.
    if (success && reload) RefreshLeaderBoards(Current().index);
}

void LeaderboardHandler::RefreshLeaderBoards(int index) {
    // The range is checked here too, because Init with reload gets here without checking the index
    // that an earlier request left behind.
    if (!Consent::Given() || !InRange(leaderBoardCollection, index)) return;
    GameServices::Load(nullptr, leaderBoardCollection[index], Current().timeSpan, kPageSize,
                       [](ScorePage page) { ScoresLoaded(std::move(page)); });
}

void LeaderboardHandler::ScoresLoaded(ScorePage page) {
    SetText(Current().text, "Loading Data");
    HandlerState& state = State();
    state.scores = std::move(page.entries);
    state.player = std::move(page.own);
    // The list outlives a load, so it is emptied before the new ids go in. They keep the order of
    // the scores.
    state.usersIDs.clear();
    for (const ScoreEntry& score : state.scores) state.usersIDs.push_back(score.playerId);
    GetUsers();
}

void LeaderboardHandler::GetUsers() {
    // If the sign-in has gone by now, the chain ends here: the scores stay stored, but the
    // callback is not called.
    if (!Consent::Given() || !GameServices::SignedIn()) return;
    GameServices::LoadProfiles(nullptr, State().usersIDs,
                               [](std::vector<PlayerProfile> users) { UsersAndScoresLoaded(users); });
}

void LeaderboardHandler::UsersAndScoresLoaded(const std::vector<PlayerProfile>& users) {
    if (!Consent::Given()) return;
    HandlerState& state = State();
    state.dictionaryUsers.clear();
    // try_emplace keeps the first profile if an id comes twice.
    for (const PlayerProfile& user : users) state.dictionaryUsers.try_emplace(user.id, user);

    LeaderBoardData data;
    for (const ScoreEntry& score : state.scores) {
        // A score without a profile must still add a name. If it were skipped, later names would
        // slip against their ranks and scores.
        const auto profile = state.dictionaryUsers.find(score.playerId);
        data.Rank.push_back(score.rank);
        data.UserNames.push_back(profile == state.dictionaryUsers.end() ? score.playerId : profile->second.name);
        data.Score.push_back(score.formatted);
    }
    data.PlayerScore = state.player;
    // The callback stays, for the next load of the same request. Whoever holds it must still be there to hear.
    // A copy, as the callback may well make the next request.
    const Request current = Current();
    // assigned() tells an owner that was never set from one that has gone, so a request made
    // without an owner is not dropped here.
    const bool ownerGone = current.owner.assigned() && !current.owner;
    if (current.callback && !ownerGone) Guarded(current.owner, [&] { current.callback(data); });
}

// Refers to the live state, so the contents change when the next page arrives. Copy them to keep
// them longer.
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

std::string LeaderboardHandler::RankText(int rank) {
    return fmt::format("{}°", rank);
}

std::string LeaderboardHandler::PlayerName() {
    const auto& player = GameServices::Player();
    return player ? player->name : std::string();
}

}  // namespace tessera
