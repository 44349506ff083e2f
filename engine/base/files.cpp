/*
 * Turns file-system failures into return values: false, an empty optional or an error code.
 * Reading asks for a regular file first, because on some platforms a folder opens as a stream
 * without complaint.
 */
#include "engine/base/files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace tessera {

bool IsFile(const std::filesystem::path& path) {
    std::error_code countsAsMissing;
    return std::filesystem::is_regular_file(path, countsAsMissing);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    if (!IsFile(path)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::filesystem::path RenameAside(const std::filesystem::path& path, std::error_code& failure) {
    std::filesystem::path aside;
    std::error_code countsAsMissing;
    // The empty name forces a first pass. With `a.unreadable-1` taken, the next pass settles on
    // `a.unreadable-2`.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, countsAsMissing); ++number) {
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    std::filesystem::rename(path, aside, failure);
    return aside;
}

}  // namespace tessera
