/*
 * Converts between enumerator numbers and names through a table that starts at `kFirstEnumerator`:
 * with -1 there, number 2 is at index 3.
 */
#include "engine/reflect/enums.h"

#include <functional>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace tessera::detail {

std::string NameOfNumber(std::span<const std::string_view> names, int number) {
    const bool spanned = number >= kFirstEnumerator && number < kFirstEnumerator + Size(names);
    const std::string_view name = spanned ? names[number - kFirstEnumerator] : "";
    return name.empty() ? ToText(number) : std::string(name);
}

std::optional<int> NumberOfName(std::span<const std::string_view> names, std::string_view name) {
    // Otherwise an empty name would match the first unnamed entry.
    if (name.empty()) return std::nullopt;
    auto found = std::ranges::find(names, name);
    // Exact spelling wins, so names differing only in case stay distinct.
    if (found == names.end()) found = std::ranges::find_if(names, std::bind_front(EqualsIgnoringCase, name));
    if (found == names.end()) return std::nullopt;
    return kFirstEnumerator + static_cast<int>(found - names.begin());
}

}  // namespace tessera::detail
