/*
 * Loads and stores a whole map of values as one SQLite table, opening the database anew for each
 * call. Reading checks the integrity of the file before its rows are used; if an error is raised
 * on the way, the file is renamed and the result is empty. Until that renaming has succeeded, each
 * Write tries it again and refuses to write over the file.
 */
#include "engine/storage/save_file.h"

#include <sqlite3.h>

#include <limits>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/database.h"

namespace tessera::detail {
namespace {

namespace fs = std::filesystem;

SavedValue ReadValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_NULL:  // The way SQLite keeps a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default: return ReadText(row.get(), column);
    }
}

SavedValues ReadValues(const fs::path& path) {
    // Opened for writing, so that a save that was cut short can be rolled back.
    Database database(path, SQLITE_OPEN_READWRITE);
    // A database without tables holds nothing yet and is not damaged. Without this test the query
    // on the store table would fail, and the file would be set aside.
    const bool neverSaved = !database.Step(database.Prepare("SELECT name FROM sqlite_master"));
    if (neverSaved) return {};

    // Declared after the database and so finalized before it: sqlite3_close refuses while a
    // statement is still open.
    const Statement check = database.Prepare("PRAGMA integrity_check");
    if (!database.Step(check) || ReadText(check.get(), 0) != "ok") throw Error("it is damaged");

    SavedValues values;
    const Statement rows = database.Prepare("SELECT key, value FROM store");
    while (database.Step(rows)) values.emplace(ReadText(rows.get(), 0), ReadValue(rows, 1));
    return values;
}

void Bind(const Statement& statement, int place, int value) {
    sqlite3_bind_int(statement.get(), place, value);
}

void Bind(const Statement& statement, int place, float value) {
    sqlite3_bind_double(statement.get(), place, value);
}

void Bind(const Statement& statement, int place, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the string must outlive the
    // step. The map in WriteValues holds it that long.
    sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void WriteValues(const fs::path& path, const SavedValues& values) {
    Database database = Database::Create(path);
    // Takes the write lock at the start, so a second writer is met here, before anything has
    // changed.
    database.Run("BEGIN IMMEDIATE");
    // The value column has no declared type, so SQLite keeps what was bound: a float 3 is stored
    // as 3.0 and ReadValue gives a float again, not an int.
    database.Run("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database.Run("DELETE FROM store");
    const Statement insert = database.Prepare("INSERT INTO store VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        Bind(insert, 1, key);
        std::visit([&](const auto& held) { Bind(insert, 2, held); }, value);
        database.Step(insert);
        // A statement that has been stepped must be reset before the next pair can be bound to it.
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
    // Set before the attempt, for SetAside clears it only once the file is out of the way.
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
