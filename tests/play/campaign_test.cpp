#include <array>

#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// A new player who goes through the whole game in order: the tutorial, the six missions on "Medium", then the two
/// guided levels from the menu's modes.
class CampaignTest : public CampaignPilot {
protected:
    /// From the result screen's "Next" past the question about the boards, to the scene that follows.
    void GoOn(std::string_view next) {
        Click("Next");
        if (StepUntil([&] { return Shows("ARE YOU SURE?"); }, 1)) Click("Not now");
        ASSERT_TRUE(LoadedInto(next)) << "did not go on to " << next;
    }
    /// Seconds of play since that frame; the game steps at a fixed rate.
    float Since(int start) { return static_cast<float>(Time::Frame() - start) / options.fps; }
};

TEST_F(CampaignTest, ANewPlayerGoesThroughTheWholeGameInOrder) {
    ASSERT_TRUE(StepUntil([&] { return Shows("PLAY"); }, 3)) << "the menu did not come up";
    Step();
    Click("Tutorial");
    ASSERT_TRUE(LoadedInto("Tutorial"));
    int start = Time::Frame();
    ASSERT_TRUE(FinishTutorial()) << "the tutorial was not finished";
    ASSERT_EQ(Scene(), "LevelSelect");
    std::printf("Tutorial: %.0f s\n", Since(start));
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);

    for (int level = 1; level <= 6; ++level) {
        StartMission(level, "Medium");
        ASSERT_FALSE(HasFatalFailure());
        start = Time::Frame();
        ASSERT_TRUE(WinMission(level)) << "mission " << level << " was not won";
        std::printf("Mission %d: %.0f s\n", level, Since(start));
        GoOn(level < 6 ? "LevelSelect" : "Menu");
        ASSERT_FALSE(HasFatalFailure());
        if (level < 6) {
            EXPECT_EQ(Store::GetInt(fmt::format("levelUnlocked{}", level + 1)), 1);
        }
    }

    // After the last mission the menu may open on its modes at once.
    ASSERT_TRUE(StepUntil([&] { return Reaches("PLAY") || Reaches("level5"); }, 5));
    if (!Reaches("level5")) Click("PLAY");
    Click("level5");
    ASSERT_TRUE(LoadedInto("Level1Linear"));
    const std::array<std::string_view, 2> after{"Level2Linear", "Menu"};
    for (int guided = 0; guided < 2; ++guided) {
        start = Time::Frame();
        ASSERT_TRUE(guided == 0 ? WinFirstGuidedLevel() : WinSecondGuidedLevel()) << "guided level " << guided + 1;
        std::printf("Guided level %d: %.0f s\n", guided + 1, Since(start));
        GoOn(after[guided]);
        ASSERT_FALSE(HasFatalFailure());
    }
}

}  // namespace
}  // namespace tessera
