#include <array>

#include "engine/net/web.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// A new player who goes through the whole game in order: the tutorial, the six missions on "Medium", then the two
/// guided levels from the menu's modes.
class CampaignTest : public CampaignPilot {
protected:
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
        ASSERT_TRUE(GoOnTo(level < 6 ? "LevelSelect" : "Menu")) << "did not go on from mission " << level;
        if (level < 6) {
            EXPECT_EQ(Store::GetInt(fmt::format("levelUnlocked{}", level + 1)), 1);
        }
    }

    ASSERT_TRUE(EnterGuidedLevels());
    const std::array<std::string_view, 2> after{"Level2Linear", "Menu"};
    for (int guided = 0; guided < 2; ++guided) {
        start = Time::Frame();
        ASSERT_TRUE(guided == 0 ? WinFirstGuidedLevel() : WinSecondGuidedLevel()) << "guided level " << guided + 1;
        std::printf("Guided level %d: %.0f s\n", guided + 1, Since(start));
        ASSERT_TRUE(GoOnTo(after[guided])) << "did not go on to " << after[guided];
    }
    // The settings name no host, so nothing of the whole run went to the web.
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

}  // namespace
}  // namespace tessera
