#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace tessera::detail {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// The database behind the store. It is open only while it is read or written. Failures log a warning.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// A file that cannot be read gives nothing, and is set aside under another name.
    SavedValues Read();
    /// Replaces what the file holds, in one transaction.
    bool Write(const SavedValues& values);

private:
    void SetAside();

    std::filesystem::path path_;
    /// While an unreadable file is still in its place, nothing is written.
    bool unreadable_ = false;
};

}  // namespace tessera::detail
