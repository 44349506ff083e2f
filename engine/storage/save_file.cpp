#include "engine/storage/save_file.h"

#include <sqlite3.h>

#include <limits>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tessera::detail {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the game that is saving at this moment.
constexpr int kBusyMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// An open database whose failures raise errors. Closing it rolls back what was not committed.
class Database {
public:
    Database(const fs::path& path, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        handle_.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
    }

    void Run(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when the statement has given a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw Error("{}", sqlite3_errmsg(handle_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string ReadText(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row.get(), column))) : std::string();
}

SavedValue ReadValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_NULL:  // The way SQLite keeps a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default: return ReadText(row, column);
    }
}

SavedValues ReadValues(const fs::path& path) {
    // Opened for writing, so that a save that was cut short can be rolled back.
    Database database(path, SQLITE_OPEN_READWRITE);
    const bool neverSaved = !database.Step(database.Prepare("SELECT name FROM sqlite_master"));
    if (neverSaved) return {};

    const Statement check = database.Prepare("PRAGMA integrity_check");
    if (!database.Step(check) || ReadText(check, 0) != "ok") throw Error("it is damaged");

    SavedValues values;
    const Statement rows = database.Prepare("SELECT key, value FROM store");
    while (database.Step(rows)) values.emplace(ReadText(rows, 0), ReadValue(rows, 1));
    return values;
}

void Bind(const Statement& statement, int place, int value) {
    sqlite3_bind_int(statement.get(), place, value);
}

void Bind(const Statement& statement, int place, float value) {
    sqlite3_bind_double(statement.get(), place, value);
}

void Bind(const Statement& statement, int place, const std::string& value) {
    sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void WriteValues(const fs::path& path, const SavedValues& values) {
    std::error_code reportedByTheDatabase;
    fs::create_directories(path.parent_path(), reportedByTheDatabase);
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Run("BEGIN IMMEDIATE");
    database.Run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database.Run("DELETE FROM store");
    const Statement insert = database.Prepare("INSERT INTO store VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        Bind(insert, 1, key);
        std::visit([&](const auto& held) { Bind(insert, 2, held); }, value);
        database.Step(insert);
        sqlite3_reset(insert.get());
    }
    database.Run("COMMIT");
}

bool Exists(const fs::path& path) {
    std::error_code countsAsMissing;
    return fs::exists(path, countsAsMissing);
}

}  // namespace

SavedValues SaveFile::Read() {
    if (!Exists(path_)) return {};
    try {
        return ReadValues(path_);
    } catch (const Error& error) {
        Log::Warning("Cannot read the saved progress in {}: {}", path_.string(), error.what());
    }
    unreadable_ = true;
    SetAside();
    return {};
}

bool SaveFile::Write(const SavedValues& values) {
    if (unreadable_) SetAside();
    if (unreadable_) return false;
    try {
        WriteValues(path_, values);
        return true;
    } catch (const Error& error) {
        Log::Warning("Cannot save the progress to {}: {}", path_.string(), error.what());
        return false;
    }
}

void SaveFile::SetAside() {
    std::error_code failure;
    const fs::path aside = RenameAside(path_, failure);
    if (failure && Exists(path_)) {
        Log::Warning("Cannot set {} aside, so progress is not saved: {}", path_.string(), failure.message());
        return;
    }
    // A journal that stayed behind would be played back into the next file of that name.
    fs::rename(path_.string() + "-journal", aside.string() + "-journal", failure);
    Log::Warning("The unreadable progress is kept as {}", aside.string());
    unreadable_ = false;
}

}  // namespace tessera::detail
