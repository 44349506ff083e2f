/*
 * Does calendar arithmetic on plain date and time fields by way of chrono's local days. `After`
 * also brings fields into range, and `Exists` relies on that to check a date, as `Parse` does in
 * turn. No time zone is involved, so every day has 24 hours.
 */
#include "engine/host/local_time.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace tessera {
namespace {

namespace chrono = std::chrono;

chrono::local_days DateOf(const LocalTime& time) {
    return chrono::local_days(chrono::year(time.year) / time.month / time.day);
}

}  // namespace

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
    LocalTime time;
    char extra = 0;
    // The final `%c` catches trailing text: anything after the seconds makes seven matches instead
    // of six, and is refused.
    const int found = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month,
                                  &time.day, &time.hour, &time.minute, &time.second, &extra);
    return found == 6 && time.Exists() ? std::optional(time) : std::nullopt;
}

bool LocalTime::Exists() const {
    // A field that is out of range carries over into the next.
    return month >= 1 && month <= 12 && After(0) == *this;
}

Weekday LocalTime::weekday() const {
    // Chrono's encoding starts with Sunday as 0, as `Weekday` does, so the enum's order must stay.
    return static_cast<Weekday>(chrono::weekday(DateOf(*this)).c_encoding());
}

int LocalTime::dayOfYear() const {
    // Counts from January 1, the default month and day: February 1 is 31 days later, hence day 32.
    return static_cast<int>((DateOf(*this) - DateOf({.year = year})).count()) + 1;
}

LocalTime LocalTime::After(std::int64_t seconds) const {
    const auto moment =
        DateOf(*this) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second + seconds);
    // Rounds down even before 1970, so the clock part is never negative. Ten seconds past midnight
    // less 20 gives 23:59:50 the day before.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

Value Codec<LocalTime>::Write(const LocalTime& value) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", value.year, value.month, value.day, value.hour,
                       value.minute, value.second);
}

void Codec<LocalTime>::Read(const Value& source, LocalTime& target, Reader&) {
    // A value that is not text is turned down just like text that does not parse.
    const std::optional<LocalTime> time = source.isString() ? LocalTime::Parse(source.AsString()) : std::nullopt;
    if (!time) source.Reject("a date and time such as \"2026-03-02T10:00:00\"");
    target = *time;
}

}  // namespace tessera
