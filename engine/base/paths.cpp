/*
 * Joins names to two process-wide folders after checking them. Until `Set` has run both folders
 * are empty, so names resolve against the working directory.
 */
#include "engine/base/paths.h"

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace tessera {
namespace {

std::filesystem::path resourceFolder;
std::filesystem::path dataFolder;

std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view name) {
    if (!Paths::StaysInside(name)) throw Error("this name leads outside its folder: {}", name);
    return folder / name;
}

}  // namespace

void Paths::Set(std::filesystem::path resources, std::filesystem::path data) {
    resourceFolder = std::move(resources);
    dataFolder = std::move(data);
}

std::filesystem::path Paths::Resource(std::string_view name) {
    return Inside(resourceFolder, name);
}

std::filesystem::path Paths::DataFile(std::string_view name) {
    return Inside(dataFolder, name);
}

bool Paths::StaysInside(std::string_view name) {
    // A leading slash would make `folder / name` drop the folder. Only a whole piece counts as a
    // step up: "a/../b" is refused, "a..b" passes.
    return !name.empty() && name.front() != '/' && !Contains(name, '\0') && !Contains(Split(name, '/'), "..");
}

}  // namespace tessera
