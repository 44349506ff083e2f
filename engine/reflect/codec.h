#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/math/shapes.h"
#include "engine/reflect/enums.h"
#include "engine/reflect/type_info.h"

namespace tessera {

/// Turns a `T` into a `Value` and back. Specialise it to give a type a written form of its own; `Read` must take
/// whatever `Write` gives, because objects are copied that way.
template <class T>
struct Codec;

template <class T>
Value ToValue(const T& value) {
    if constexpr (std::derived_from<T, Entity>) {
        return Ref<Entity>(const_cast<T&>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>) {
        return std::string(value);
    } else {
        return Codec<T>::Write(value);
    }
}

template <class T>
T FromValue(const Value& source, Reader& reader = Reader::Plain()) {
    T result{};
    Codec<T>::Read(source, result, reader);
    return result;
}

/// Declares a codec whose two functions are defined in a source file.
#define TESSERA_CODEC(T)                                                  \
    template <>                                                           \
    struct Codec<T> {                                                     \
        static Value Write(const T& value);                               \
        static void Read(const Value& source, T& target, Reader& reader); \
    }

TESSERA_CODEC(bool);
TESSERA_CODEC(int);
TESSERA_CODEC(std::int64_t);
TESSERA_CODEC(float);
TESSERA_CODEC(double);
TESSERA_CODEC(std::string);
TESSERA_CODEC(Value);
/// Vectors are lists; one number stands for all components.
TESSERA_CODEC(Vec2);
TESSERA_CODEC(Vec3);
TESSERA_CODEC(Vec4);
TESSERA_CODEC(Int2);
TESSERA_CODEC(Int3);
/// [x, y, z, w], or three Euler angles.
TESSERA_CODEC(Quat);
/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
TESSERA_CODEC(Color);
/// [x, y, width, height].
TESSERA_CODEC(Rect);

namespace detail {
int ReadEnumerator(const Value& source, std::span<const std::string_view> names);
}

/// Written as a number; read from a number or a name.
template <Enumeration E>
struct Codec<E> {
    static Value Write(E value) { return static_cast<int>(value); }
    static void Read(const Value& source, E& target, Reader&) {
        target = static_cast<E>(detail::ReadEnumerator(source, detail::kEnumeratorNames<E>));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static Value Write(const Ref<T>& value) { return value.assigned() ? Value(Ref<Entity>(value)) : Value(); }
    static void Read(const Value& source, Ref<T>& target, Reader& reader) {
        const auto accepts = [](const Entity& entity) -> bool { return dynamic_cast<const T*>(&entity); };
        target = reader.Resolve(source, {typeid(T), accepts}).template As<T>();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Value(); }
    static void Read(const Value& source, std::optional<T>& target, Reader& reader) {
        if (source.isNull()) return target.reset();
        T value = target.value_or(T{});
        Codec<T>::Read(source, value, reader);
        target = std::move(value);
    }
};

namespace detail {

template <class List>
Value WriteList(const List& list) {
    Value::List values;
    values.reserve(list.size());
    for (const typename List::value_type& item : list) values.push_back(Codec<typename List::value_type>::Write(item));
    return values;
}

template <class Table>
Value WriteTable(const Table& table) {
    Value::Members members;
    for (const auto& [name, item] : table) members.emplace_back(name, ToValue(item));
    return members;
}

}  // namespace detail

/// A list that is read replaces the one that was there.
template <class T>
struct Codec<std::vector<T>> {
    static Value Write(const std::vector<T>& list) { return detail::WriteList(list); }
    static void Read(const Value& source, std::vector<T>& target, Reader& reader) {
        std::vector<T> list;
        for (const Value& item : source.AsList()) {
            AtPlace(list.size(), [&] { list.push_back(FromValue<T>(item, reader)); });
        }
        target = std::move(list);
    }
};

/// A list that several owners hold as one object. A list that is read is a new one, so a copied owner holds its own.
template <class T>
struct Codec<Shared<std::vector<T>>> {
    static Value Write(const Shared<std::vector<T>>& list) { return list ? detail::WriteList(*list) : Value(); }
    static void Read(const Value& source, Shared<std::vector<T>>& target, Reader& reader) {
        if (source.isNull()) return target.reset();
        target = std::make_shared<std::vector<T>>(FromValue<std::vector<T>>(source, reader));
    }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
    static Value Write(const std::array<T, kSize>& list) { return detail::WriteList(list); }
    static void Read(const Value& source, std::array<T, kSize>& target, Reader& reader) {
        if (source.AsList().size() != kSize) source.Reject(fmt::format("a list of {}", kSize));
        const auto list = FromValue<std::vector<T>>(source, reader);
        std::copy(list.begin(), list.end(), target.begin());
    }
};

/// A table that is read is merged into the one that was there, entry by entry.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    static Value Write(const std::map<std::string, T, Compare>& table) { return detail::WriteTable(table); }
    static void Read(const Value& source, std::map<std::string, T, Compare>& target, Reader& reader) {
        for (const auto& member : source.AsRecord()) {
            AtPlace(member.first, [&] { Codec<T>::Read(member.second, target[member.first], reader); });
        }
    }
};

template <class T>
struct Codec<Named<T>> {
    static Value Write(const Named<T>& table) { return detail::WriteTable(table); }
    static void Read(const Value& source, Named<T>& target, Reader& reader) {
        for (const auto& member : source.AsRecord()) {
            auto entry = std::ranges::find(target, member.first, &Named<T>::value_type::first);
            if (entry == target.end()) entry = target.emplace(entry, member.first, T{});
            AtPlace(member.first, [&] { Codec<T>::Read(member.second, entry->second, reader); });
        }
    }
};

}  // namespace tessera
