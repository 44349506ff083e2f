/*
 * Checks random draws from ranges loaded from JSON, their text forms, and index arithmetic that
 * wraps or stops at the ends of a list. Draws are judged by repetition: many are gathered in a
 * set, which drops repeats and sorts them, so they can be compared with an ordered list.
 */
#include "game/core/ranges.h"

#include <set>

#include "game/core/index_utility.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using RangesTest = SceneTest;

template <class Range>
auto AllDraws(std::string_view json) {
    const Range range = FromValue<Range>(Value::FromJson(json));
    std::set<decltype(range.Get())> drawn;
    // With five equally likely values, the chance that 200 draws miss one is about 5 times 0.8 to
    // the power 200, which is next to nothing.
    for (int i = 0; i < 200; ++i) drawn.insert(range.Get());
    return drawn;
}

TEST_F(RangesTest, DrawsCoverWhatTheSettingsAllowAndNothingElse) {
    // The upper bound of whole numbers is left out, so 0 to 5 gives 0 to 4. A range whose ends are
    // equal gives that value, and an empty group gives 0.
    EXPECT_THAT(AllDraws<IntRange>(R"({"min": 0, "max": 5})"), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(AllDraws<FloatRange>(R"({"min": 0.3, "max": 0.3})"), ElementsAre(0.3f));
    EXPECT_THAT(AllDraws<FloatGroupRange>("[1, 2.5, 3]"), ElementsAre(1, 2.5f, 3));
    EXPECT_THAT(AllDraws<FloatGroupRange>("[]"), ElementsAre(0));

    const std::set<float> spread = AllDraws<FloatRange>(R"({"min": -1, "max": 1})");
    // The lowest draw must lie between -1 and -0.9 and the highest between 0.9 and 1, so the draws
    // keep inside the range and also come near both ends.
    EXPECT_NEAR(*spread.begin(), -0.95f, 0.05f);
    EXPECT_NEAR(*spread.rbegin(), 0.95f, 0.05f);
}

TEST_F(RangesTest, TextForms) {
    EXPECT_EQ((FloatRange{0.5f, 2}.ToString()), "[FloatRange: Min=0.5, Max=2]");
    EXPECT_EQ((FloatGroupRange{{1, 2.5f, 3}}.ToString()), "FloatGroupRange with values: 1, 2.5, 3");
    EXPECT_EQ(FloatGroupRange().ToString(), "FloatGroupRange with no values");
}

TEST(IndexUtilityTest, WrapsAndStopsAtBothEnds) {
    // Only the length matters here, so the valid indices are 0 to 2.
    const std::vector<int> three(3);
    const struct {
        int index, next, previous, clamped;
        bool outside, left, right, twoLeft, twoRight;
    } cases[] = {
        {-1, 0, 2, 0, true, false, true, false, true}, {0, 1, 2, 0, false, false, true, false, true},
        {1, 2, 0, 1, false, true, true, false, false}, {2, 0, 1, 2, false, true, false, true, false},
        {3, 0, 2, 2, true, true, false, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.index);
        EXPECT_EQ(IndexUtility::Add(test.index, three), test.next);
        EXPECT_EQ(IndexUtility::Remove(test.index, three), test.previous);
        EXPECT_EQ(IndexUtility::Clamp(three, test.index), test.clamped);
        EXPECT_EQ(IndexUtility::OutOfBounds(three, test.index), test.outside);
        // Left and Right tell whether there is room for a step. From 1 there is room for one
        // either way, but two to the left would be -1 and two to the right 3, so both of the wider
        // checks fail.
        EXPECT_EQ(IndexUtility::Left(test.index), test.left);
        EXPECT_EQ(IndexUtility::Right(test.index, three), test.right);
        EXPECT_EQ(IndexUtility::Left(three, test.index, 2), test.twoLeft);
        EXPECT_EQ(IndexUtility::Right(three, test.index, 2), test.twoRight);
    }
}

}  // namespace
}  // namespace tessera
