/*
 * Checks the text made from a clock time: month, day, year, twelve-hour time, and AM before noon
 * only.
 */
#include "game/services/online/cache_breaker.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

TEST(CacheBreakerTest, TheClockLosesItsSeparatorsAndTheAfternoonButKeepsTheMorning) {
    struct Case {
        LocalTime now;
        std::string expected;
    };
    // Month and day are not padded: 3, 2, 2026, 12, 05, 09 and AM join as 322026120509AM.
    for (const auto& [now, expected] : {
             Case{{2026, 3, 2, 0, 5, 9}, "322026120509AM"},
             Case{{2026, 12, 31, 11, 59, 59}, "12312026115959AM"},
             Case{{2026, 7, 4, 12, 0, 0}, "742026120000"},
             Case{{2026, 7, 4, 23, 30, 1}, "742026113001"},
         }) {
        EXPECT_EQ(CacheBreaker(now), expected);
    }
}

}  // namespace
}  // namespace tessera
