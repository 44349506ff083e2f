/*
 * Runs ParseBool and ParseInt over tables of texts, where an empty optional means that the text
 * must be refused. The two differ on blanks: around a boolean they are ignored, around an integer
 * they make it invalid.
 */
#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace tessera {
namespace {

TEST(StringsTest, ABooleanIsTrueOrFalseInAnyCaseWithBlanksAround) {
    const std::vector<std::pair<std::string_view, std::optional<bool>>> cases = {
        {"true", true},        {" TRUE\r\n", true}, {"\tFalse ", false},          {"tru", std::nullopt},
        {"yes", std::nullopt}, {"1", std::nullopt}, {"true false", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseBool(text), expected) << text;
}

TEST(StringsTest, AnIntegerIsTheWholeTextAndFits) {
    // The last text is too large for an int and must be refused, not wrapped or clamped.
    const std::vector<std::pair<std::string_view, std::optional<int>>> cases = {
        {"42", 42},
        {"-7", -7},
        {"0", 0},
        {" 42", std::nullopt},
        {"42 ", std::nullopt},
        {"4.5", std::nullopt},
        {"", std::nullopt},
        {"+3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt(text), expected) << text;
}

}  // namespace
}  // namespace tessera
