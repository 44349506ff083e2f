/*
 * Turns a local time into a compact text for the query of an address.
 */
#include "game/services/online/cache_breaker.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace tessera {

std::string CacheBreaker(const LocalTime& now) {
    // Hours 0 and 12 both become 12, and 15 becomes 3.
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    std::string text = fmt::format("{}/{}/{} {}:{:02}:{:02} {}", now.month, now.day, now.year, hour, now.minute,
                                   now.second, now.hour < 12 ? "AM" : "PM");
    // The time 15:05:09 is first written "3:05:09 PM" and ends as "30509"; 03:05:09 ends as
    // "30509AM".
    for (const char* part : {"/", ":", " ", "PM"}) text = ReplaceAll(text, part, "");
    return text;
}

}  // namespace tessera
