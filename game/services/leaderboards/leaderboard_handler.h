#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/online/game_services.h"
#include "engine/reflect/ref.h"

namespace tessera {

class Text;

/// One page of a board, as the screens show it: the same place in each list is one score, best first.
struct LeaderBoardData {
    /// The player's name, or their id when no profile came.
    std::vector<std::string> UserNames;
    std::vector<std::string> Score;
    std::vector<int> Rank;
    /// The local player's own entry for the span, wherever it stands.
    std::optional<ScoreEntry> PlayerScore;
};

/// The one loader of board pages: it signs in when it must, loads the top scores, then the names behind them. Nothing
/// happens without the player's consent. One request is served at a time, and a newer one replaces it: the answers of a
/// replaced request still come through, with what they bring, to the newest callback, unless its owner has gone.
class LeaderboardHandler {
public:
    using Callback = std::function<void(const LeaderBoardData&)>;

    static constexpr int kPageSize = 25;
    /// One board for each scored level, in level order.
    static const std::array<std::string, 6> leaderBoardCollection;

    /// `owner` hears the answer only while it lives; `text` shows how far the load has got.
    static void CallRefresh(const std::string& board, ScoreSpan timeSpan, const Ref<Entity>& owner, Callback callback,
                            const Ref<Text>& text);
    /// By the board's place, with the current span. It writes no status text, and keeps the one that it had.
    static void CallRefresh(int index, const Ref<Entity>& owner, Callback callback, const Ref<Text>& text);
    /// Signs in; with `reload`, also loads the current board for no one. A load in flight loses its receiver and its
    /// status text.
    static void Init(bool reload);

    /// How the boards show a place: "3°".
    static std::string RankText(int rank);
    /// The signed-in player's name; empty while no one is.
    static std::string PlayerName();

    // What the last load brought.
    static const std::vector<ScoreEntry>& m_scores();
    static const std::optional<ScoreEntry>& m_player();
    static const std::vector<std::string>& m_usersIDs();
    static const std::map<std::string, PlayerProfile>& m_dictionaryUsers();
    static int m_index();
    static ScoreSpan m_timeSpan();

private:
    static void CheckUserAndRefresh();
    static void AuthenticatePlayer(Callback callback, bool reload);
    static void Authentiation(bool reload, bool success);
    static void RefreshLeaderBoards(int index);
    static void ScoresLoaded(ScorePage page);
    static void GetUsers();
    static void UsersAndScoresLoaded(const std::vector<PlayerProfile>& users);
};

}  // namespace tessera
