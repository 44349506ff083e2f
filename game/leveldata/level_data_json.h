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

namespace detail {

/// The writer and the reader behind `WriteLevelData` and `ReadLevelData`, for what a template knows of its type.
std::string WriteLevelRecord(const TypeInfo& type, const void* record, LevelDataOptions options);
std::string WriteLevelValue(const Value& value, const FieldShape& shape, LevelDataOptions options);
/// The text as the engine's codecs take it for a value of that shape.
Value ReadLevelValue(std::string_view text, const FieldShape& shape, LevelDataOptions options);

}  // namespace detail

/// The JSON form of level data: any described record by its stored fields, in declared order. A value held in a member
/// of a base class is written, with type hinting, as {"__type__": its class, "__value__": its members}, which is how
/// a proxy keeps its class in a component slot. Floats are written exactly; vectors, rotations, colours and rectangles
/// are objects with named members; a date is "MM/dd/yyyy HH:mm:ss". Raises an `Error` with the form's own message for
/// a value that it cannot write, such as one nested too deep.
///
///     const std::string text = WriteLevelData(proxy, LevelDataOptions::TypeHinting);
template <class T>
std::string WriteLevelData(const T& value, LevelDataOptions options = LevelDataOptions::None) {
    if constexpr (Record<T> && std::is_polymorphic_v<T>) {
        // The top of a document is never wrapped, but it is written as what it is.
        if (const TypeInfo* type = TypeInfo::Find(typeid(value))) {
            return detail::WriteLevelRecord(*type, dynamic_cast<const void*>(&value), options);
        }
    }
    return detail::WriteLevelValue(ToValue(value), FieldShapeOf<T>(), options);
}

/// A new `T` read from the form that `WriteLevelData` writes; members that `T` lacks are passed over. Raises an `Error`
/// with the form's own message for anything it cannot read, and gives nothing back then, so that nothing half-read
/// ever reaches a scene.
///
///     const GameObjectProxy copy = ReadLevelData<GameObjectProxy>(text, LevelDataOptions::TypeHinting);
template <class T>
T ReadLevelData(std::string_view text, LevelDataOptions options = LevelDataOptions::None) {
    const Value value = detail::ReadLevelValue(text, FieldShapeOf<T>(), options);
    T read{};
    Codec<T>::Read(value, read, Reader::Plain());
    return read;
}

}  // namespace tessera
