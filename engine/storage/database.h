#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tessera::detail {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// An open database whose failures raise errors. Closing it rolls back what was not committed. It waits a while for
/// a second copy of the game that is writing to the same file.
class Database {
public:
    Database(const std::filesystem::path& path, int flags);
    /// Opened for writing, with the file and its folder made when they are missing.
    static Database Create(const std::filesystem::path& path);

    void Run(const char* sql);
    Statement Prepare(const char* sql);
    /// True when the statement has given a row.
    bool Step(const Statement& statement);

private:
    int Check(int result);

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

/// Empty for a null.
std::string ReadText(sqlite3_stmt* row, int column);

}  // namespace tessera::detail
