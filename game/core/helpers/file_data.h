#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace tessera {

/// A list as a JSON object with the one member "Items".
class JsonArray {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        return ToValue(Wrapper<T>{array}).ToJson(prettyPrint);
    }
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return FromValue<Wrapper<T>>(Value::FromJson(json)).Items;
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        static void Describe(Type<Wrapper>& type) { type.Field("Items", &Wrapper::Items); }
    };
};

/// A folder of JSON files, each holding a record or a list. A missing file reads as empty; a malformed one, or a write
/// that fails, raises an error.
class FileData {
public:
    /// The user's data folder, or else the game's resources.
    explicit FileData(bool persistentDataPath);
    explicit FileData(std::string path) : filePath(std::move(path)) {}
    explicit FileData(const char* path) : filePath(path) {}
    /// `path` lies inside `relativePath`.
    FileData(const std::string& path, const std::string& relativePath);

    const std::string& FilePath() const { return filePath; }
    std::filesystem::path PathFromName(std::string_view fileName) const;

    template <class T>
    void Save(std::string_view fileName, const T& value) const {
        Write(fileName, ToValue(value).ToJson(true));
    }
    template <class T>
    void Save(std::string_view fileName, const std::vector<T>& value) const {
        Write(fileName, JsonArray::ToJson(value, true));
    }

    template <class T>
    std::optional<T> Load(std::string_view fileName) const {
        const std::optional<std::string> text = Read(fileName);
        return text ? std::optional(FromValue<T>(Value::FromJson(*text))) : std::nullopt;
    }
    template <class T>
    std::vector<T> LoadArray(std::string_view fileName) const {
        const std::optional<std::string> text = Read(fileName);
        return text ? JsonArray::FromJson<T>(*text) : std::vector<T>();
    }

private:
    void Write(std::string_view fileName, std::string_view text) const;
    std::optional<std::string> Read(std::string_view fileName) const;

    std::string filePath;
};

}  // namespace tessera
