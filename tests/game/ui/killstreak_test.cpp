#include "game/ui/hud/killstreak.h"

#include "engine/widgets/text/text.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// A kill streak with the UI root's banner, and no player.
class KillstreakTest : public SceneTest {
protected:
    KillstreakTest() {
        Build(R"([
          {"name": "Locator", "components": {"Locator": {}}},
          {"name": "UI", "components": {"UIManager": {"killStreakText": "Banner"}}, "children": [
            {"name": "Banner", "active": false, "children": [{"name": "Line", "components": {"Text": {}}}]}
          ]},
          {"name": "Streak", "components": {"killstreak": {}}}
        ])");
        streak = Find::ByType<killstreak>();
        banner = Find::ByName("Banner", Search::All);
        Step();
    }

    void Kill(int count = 1) {
        streak->enemiesKilled += count;
        streak->countdown = streak->killTimer;
    }
    /// Hides the banner, so that the next message shows by bringing it back.
    std::string Shown() {
        const std::string text = banner->activeInScene() ? banner->GetBelow<Text>()->text : "";
        banner->SetActive(false);
        return text;
    }

    Ref<killstreak> streak;
    Ref<Object> banner;
};

TEST_F(KillstreakTest, TheFirstTickAfterTheKillsNamesTheSizeReachedAndSkipsThoseBetween) {
    Kill();
    Step();
    StepSeconds(1);
    Kill();
    StepSeconds(3.9f);
    EXPECT_EQ(Shown(), "");
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "double kill!");

    // From two to four between ticks: "triple kill!" never shows in this streak.
    Kill(2);
    StepSeconds(5);
    EXPECT_EQ(Shown(), "multi kill!");
    Kill();
    StepSeconds(5);
    EXPECT_EQ(Shown(), "kill Machine!");
}

TEST_F(KillstreakTest, FiveQuietTicksEndAStreakAndEachMessageShowsOnce) {
    Kill();
    Step();
    StepSeconds(24.9f);
    EXPECT_EQ(streak->enemiesKilled, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(streak->enemiesKilled, 0);
    EXPECT_EQ(streak->countdown, 5);
    EXPECT_EQ(Shown(), "");

    for (int kill = 0; kill < 9; ++kill) Kill();
    StepSeconds(5.2f);
    EXPECT_EQ(Shown(), "impossible!");
    Kill();
    StepSeconds(5);
    EXPECT_EQ(Shown(), "");

    // A new streak may say it all again.
    StepSeconds(25);
    EXPECT_EQ(streak->enemiesKilled, 0);
    Kill(2);
    StepSeconds(5.2f);
    EXPECT_EQ(Shown(), "double kill!");
}

TEST_F(KillstreakTest, WithoutABannerTheStreakStillCountsAndEnds) {
    DestroyNow(banner);
    Kill(3);
    StepSeconds(5.2f);
    EXPECT_EQ(streak->countdown, 4);
    StepSeconds(20);
    EXPECT_EQ(streak->enemiesKilled, 0);
}

}  // namespace
}  // namespace tessera
