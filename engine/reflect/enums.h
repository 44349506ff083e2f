#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessera {

namespace detail {

/// Enumerators are looked for among the numbers from -1 to 78.
inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorSpan = 80;

/// The compiler spells a named value as "Enum::Name" in a function's signature, and any other as "(Enum)7".
template <auto kValue>
constexpr auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... kOffsets>
constexpr auto EnumeratorNames(std::integer_sequence<int, kOffsets...>) {
    return std::array{EnumeratorName<static_cast<E>(kFirstEnumerator + kOffsets)>()...};
}

template <class E>
inline constexpr auto kEnumeratorNames = EnumeratorNames<E>(std::make_integer_sequence<int, kEnumeratorSpan>());

std::string NameOfNumber(std::span<const std::string_view> names, int number);
std::optional<int> NumberOfName(std::span<const std::string_view> names, std::string_view name);

}  // namespace detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// The name of an `enum class` value as declared, or its number when it has none.
template <Enumeration E>
std::string EnumName(E value) {
    return detail::NameOfNumber(detail::kEnumeratorNames<E>, static_cast<int>(value));
}

/// The value of that name, in any case.
template <Enumeration E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> number = detail::NumberOfName(detail::kEnumeratorNames<E>, name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

/// Every value that has a name, from the lowest number up.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int offset = 0; offset < detail::kEnumeratorSpan; ++offset) {
        if (!detail::kEnumeratorNames<E>[offset].empty())
            values.push_back(static_cast<E>(detail::kFirstEnumerator + offset));
    }
    return values;
}

}  // namespace tessera
