#pragma once

#include <optional>
#include <string>

#include "engine/reflect/type.h"

namespace tessera {

/// An asset named by its identifier in level data. The game keeps no table of identifiers at run time, so a reference
/// never finds its asset and is never set from one; it only carries the identifier that the text gave it.
class AssetReference {
public:
    /// None until a level-data text gives one.
    std::optional<std::string> guid;

    static void Describe(Type<AssetReference>& type);

    AssetReference() = default;
    /// The asset is not looked at.
    explicit AssetReference(const Shared<Asset>&) {}

    /// Always empty; setting it does nothing.
    std::string path() const { return {}; }
    void SetPath(std::string_view) {}

    /// Changes nothing.
    bool SetFromObject(const Shared<Asset>&) { return false; }
    template <class T>
    Shared<T> As() const {
        return nullptr;
    }

    /// No identifier, or an empty one.
    bool IsNullAssetReference() const { return !guid || guid->empty(); }
    /// Two null references are equal, whatever held their emptiness.
    bool Equals(const AssetReference* other) const;
    friend bool operator==(const AssetReference& a, const AssetReference& b) { return a.Equals(&b); }
};

}  // namespace tessera
