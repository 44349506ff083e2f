#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

/// Whole files in the user's data folder, by a name relative to it. A name that leads outside raises an error.
class DataFiles {
public:
    static bool Exists(std::string_view name);
    /// Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(std::string_view name);
    /// Replaces the file, making folders as needed. A kill at any moment leaves the old contents or the new. A failure
    /// logs a warning and gives false.
    static bool Write(std::string_view name, std::string_view contents);
};

}  // namespace tessera
