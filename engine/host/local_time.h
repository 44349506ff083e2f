#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reflect/codec.h"

namespace tessera {

/// `EnumName` gives the English name.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What the player's calendar and clock show. Months, days and days of the year count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// From "2026-03-02T10:00:00"; empty for any other text or a date that does not exist.
    static std::optional<LocalTime> Parse(std::string_view text);

    /// Whether the date and the time of day exist: no field is out of its range.
    bool Exists() const;

    Weekday weekday() const;
    int dayOfYear() const;
    LocalTime After(std::int64_t seconds) const;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

/// Written as `Parse` reads it: "2026-03-02T10:00:00".
TESSERA_CODEC(LocalTime);

}  // namespace tessera
