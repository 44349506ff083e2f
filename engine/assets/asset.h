#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace tessera {

/// Content that is loaded once and shared. An heir names its folder and describes its fields:
///
///     static constexpr std::string_view kFolder = "sounds";
///     static void Describe(Type<Sound>& type);
///
/// "guns/pistol" is then `resources/sounds/guns/pistol.json`. A member "extends" names an asset whose file is read
/// first. A `Shared<Sound>` field takes a name, or the asset itself written in place.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for one that was written in place or made at run time.
    const std::string& assetName() const { return assetName_; }

private:
    friend class Assets;

    /// Runs once all fields are read, to check them or derive from them. An error raised here names the file.
    virtual void OnLoaded() {}

    std::string assetName_;
};

/// Reads `resources/`. Anything missing or malformed raises an error that names the file and the place in it.
class Assets {
public:
    template <class T>
    static Shared<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(KindOf<T>(), name));
    }
    /// Makes an asset of its own from a record.
    template <class T>
    static Shared<T> Make(const Value& record) {
        return std::static_pointer_cast<T>(Make(KindOf<T>(), record));
    }
    template <class T>
    static bool Exists(std::string_view name) {
        return HasFile(JsonFile(T::kFolder, name));
    }

    /// Files are named from `resources/` down, with their extension.
    static bool HasFile(std::string_view file);
    static std::string ReadText(std::string_view file);
    static Value ReadJson(std::string_view file);
    static std::string JsonFile(std::string_view folder, std::string_view name);
    /// The names of all JSON files in and below a folder, sorted.
    static std::vector<std::string> NamesIn(std::string_view folder);

    /// Forgets the assets that nothing holds.
    static void ReleaseUnused();

private:
    struct Kind {
        std::string_view folder;
        const TypeInfo& type;
        Shared<Asset> (*create)();
    };

    template <class T>
    static Kind KindOf() {
        return {T::kFolder, TypeOf<T>(), []() -> Shared<Asset> { return std::make_shared<T>(); }};
    }
    static Shared<Asset> Load(const Kind& kind, std::string_view name);
    static Shared<Asset> Make(const Kind& kind, const Value& record);
    static void Fill(const Kind& kind, Asset& asset, const Value& record, int depth);
};

template <std::derived_from<Asset> T>
struct Codec<Shared<T>> {
    static Value Write(const Shared<T>& asset) {
        return asset ? Value(Value::AssetLink{asset, asset->assetName()}) : Value();
    }

    static void Read(const Value& source, Shared<T>& target, Reader&) {
        if (source.isNull()) {
            target = nullptr;
        } else if (source.isString()) {
            target = Assets::Load<T>(source.AsString());
        } else if (!source.isAsset()) {
            target = Assets::Make<T>(source);
        } else if (auto asset = std::dynamic_pointer_cast<T>(source.AsAsset().asset)) {
            target = std::move(asset);
        } else {
            source.Reject(TypeOf<T>().name());
        }
    }
};

}  // namespace tessera
