/*
 * Plays the comic scene and waits for its captions in order, then for the first level to load.
 */
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using ComicTest = GameTest;

TEST_F(ComicTest, TheStoryIsToldPanelByPanelAndEndsInTheVillage) {
    Start("Comic");
    // Checked before each of the first two waits, so that the caption must appear during the wait
    // and not already be there.
    EXPECT_FALSE(Shows("Ashford was a quiet village"));
    ASSERT_TRUE(StepUntil([&] { return Shows("Ashford was a quiet village"); }, 1));
    EXPECT_FALSE(Shows("Then the Grey Legion"));
    ASSERT_TRUE(StepUntil([&] { return Shows("Then the Grey Legion"); }, 3));
    ASSERT_TRUE(StepUntil([&] { return Shows("One ranger slipped away"); }, 8));
    ASSERT_TRUE(StepUntil([&] { return Shows("Hold the high ground"); }, 6));
    EXPECT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 8)) << "the village did not follow";
}

}  // namespace
}  // namespace tessera
