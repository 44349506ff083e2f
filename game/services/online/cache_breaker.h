#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/host/local_time.h"

namespace tessera {

/// The device's date and time in its usual form, with nothing left that would upset an address. Sent as "q" with the
/// downloads that a cache must not answer.
inline std::string CacheBreaker(const LocalTime& now) {
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    std::string text = fmt::format("{}/{}/{} {}:{:02}:{:02} {}", now.month, now.day, now.year, hour, now.minute,
                                   now.second, now.hour < 12 ? "AM" : "PM");
    for (const char* part : {"/", ":", " ", "PM"}) text = ReplaceAll(text, part, "");
    return text;
}

}  // namespace tessera
