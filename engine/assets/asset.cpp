/*
 * Reads assets from JSON and shares them through a cache that lasts for one run. `Load` reserves
 * an entry, fills a new asset from its file, base records first, and stores it once `OnLoaded` has
 * passed. `Make` does the same for a record in place, with neither cache nor name. A field that
 * names another asset calls `Load` again in the middle of this, so loads nest.
 */
#include "engine/assets/asset.h"

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/per_run.h"

namespace tessera {
namespace {

// Circles are found by depth alone: sixteen bases in a row are read, and a seventeenth "extends"
// raises the error.
constexpr int kLongestExtendsChain = 16;

/// By class and name. An entry is empty while its asset is being read.
struct Cache {
    // A map, because `Load` keeps its iterator while nested loads insert more entries.
    std::map<std::pair<std::string, std::string>, Shared<Asset>> entries;
};

}  // namespace

bool Assets::HasFile(std::string_view file) {
    return Paths::StaysInside(file) && IsFile(Paths::Resource(file));
}

std::string Assets::ReadText(std::string_view file) {
    std::optional<std::string> text = ReadFile(Paths::Resource(file));
    if (!text) throw Error("there is no resource {}", file);
    return std::move(*text);
}

Value Assets::ReadJson(std::string_view file) {
    const std::string text = ReadText(file);
    return InFile(file, [&] { return Value::FromJson(text); });
}

std::string Assets::JsonFile(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}.json", folder, name);
}

std::vector<std::string> Assets::NamesIn(std::string_view folder) {
    const std::filesystem::path root = Paths::Resource(folder);
    std::vector<std::string> names;
    std::error_code ignored;
    // The error code makes a missing folder yield an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
        if (entry.path().extension() != ".json") continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    std::ranges::sort(names);
    return names;
}

// A count of 1 means that the cache is the sole holder. Entries still being read are empty, count
// 0 and so are kept.
void Assets::ReleaseUnused() {
    // One asset may be all that holds another.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    while (std::erase_if(PerRun<Cache>().entries, unused) > 0) continue;
}

Shared<Asset> Assets::Load(const Kind& kind, std::string_view name) {
    auto& entries = PerRun<Cache>().entries;
    const auto [entry, isNew] = entries.try_emplace({kind.type.name(), std::string(name)});
    if (entry->second) return entry->second;

    const std::string file = JsonFile(kind.folder, name);
    // An entry that exists but is empty belongs to a load further up the call stack.
    if (!isNew) throw Error("{} needs itself", file);
    try {
        const Value record = ReadJson(file);
        const Shared<Asset> asset = kind.create();
        asset->assetName_ = name;
        InFile(file, [&] {
            Fill(kind, *asset, record, 0);
            asset->OnLoaded();
        });
        return entry->second = asset;
    } catch (...) {
        // Left behind, the empty entry would make the next attempt report that the asset needs
        // itself.
        entries.erase(entry);
        throw;
    }
}

Shared<Asset> Assets::Make(const Kind& kind, const Value& record) {
    const Shared<Asset> asset = kind.create();
    Fill(kind, *asset, record, 0);
    asset->OnLoaded();
    return asset;
}

void Assets::Fill(const Kind& kind, Asset& asset, const Value& record, int depth) {
    if (const Value* base = record.Find("extends")) {
        AtPlace("extends", [&] {
            if (depth == kLongestExtendsChain) throw Error("it goes round in a circle");
            const std::string file = JsonFile(kind.folder, base->AsString());
            const Value baseRecord = ReadJson(file);
            InFile(file, [&] { Fill(kind, asset, baseRecord, depth + 1); });
        });
    }
    // Runs after the base, so the record's own fields overwrite it. The cast yields the address of
    // the whole object, which is what `kind.type` describes, even where `Asset` is not at its
    // start.
    Instance(kind.type, dynamic_cast<void*>(&asset)).Read(record, Reader::Plain(), "extends");
}

}  // namespace tessera
