#pragma once

#include <functional>
#include <string>

namespace tessera {

/// Settings that come from a download, with a copy of the last good one in the data folder for the runs that get no
/// answer, and a built-in text as the last resort.
struct KeptSettings {
    /// Applies a text if it reads whole, and then gives true; anything else changes nothing and gives false.
    using Reader = std::function<bool(const std::string& text)>;

    /// The copy's file name, in the data folder.
    std::string copyFile;
    /// The built-in text's file name, among the assets.
    std::string builtInFile;
    /// What they are, for the log: "balance settings".
    std::string what;

    /// The copy's full path.
    std::string CopyPath() const;

    /// A download brought `text`: applied and kept as the copy only when `read` takes it whole; else as `UseCurrent`.
    void UseNew(const std::string& text, const Reader& read) const;
    /// The copy, if it reads whole, or else the built-in text, handed to `readBuiltIn` when given.
    void UseCurrent(const Reader& read, const Reader& readBuiltIn = {}) const;
};

}  // namespace tessera
