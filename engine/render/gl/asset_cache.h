#pragma once

#include <memory>
#include <unordered_map>

namespace tessera::detail {

/// The driver's copy of each asset, kept for as long as the asset lives.
template <class Source, class Copy>
class AssetCache {
public:
    /// The copy is made from the asset on first use.
    Copy& For(const std::shared_ptr<Source>& asset) {
        Entry& entry = entries_[asset.get()];
        // A new asset may have the address of one that is gone.
        if (entry.asset.expired()) entry = {asset, std::make_unique<Copy>(*asset)};
        return *entry.copy;
    }

    void DropOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.asset.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Source> asset;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace tessera::detail
