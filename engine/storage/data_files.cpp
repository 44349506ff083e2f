/*
 * Replaces a file by writing the new contents to a draft beside it, forcing them to the disk and
 * then renaming the draft over the target. Each step of Write runs only if the one before it
 * succeeded, so the first error is the one logged.
 */
#include "engine/storage/data_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"

namespace tessera {
namespace {

namespace fs = std::filesystem;

/// Returns only when the bytes are on the disk: a rename could otherwise get there before them.
std::error_code WriteThrough(const fs::path& path, std::string_view contents) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file &&
                         (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // Reads errno before the file is closed on leaving, so that closing cannot overwrite it.
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

bool DataFiles::Exists(std::string_view name) {
    return IsFile(Paths::DataFile(name));
}

std::optional<std::string> DataFiles::Read(std::string_view name) {
    return ReadFile(Paths::DataFile(name));
}

bool DataFiles::Write(std::string_view name, std::string_view contents) {
    const fs::path path = Paths::DataFile(name);
    // In the same folder, so that the rename stays within one file system and swaps the file in
    // one step.
    const fs::path draft = path.string() + ".part";
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);
    if (!failure) failure = WriteThrough(draft, contents);
    if (!failure) fs::rename(draft, path, failure);
    if (!failure) return true;

    Log::Warning("Cannot write {}: {}", path.string(), failure.message());
    fs::remove(draft, failure);
    return false;
}

}  // namespace tessera
