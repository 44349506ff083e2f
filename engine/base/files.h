#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessera {

/// False too for a folder, and for a place that cannot be looked at.
bool IsFile(const std::filesystem::path& path);
/// All of its bytes, or nothing when it is not a file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace tessera
