/*
 * Steps through the comic and follows it by the captions on screen, first for their order up to
 * the change of scene, then for the first page giving way to the second.
 */
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using ComicTest = GameTest;

TEST_F(ComicTest, TheStoryIsToldPanelByPanelAndEndsInTheVillage) {
    Start("Comic");
    EXPECT_FALSE(Shows("Ashford was a quiet village"));
    ASSERT_TRUE(StepUntil([&] { return Shows("Ashford was a quiet village"); }, 1));
    // Shows that the panels come in turn; the waits alone would also pass if both captions
    // appeared together.
    EXPECT_FALSE(Shows("Then the Grey Legion"));
    ASSERT_TRUE(StepUntil([&] { return Shows("Then the Grey Legion"); }, 3));
    ASSERT_TRUE(StepUntil([&] { return Shows("One ranger slipped away"); }, 8));
    ASSERT_TRUE(StepUntil([&] { return Shows("Hold the high ground"); }, 6));
    EXPECT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 8)) << "the village did not follow";
}

TEST_F(ComicTest, EachPageStandsAlone) {
    Start("Comic");
    ASSERT_TRUE(StepUntil([&] { return Shows("They took the square"); }, 7));
    // From the turn to the end of the second page, nothing of the first shows through.
    ASSERT_TRUE(StepUntil([&] { return !Shows("They took the square"); }, 5)) << "the first page stayed";
    for (int second = 0; second < 8; ++second) {
        // Eight looks, a second apart at 60 frames a second.
        Step(60);
        for (const char* first : {"Ashford was a quiet village", "Then the Grey Legion", "They took the square"}) {
            EXPECT_FALSE(Shows(first)) << first << " at " << second << " s into the second page";
        }
    }
    // The second page is still up after the last look, so the first page's absence was not just an
    // empty screen.
    EXPECT_TRUE(Shows("Hold the high ground"));
}

}  // namespace
}  // namespace tessera
