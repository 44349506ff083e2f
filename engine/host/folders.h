#pragma once

#include <filesystem>

namespace tessera {

/// The resources beside the running program, or in the share folder of its installation. Raises an error without any.
std::filesystem::path FindResourceFolder();

/// The user's own folder for this game, usually `~/.local/share/tessera`.
std::filesystem::path UserDataFolder();

}  // namespace tessera
