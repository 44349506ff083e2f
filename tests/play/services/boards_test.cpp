/*
 * Plays the result screen, the menu and the level select by clicks and key presses, and checks
 * what the leaderboards show and what the data folder keeps. Agreeing on the result screen signs
 * the player in and posts the total, so tests that need a score on the boards begin with that
 * click. Declining leaves the consent, the sign-in and the boards' file absent. The back key tests
 * count presses, because a pop-up and the screen under it both react to that key.
 */
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "engine/online/game_services.h"
#include "engine/online/local_boards.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/services/consent.h"
#include "game/services/leaderboards/leaderboard_manager.h"
#include "game/ui/leaderboards/all_leaderboards_manager.h"
#include "game/ui/level_select/new_level_select_manager.h"
#include "game/ui/shell/back_button.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

class BoardsTest : public GameTest {
protected:
    /// "rank name score" of the first row and of the player's.
    std::pair<std::string, std::string> Rows() {
        // Index 3 is the player's own row, apart from the listing that starts at index 0. For a
        // player in first place both hold the same texts.
        const LeaderboardManager& panel = *The<LeaderboardManager>();
        const auto row = [&](int i) {
            return fmt::format("{} {} {}", panel.leaderboardRanks[i]->text, panel.leaderboardNames[i]->text,
                               panel.leaderboardScores[i]->text);
        };
        return {row(0), row(3)};
    }
};

TEST_F(BoardsTest, AgreeingPostsTheTotalAndTheBestOutlivesARestart) {
    Start("Boards");
    EXPECT_TRUE(Shows("LEVEL 1 CLEARED!"));
    Click("Join the board");
    StepSeconds(0.5f);
    ASSERT_TRUE(GameServices::Player());
    // The name is read from the signed-in player rather than written out here. This panel puts a
    // degree sign after the rank, while the level select shows a bare "1".
    const std::string line = "1° " + GameServices::Player()->name + " 18450";
    EXPECT_EQ(Rows(), std::pair(line, line));
    EXPECT_FALSE(Shows("Join the board"));

    // The samples' own score for the level is lower, so only the kept best can show.
    // Signed in again by the panel, which loads nothing by itself: the tab brings the rows.
    Restart();
    Start("Boards");
    StepSeconds(0.5f);
    // Empty labels joined by the two blanks of the format give exactly two blanks, so this means
    // rows that exist but hold no text yet.
    EXPECT_EQ(Rows(), std::pair(std::string("  "), std::string("  ")));
    Click("All time");
    StepSeconds(0.5f);
    EXPECT_EQ(Rows(), std::pair(line, line));
}

TEST_F(BoardsTest, DecliningLeavesTheConsentAbsentAndGoesOn) {
    // A level select without objects keeps the checks after the jump to what the result screen
    // does.
    WriteResource("scenes/LevelSelect.json", R"({"objects": []})");
    Start("Boards");
    Click("Continue");
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows("ARE YOU SURE?"));
    // The decline button itself carries the call that goes on to the next level. It is looked up
    // before the click because the scene changes with it.
    EXPECT_THAT(ControlNamed("Not now").calls, testing::Contains("ResultScreenController.NextLevel()"));
    Click("Not now");
    Step();
    EXPECT_EQ(Scene(), "LevelSelect");
    EXPECT_FALSE(Shows("ARE YOU SURE?"));
    EXPECT_FALSE(Consent::Given());
    EXPECT_FALSE(GameServices::SignedIn());
    // The total waits for a sign-in that never came.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / LocalBoards::kFileName));
}

TEST_F(BoardsTest, TheMenusTrophyOpensEveryMissionsBoardAndTheBackKeyClosesIt) {
    Start("Boards");
    Click("Join the board");
    StepSeconds(0.5f);
    ASSERT_TRUE(GameServices::Player());
    const std::string player = GameServices::Player()->name;

    Start("Menu");
    // The trophy is addressed by the call it makes, not by a caption.
    Click("GPSChecker.GPSCheckSource(0)");
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows("LEADERBOARDS"));
    EXPECT_TRUE(Shows(player));
    EXPECT_TRUE(Shows("18450"));
    // Choosing a level replaces the rows: 9620 comes in and 18450 goes. The change of period after
    // it must keep that level, hence the second look at 9620 and the caption.
    Click("Level 2");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("9620"));
    EXPECT_FALSE(Shows("18450"));
    Click("All time");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("9620"));
    EXPECT_EQ(The<AllLeaderboardsManager>()->info->text, "Level 2");

    Press("Escape");
    Step(2);
    EXPECT_FALSE(Shows("LEADERBOARDS"));
    EXPECT_TRUE(Shows("PLAY"));

    // Its shortcut leads to the shop.
    Click("GPSChecker.GPSCheckSource(0)");
    StepSeconds(0.5f);
    Click("Weapons");
    EXPECT_TRUE(StepUntil([&] { return Scene() == "WeaponUpgrade"; }, 5));
}

TEST_F(BoardsTest, TheBackKeyClosesTheConsentAloneAndOnlyThenOffersTheExit) {
    Start("Menu");
    Click("GPSChecker.GPSCheckSource(0)");
    Step();
    ASSERT_TRUE(Shows("PLAY ON THE BOARDS?"));
    Press("Escape");
    Step(2);
    EXPECT_FALSE(Shows("PLAY ON THE BOARDS?"));
    EXPECT_FALSE(Shows("LEAVING SO SOON?")) << "one press, one answer";
    EXPECT_FALSE(Consent::Given());
    // An entry left on the stack would take the next press, and the exit question below would not
    // come up.
    EXPECT_EQ(BackButton::StackSize(), 0);

    Press("Escape");
    Step(2);
    EXPECT_TRUE(Shows("LEAVING SO SOON?"));
}

TEST_F(BoardsTest, TheBoardsOpenedByAgreeingCloseOnTheFirstPressOfTheBackKey) {
    Start("Menu");
    Click("GPSChecker.GPSCheckSource(0)");
    Step();
    // Agreeing closes the consent and opens the boards in one go. If the consent left its entry
    // behind, the boards would need a second press to close.
    Click("Agree");
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows("LEADERBOARDS"));
    Press("Escape");
    Step(2);
    EXPECT_FALSE(Shows("LEADERBOARDS"));
    EXPECT_FALSE(Shows("LEAVING SO SOON?")) << "one press, one answer";
    EXPECT_EQ(BackButton::StackSize(), 0);

    Press("Escape");
    Step(2);
    EXPECT_TRUE(Shows("LEAVING SO SOON?"));
}

TEST_F(BoardsTest, EachMissionsPlatformShowsThePlayersPlaceAndBest) {
    Start("Boards");
    Click("Join the board");
    StepSeconds(0.5f);
    Start("LevelSelect");
    StepSeconds(1.5f);
    const NewLevelSelectManager& screen = *The<NewLevelSelectManager>();
    // Asserted, since the lines below index up to 5.
    ASSERT_EQ(screen.UIScores.size(), 6u);
    EXPECT_EQ(screen.UIScores[0]->text, "18450");
    EXPECT_EQ(screen.UIScores[5]->text, "4480");
    // With rank 1 the trophy image stands in place of the standard medal, so one must be active
    // and the other not.
    EXPECT_EQ(screen.UIRanks[5]->text, "1");
    EXPECT_TRUE(screen.rankTrophyImgs[5]->object().activeInScene());
    EXPECT_FALSE(screen.standardMedal[5]->activeInScene());
}

TEST_F(BoardsTest, TheMenuIsReportedOnceAndKeptOnThisComputer) {
    Start("Menu");
    Step(2);
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : Application::TakeOutbox().events) names.push_back(event.name);
    // The match is exact, so a second report of the menu, or another event beside it, fails here.
    EXPECT_THAT(names, testing::ElementsAre("MainMenu"));
    const auto kept = ReadFile(options.dataFolder / AnalyticsFile::kName);
    ASSERT_TRUE(kept);
    // Compared as raw text, so the file has to be written without a blank after the colon.
    EXPECT_THAT(*kept, testing::HasSubstr(R"("name":"MainMenu")"));
}

}  // namespace
}  // namespace tessera
