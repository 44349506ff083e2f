/*
 * Resolves the folder and does the raw reading and writing beneath the JSON templates of the
 * header.
 */
#include "game/core/helpers/file_data.h"

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/paths.h"

namespace tessera {

FileData::FileData(bool persistentDataPath)
    : filePath(persistentDataPath ? Paths::DataFile(".") : Paths::Resource(".")) {}

// The second argument is the base: "saves" and "data" give "data/saves". An absolute `path`
// replaces the base altogether.
FileData::FileData(const std::string& path, const std::string& relativePath)
    : filePath(std::filesystem::path(relativePath) / path) {}

std::filesystem::path FileData::PathFromName(std::string_view fileName) const {
    return std::filesystem::path(filePath) / fmt::format("{}.json", fileName);
}

void FileData::Write(std::string_view fileName, std::string_view text) const {
    const std::filesystem::path path = PathFromName(fileName);
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error to light, which the destructor would swallow; a
    // failed open ends here as well.
    if (!(file << text).flush()) throw Error("cannot write {}", path.string());
}

std::optional<std::string> FileData::Read(std::string_view fileName) const {
    return ReadFile(PathFromName(fileName));
}

}  // namespace tessera
