#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace tessera {

/// False too for a folder, and for a place that cannot be looked at.
bool IsFile(const std::filesystem::path& path);
/// All of its bytes, or nothing when it is not a file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Renames a file that cannot be read to the first free name "{path}.unreadable-{n}", so that its place can be taken
/// and nothing is lost, and gives that name. `failure` holds why the rename failed, if it did.
std::filesystem::path RenameAside(const std::filesystem::path& path, std::error_code& failure);

}  // namespace tessera
