/*
 * Describes the group to the reflection system, with the shorthand that lets a bare list stand for
 * it, and writes its values as text.
 */
#include "game/core/ranges.h"

namespace tessera {

void FloatGroupRange::Describe(Type<FloatGroupRange>& type) {
    type.Field("value", &FloatGroupRange::value).Shorthand("value");
}

std::string FloatGroupRange::ToString() const {
    if (Empty()) return "FloatGroupRange with no values";
    std::vector<std::string> texts;
    for (const float number : value) texts.push_back(ToText(number));
    return fmt::format("FloatGroupRange with values: {}", fmt::join(texts, ", "));
}

}  // namespace tessera
