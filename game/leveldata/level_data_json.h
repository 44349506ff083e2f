#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace tessera {

/// How level data is written and read: flags that combine.
enum class LevelDataOptions { None = 0, TypeHinting = 1, PrettyPrinting = 2 };

constexpr LevelDataOptions operator|(LevelDataOptions a, LevelDataOptions b) {
    return static_cast<LevelDataOptions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasOption(LevelDataOptions options, LevelDataOptions option) {
    return (static_cast<int>(options) & static_cast<int>(option)) != 0;
}

template <class T>
std::string WriteLevelData(const T& value, LevelDataOptions options = LevelDataOptions::None);
template <class T>
T ReadLevelData(std::string_view text, LevelDataOptions options = LevelDataOptions::None);

/// The writer and reader behind `WriteLevelData` and `ReadLevelData`, which are the way to reach it.
class LevelDataJson {
    template <class T>
    friend std::string WriteLevelData(const T& value, LevelDataOptions options);
    template <class T>
    friend T ReadLevelData(std::string_view text, LevelDataOptions options);

    explicit LevelDataJson(LevelDataOptions options)
        : typeHinting_(HasOption(options, LevelDataOptions::TypeHinting)),
          prettyPrinting_(HasOption(options, LevelDataOptions::PrettyPrinting)) {}

    template <class T>
    std::string Write(const T& value) const {
        if constexpr (Record<T> && std::is_polymorphic_v<T>) {
            // The top of a document is never wrapped, but it is written as what it is.
            if (const TypeInfo* type = TypeInfo::Find(typeid(value))) {
                return WriteRecord(*type, dynamic_cast<const void*>(&value));
            }
        }
        return WriteValue(ToValue(value), FieldShapeOf<T>());
    }

    template <class T>
    T Read(std::string_view text) const {
        const Value value = ReadValue(text, FieldShapeOf<T>());
        T read{};
        Codec<T>::Read(value, read, Reader::Plain());
        return read;
    }

    std::string WriteRecord(const TypeInfo& type, const void* record) const;
    std::string WriteValue(const Value& value, const FieldShape& shape) const;
    /// The text as the engine's codecs take it for a value of that shape.
    Value ReadValue(std::string_view text, const FieldShape& shape) const;

    bool typeHinting_;
    bool prettyPrinting_;
};

/// The JSON form of level data: any described record by its stored fields, in declared order. A value held in a member
/// of a base class is written, with type hinting, as {"__type__": its class, "__value__": its members}, which is how
/// a proxy keeps its class in a component slot. Floats are written exactly; vectors, rotations, colours and rectangles
/// are objects with named members; a date is "MM/dd/yyyy HH:mm:ss".
///
///     const std::string text = WriteLevelData(proxy, LevelDataOptions::TypeHinting);
///     const GameObjectProxy copy = ReadLevelData<GameObjectProxy>(text, LevelDataOptions::TypeHinting);
///
/// Both raise an `Error` with the form's own message for anything they cannot write or read; a failed read gives
/// nothing back, so that nothing half-read ever reaches a scene.
template <class T>
std::string WriteLevelData(const T& value, LevelDataOptions options) {
    return LevelDataJson(options).Write(value);
}

template <class T>
T ReadLevelData(std::string_view text, LevelDataOptions options) {
    return LevelDataJson(options).Read<T>(text);
}

}  // namespace tessera
