/*
 * Locates the game's resources and the user's save folder through SDL, raising an error if either
 * cannot be found.
 */
#include "engine/host/folders.h"

#include <SDL.h>

#include "engine/base/error.h"

namespace tessera {
namespace {

std::filesystem::path TakePath(char* fromSdl, std::string_view what) {
    // Owns SDL's string at once, so it is freed after the path has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
    if (!owned) throw Error("cannot find {}: {}", what, SDL_GetError());
    return owned.get();
}

}  // namespace

std::filesystem::path FindResourceFolder() {
    const std::filesystem::path program = TakePath(SDL_GetBasePath(), "the program's folder");
    // The order matters: resources beside the program win over installed ones.
    for (const char* place : {"resources", TESSERA_INSTALLED_RESOURCES}) {
        std::error_code ignored;
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_directory(program / place, ignored)) return std::filesystem::canonical(program / place);
    }
    throw Error("there are no resources in {} or in its share folder", program.string());
}

std::filesystem::path UserDataFolder() {
    return TakePath(SDL_GetPrefPath("", "tessera"), "a folder for saved games (name one with --data-dir)");
}

}  // namespace tessera
