#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ref.h"

namespace tessera {

/// How far back a board looks: today, this week (from Monday) or all time.
enum class ScoreSpan { Today = 1, Week = 2, AllTime = 3 };

struct PlayerProfile {
    std::string id;
    std::string name;
};

/// One player's best on a board for a span.
struct ScoreEntry {
    /// 1 is first; equal scores share a rank.
    int rank = 0;
    std::string playerId;
    std::int64_t value = 0;
    /// As the service shows it.
    std::string formatted;
};

struct ScorePage {
    /// From the top, best first.
    std::vector<ScoreEntry> entries;
    /// The signed-in player's own entry, wherever it stands; none without a score for that span.
    std::optional<ScoreEntry> own;
};

/// What a provider of game services does for `GameServices`. It may answer at once or later, but on the main thread.
class GameServicesProvider {
public:
    virtual ~GameServicesProvider() = default;

    /// The player who is signed in, or none when that failed.
    virtual void SignIn(std::function<void(std::optional<PlayerProfile>)> done) = 0;
    virtual void SignOut() = 0;
    /// Keeps the better of `score` and the player's earlier best, for each span.
    virtual void Post(const PlayerProfile& player, const std::string& board, std::int64_t score,
                      std::function<void(bool)> done) = 0;
    virtual void Load(const std::string& board, ScoreSpan span, int count, const PlayerProfile& player,
                      std::function<void(ScorePage)> done) = 0;
    /// Only those that it knows, in any order.
    virtual void LoadProfiles(const std::vector<std::string>& ids,
                              std::function<void(std::vector<PlayerProfile>)> done) = 0;
};

/// The player's account with the game services, and their boards. Every answer comes in a later frame than the call,
/// and only to an owner that still lives; a null owner always hears. Until another provider is put in, the local one
/// serves: the computer's user, and boards in the data folder.
class GameServices {
public:
    static void Use(std::unique_ptr<GameServicesProvider> provider);

    /// Marks the game services as in use for the rest of the run, which is all that `Active` reports. The provider
    /// answers whether or not they are.
    static void Activate();
    static bool Active();

    static bool SignedIn();
    /// The signed-in player; none while signed out.
    static const std::optional<PlayerProfile>& Player();
    /// `done` is told whether it succeeded.
    static void SignIn(const Ref<Entity>& owner, std::function<void(bool)> done);
    static void SignOut();

    /// Fails while signed out, and for a board without a name.
    static void Post(const Ref<Entity>& owner, const std::string& board, std::int64_t score,
                     std::function<void(bool)> done);
    /// While signed out the page is empty.
    static void Load(const Ref<Entity>& owner, const std::string& board, ScoreSpan span, int count,
                     std::function<void(ScorePage)> done);
    static void LoadProfiles(const Ref<Entity>& owner, const std::vector<std::string>& ids,
                             std::function<void(std::vector<PlayerProfile>)> done);
    /// The service's own screen of every board. The local service has none, and only says so in the log.
    static void ShowBoards();
    /// The service's own screen of a board. The local service has none, and only says so in the log.
    static void ShowBoard(const std::string& board);
};

}  // namespace tessera
