/*
 * Wraps a SQLite connection and its statements in owning handles, and turns failing result codes
 * into errors through Check. A caller opens the database, prepares a statement, steps it, and
 * reads a text column with ReadText while that row is current.
 */
#include "engine/storage/database.h"

#include "engine/base/error.h"

namespace tessera::detail {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the game that is saving or posting at this moment.
constexpr int kBusyMilliseconds = 2000;

}  // namespace

Database::Database(const fs::path& path, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite can give a handle even when opening fails. Owning it before Check lets the message be
    // read from it, and closes it when Check throws.
    handle_.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

Database Database::Create(const fs::path& path) {
    std::error_code reportedByTheDatabase;
    fs::create_directories(path.parent_path(), reportedByTheDatabase);
    return Database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Database::Run(const char* sql) {
    Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Database::Step(const Statement& statement) {
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

int Database::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw Error("{}", sqlite3_errmsg(handle_.get()));
}

std::string ReadText(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, because fetching may convert the value and change its
    // size.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

}  // namespace tessera::detail
