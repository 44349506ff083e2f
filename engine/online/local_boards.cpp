/*
 * Keeps leaderboards in an SQLite file and answers every request before the call returns. Work on
 * the database opens it anew, makes sure of the tables, and turns an `Error` into a log line and a
 * false result. A post offers its score to one row per span, stamped with the number of the
 * current day or week; a load asks for rows with the current number, so older bests drop out of
 * view without being deleted.
 */
#include "engine/online/local_boards.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/host/application.h"
#include "engine/storage/database.h"

namespace tessera {
namespace {

namespace fs = std::filesystem;
using detail::Database;
using detail::ReadText;
using detail::Statement;

constexpr ScoreSpan kSpans[] = {ScoreSpan::Today, ScoreSpan::Week, ScoreSpan::AllTime};

// The key of `bests` leaves out the period, so a player has one row per board and span, and the
// best of a new day overwrites the old row instead of adding another. The statements do nothing
// when the tables exist, so they can run at each opening.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS bests (board TEXT, span INTEGER, period INTEGER, player TEXT, score INTEGER,"
    " PRIMARY KEY (board, span, player)) WITHOUT ROWID;";

/// A best of an earlier day or week is replaced by the first score of the new one.
constexpr const char* kPostBest =
    "INSERT INTO bests VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (board, span, player) DO UPDATE"
    " SET period = excluded.period, score = excluded.score"
    " WHERE bests.period <> excluded.period OR excluded.score > bests.score";

/// The day or week that a span covers now, as a number; all time is one long period.
std::int64_t PeriodOf(ScoreSpan span, const LocalTime& now) {
    namespace chrono = std::chrono;
    const chrono::local_days today(chrono::year(now.year) / now.month / now.day);
    const std::int64_t day = today.time_since_epoch().count();
    switch (span) {
        case ScoreSpan::Today: return day;
        // Steps back to the Monday of the week, with Sunday as weekday 0. Day 20000 is a Friday,
        // weekday 5: (5 + 6) % 7 is 4, which gives Monday, day 19996. A Sunday steps back 6 days,
        // so it ends a week rather than starting one.
        case ScoreSpan::Week: return day - (static_cast<int>(now.weekday()) + 6) % 7;
        default: return 0;
    }
}

void Bind(sqlite3_stmt* statement, int place, std::int64_t value) {
    sqlite3_bind_int64(statement, place, value);
}

void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive this call.
    sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// Binds the values to ?1, ?2... and calls `row` for each row of the result.
template <class... Values>
void Query(Database& database, const char* sql, const std::function<void(sqlite3_stmt*)>& row,
           const Values&... values) {
    const Statement statement = database.Prepare(sql);
    // SQLite counts parameters from 1, hence the increment before use; the fold binds the values
    // from left to right.
    int place = 0;
    (Bind(statement.get(), ++place, values), ...);
    // Stepping is what carries a statement out, so the loop is needed even for one that gives no
    // rows and has no `row` to call.
    while (database.Step(statement)) {
        if (row) row(statement.get());
    }
}

/// As Query, for a statement that gives no rows.
template <class... Values>
void Run(Database& database, const char* sql, const Values&... values) {
    Query(database, sql, {}, values...);
}

/// Runs `work` on the database, and logs what went wrong. Returns whether it succeeded.
bool WithDatabase(const fs::path& file, const std::function<void(Database&)>& work) {
    try {
        Database database = Database::Create(file);
        database.Run(kSchema);
        work(database);
        return true;
    } catch (const Error& error) {
        Log::Warning("Cannot use the leaderboards in {}: {}", file.string(), error.what());
        return false;
    }
}

}  // namespace

LocalBoards::LocalBoards(std::filesystem::path file, PlayerProfile user, std::function<LocalTime()> clock)
    : file_(std::move(file)), user_(std::move(user)), clock_(std::move(clock)) {}

void LocalBoards::SignIn(std::function<void(std::optional<PlayerProfile>)> done) {
    done(user_);
}

void LocalBoards::Post(const PlayerProfile& player, const std::string& board, std::int64_t score,
                       std::function<void(bool)> done) {
    // Read once, so that a post around midnight files all its spans under the same moment.
    const LocalTime now = clock_();
    done(WithDatabase(file_, [&](Database& database) {
        // Takes the write lock at the start and makes the name and the three bests one
        // transaction; an error on the way skips the COMMIT.
        Run(database, "BEGIN IMMEDIATE");
        Run(database, "INSERT OR REPLACE INTO players VALUES (?1, ?2)", player.id, player.name);
        for (const ScoreSpan span : kSpans) {
            // With a best of 50 for today, a score of 40 changes nothing; tomorrow the period
            // differs and 40 replaces the 50. The all-time period stays 0, so there only a higher
            // score wins.
            Run(database, kPostBest, board, std::int64_t{static_cast<int>(span)}, PeriodOf(span, now), player.id,
                score);
        }
        Run(database, "COMMIT");
    }));
}

void LocalBoards::Load(const std::string& board, ScoreSpan span, int count, const PlayerProfile& player,
                       std::function<void(ScorePage)> done) {
    const std::int64_t period = PeriodOf(span, clock_());
    const std::int64_t spanNumber = static_cast<int>(span);
    // The lower bound matters because SQLite takes a negative LIMIT as no limit at all. A count of
    // 250 becomes 100, and -1 becomes 0, which still leaves the player's own entry to be found.
    const std::int64_t limit = std::clamp(count, 0, kMostEntries);
    ScorePage page;
    WithDatabase(file_, [&](Database& database) {
        Query(
            database,
            "SELECT player, score FROM bests WHERE board = ?1 AND span = ?2 AND period = ?3"
            " ORDER BY score DESC, player LIMIT ?4",
            [&](sqlite3_stmt* row) {
                ScoreEntry entry{.rank = static_cast<int>(page.entries.size()) + 1,
                                 .playerId = ReadText(row, 0),
                                 .value = sqlite3_column_int64(row, 1)};
                // Equal scores share the better rank.
                if (!page.entries.empty() && page.entries.back().value == entry.value) {
                    // This relies on the rows coming best first: scores 90, 80, 80, 70 get ranks
                    // 1, 2, 2, 4.
                    entry.rank = page.entries.back().rank;
                }
                entry.formatted = std::to_string(entry.value);
                page.entries.push_back(std::move(entry));
            },
            board, spanNumber, period, limit);
        // Counts the strictly better scores and adds one, which agrees with the ranks of the page:
        // for 80 among 90, 80, 80, 70 that is 1 + 1 = 2. It works for a player below the end of
        // the page too.
        Query(
            database,
            "SELECT mine.score, (SELECT COUNT(*) FROM bests AS better WHERE better.board = mine.board"
            " AND better.span = mine.span AND better.period = mine.period AND better.score > mine.score)"
            " FROM bests AS mine WHERE board = ?1 AND span = ?2 AND period = ?3 AND player = ?4",
            [&](sqlite3_stmt* row) {
                const std::int64_t value = sqlite3_column_int64(row, 0);
                page.own = ScoreEntry{.rank = sqlite3_column_int(row, 1) + 1,
                                      .playerId = player.id,
                                      .value = value,
                                      .formatted = std::to_string(value)};
            },
            board, spanNumber, period, player.id);
    });
    // Reached after a database error as well, with whatever was read before it.
    done(std::move(page));
}

void LocalBoards::LoadProfiles(const std::vector<std::string>& ids,
                               std::function<void(std::vector<PlayerProfile>)> done) {
    std::vector<PlayerProfile> profiles;
    WithDatabase(file_, [&](Database& database) {
        // An unknown id adds nothing, and an id given twice gives its profile twice.
        for (const std::string& id : ids) {
            Query(
                database, "SELECT id, name FROM players WHERE id = ?1",
                [&](sqlite3_stmt* row) {
                    profiles.push_back({ReadText(row, 0), ReadText(row, 1)});
                },
                id);
        }
    });
    done(std::move(profiles));
}

std::unique_ptr<GameServicesProvider> MakeLocalBoards() {
    // The login name serves as both id and name, so the scores belong to that name; under another
    // login the same person is a new player.
    const std::string name = ComputerUserName();
    return std::make_unique<LocalBoards>(Paths::DataFile(LocalBoards::kFileName), PlayerProfile{name, name},
                                         [] { return Application::Now(); });
}

std::string ComputerUserName() {
    for (const char* variable : {"USER", "LOGNAME"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    // Asked when neither variable holds a text. The result may be null, and its name is copied
    // into the returned string.
    const passwd* user = getpwuid(getuid());
    return user && user->pw_name && *user->pw_name ? user->pw_name : "Player";
}

}  // namespace tessera
