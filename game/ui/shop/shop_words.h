#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/enums.h"
#include "game/ui/localization/x_localization.h"

namespace tessera {

/// The shop's word for `key` in the player's language, and `english` where the language lacks it.
inline std::string ShopWord(const std::string& key, std::string_view english) {
    std::string word = XLocalization::Get(key);
    return word == key ? std::string(english) : word;
}

/// `phrase` with its "{0}" replaced by `word`.
inline std::string Filled(std::string phrase, std::string_view word) {
    if (const std::size_t at = phrase.find("{0}"); at != std::string::npos) phrase.replace(at, 3, word);
    return phrase;
}

/// The word for an enumeration's value, keyed under `area` and the value's name ("Shop.Scope").
template <class E>
requires std::is_enum_v<E> std::string ShopWord(std::string_view area, E value) {
    const std::string name = EnumName(value);
    return ShopWord(std::string(area) + "." + name, name);
}

}  // namespace tessera
