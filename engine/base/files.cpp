#include "engine/base/files.h"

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

}  // namespace tessera
