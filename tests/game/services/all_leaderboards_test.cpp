/*
 * Plays the leaderboard screen and the level select's standings against boards kept on this
 * computer. A test posts scores for a few players, builds the widgets from inline scene text, then
 * presses buttons by name and steps on so that the loads can come back before anything is read.
 * What shows is boiled down to short strings, which makes a leftover row or highlight stand out.
 * The chosen board and time span live in LeaderboardHandler, not just in the screen, so both are
 * checked.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/markup.h"
#include "engine/widgets/text/text.h"
#include "game/levels/economy/block_currency.h"
#include "game/services/consent.h"
#include "game/services/gps_checker.h"
#include "game/services/leaderboards/leaderboard_user_data_manager.h"
#include "game/ui/leaderboards/all_leaderboards_manager.h"
#include "game/ui/level_select/new_level_select_manager.h"
#include "tests/game/services/local_boards_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;

const PlayerProfile kTagged{"tagged", "<color=red>x</color>"};
// Counted from 0 while levels count from 1: level 4 is kBoards[3].
const auto& kBoards = LeaderboardHandler::leaderBoardCollection;

/// The leaderboard screen over boards on this computer, with a few other players' bests beside Ada's.
class BoardsScreenTest : public LocalBoardsFixture {
protected:
    /// The screen as the UI root holds it: hidden behind the consent gate.
    void Open() {
        Build(R"([
            {"name": "Locator", "components": {"Locator": {}}},
            {"extends": "ui/canvas", "name": "Root", "components": {
                "GPSChecker": {"GPSWindow": "#Consent window", "AllLeaderboardPanel": "#Leaderboards"}},
             "children": [{"name": "Consent window", "active": false}, {"extends": "boards/screen"}]}])");
        screen = Find::ByType<AllLeaderboardsManager>(Search::All);
        Step();
    }

    void Press(std::string_view name) {
        Find::ByName(name)->Get<Button>()->Click();
        Step(6);
    }

    /// "rank|name|score" of the rows that show.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Row i of the grid and entry i of the three text lists must be the same row. Hidden rows
        // are left out, so a place in the result need not be the place in the grid.
        for (int i = 0; i < AllLeaderboardsManager::kRows; ++i) {
            if (!screen->grid->object().Child(i)->activeInScene()) continue;
            rows.push_back(fmt::format("{}|{}|{}", screen->leaderboardRanks[i]->text, screen->leaderboardNames[i]->text,
                                       screen->leaderboardScores[i]->text));
        }
        return rows;
    }

    /// The rows whose highlight shows, with the highlight's own name text.
    std::vector<std::string> Highlights() {
        std::vector<std::string> shown;
        for (int i = 0; i < AllLeaderboardsManager::kRows; ++i) {
            // Found by position: the row's fourth child is the highlight, and the highlight's
            // second child its name text. Reordering them in the row's layout breaks this.
            const Ref<Object> highlight = screen->grid->object().Child(i)->Child(3);
            // Looks at the highlight's own flag, so one left on inside a hidden row is caught as
            // well.
            if (highlight->active()) shown.push_back(fmt::format("{}:{}", i, highlight->Child(1)->Get<Text>()->text));
        }
        return shown;
    }

    bool TabOn(int level) { return screen->buttonSelected[level - 1]->Get<Toggle>()->on(); }

    Ref<AllLeaderboardsManager> screen;
};

TEST_F(BoardsScreenTest, TheFirstOpeningThroughTheConsentWindowShowsTheBoardWithNamesAsTyped) {
    PostAs(kBram, 1, 20000);
    PostAs(kTagged, 1, 15000);
    PostAs(kAda, 1, 18450);
    Open();
    // Without consent this request leaves the screen shut; PermissionGranted then opens it without
    // a second request.
    Find::ByType<GPSChecker>()->GPSCheckSource(0);
    EXPECT_FALSE(screen->object().active());
    Find::ByType<GPSChecker>()->PermissionGranted();
    ASSERT_TRUE(screen->object().activeInScene());
    Step(8);

    EXPECT_THAT(Rows(), ElementsAre("1°|Bram|20000", "2°|Ada|18450", "3°|<color=red>x</color>|15000"));
    EXPECT_THAT(Highlights(), ElementsAre("1:Ada"));
    // The tags of a player's name are letters like any other.
    const Ref<Text> name = screen->leaderboardNames[2];
    // Rows reads the raw text, which would look right even if the tags were taken as colour.
    // Reading it with the widget's own settings shows that they stay letters.
    EXPECT_EQ(ReadMarkup(name->text, *name).plain, "<color=red>x</color>");
    EXPECT_TRUE(TabOn(1));
    EXPECT_EQ(screen->info->text, "Level 1");
}

TEST_F(BoardsScreenTest, AnotherBoardLeavesNoRowNorHighlightOfTheOneBefore) {
    Consent::Give();
    PostAs(kAda, 1, 18450);
    PostAs(kBram, 1, 900);
    // Ada has no score here, so her highlight from the first board must go, and with one entry the
    // second row must hide.
    PostAs(kBram, 2, 700);
    Open();
    screen->OpenAllLeaderboard();
    Step(8);
    ASSERT_THAT(Highlights(), ElementsAre("0:Ada"));

    Press("Lvl2Btn");
    EXPECT_THAT(Rows(), ElementsAre("1°|Bram|700"));
    EXPECT_THAT(Highlights(), ElementsAre());
    EXPECT_TRUE(TabOn(2));
    EXPECT_FALSE(TabOn(1));

    // A board without entries shows no row, the status row neither.
    Press("Lvl3Btn");
    EXPECT_THAT(Rows(), ElementsAre());
    EXPECT_EQ(screen->info->text, "Level 3");
}

TEST_F(BoardsScreenTest, TabsKeepTheSpanAndSpansKeepTheBoard) {
    Consent::Give();
    Open();
    screen->OpenAllLeaderboard();
    Step(8);
    Press("Lvl4Btn");
    EXPECT_THAT(screen->messageLog->text, testing::HasSubstr("Getting leaderboard Level4...\n"));
    Press("LdrBrdWeekBtn");
    EXPECT_EQ(screen->leaderboardID, kBoards[3]);
    EXPECT_EQ(LeaderboardHandler::m_index(), 3);
    EXPECT_EQ(LeaderboardHandler::m_timeSpan(), ScoreSpan::Week);
    EXPECT_TRUE(screen->buttonModeSelected[1]->active());
    EXPECT_FALSE(screen->buttonModeSelected[0]->active());

    // The current tab reloads nothing.
    const std::string log = screen->messageLog->text;
    Press("Lvl4Btn");
    EXPECT_EQ(screen->messageLog->text, log);

    // The sixth level is the last, so the next page wraps round to the first; the weekly span
    // stays.
    screen->currentLevel = 6;
    Press("LdrBrdPageChangeBtn");
    EXPECT_EQ(screen->currentLevel, 1);
    EXPECT_EQ(screen->leaderboardID, kBoards[0]);
    EXPECT_EQ(LeaderboardHandler::m_timeSpan(), ScoreSpan::Week);
    EXPECT_TRUE(TabOn(1));
    EXPECT_THAT(screen->selectedLevels, ElementsAre(true, false, false, false, false, false));
}

TEST_F(BoardsScreenTest, OnlyTheAccountButtonThatCanActShows) {
    Open();
    screen->OpenAllLeaderboard();
    Step();
    const auto shown = [&] { return std::pair(screen->logInButton->active(), screen->logOutButton->active()); };
    ASSERT_FALSE(GameServices::SignedIn());
    EXPECT_EQ(shown(), std::pair(true, false));
    Consent::Give();
    Press("ButtonLogIn");
    ASSERT_TRUE(GameServices::SignedIn());
    EXPECT_EQ(shown(), std::pair(false, true));
    Press("ButtonLogOut");
    EXPECT_FALSE(GameServices::SignedIn());
    EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(BoardsScreenTest, FreeCubesStopAtTheCapAndTheDiagnosticLogStaysBounded) {
    BlockCurrency::SetBalance(BlockCurrency::Max - 5);
    Open();
    screen->OpenAllLeaderboard();
    Step();
    EXPECT_EQ(screen->cubesLabel->text, fmt::format("x {}", BlockCurrency::Max - 5));
    Press("Free cubes");
    EXPECT_EQ(screen->cubesLabel->text, fmt::format("x {}", BlockCurrency::Max));

    Consent::Give();
    // Pressing the tab already open loads nothing, so the presses alternate, starting with level 2
    // because the screen opens on level 1. That makes 200 loads.
    for (int i = 0; i < 200; ++i) Press(i % 2 ? "Lvl1Btn" : "Lvl2Btn");
    EXPECT_LE(screen->messageLog->text.size(), 16000u);
    // Bounding must cut from the old end: the newest line has to survive whole.
    EXPECT_THAT(screen->messageLog->text, testing::EndsWith("clearing to standard record UI, index: 99"));
}

/// The level select's standings, with the rank reader beside it.
class StandingsTest : public BoardsScreenTest {
protected:
    void Visit() {
        // Lists are matched by place: the first entry of each belongs to level 1. Trophies start
        // hidden and medals shown, which is what stays when there is no rank to show.
        Build(R"([
            {"name": "Standings", "components": {"LeaderboardUserDataManager": {"timeToRefresh": 1}}},
            {"extends": "ui/canvas", "name": "Select", "components": {"NewLevelSelectManager": {
                "leaderboardData": "/Standings",
                "UIRanks": ["#Rank 1", "#Rank 2"], "UIScores": ["#Score 1", "#Score 2"],
                "rankTrophyImgs": ["#Trophy 1", "#Trophy 2"], "standardMedal": ["#Medal 1", "#Medal 2"],
                "goldenTrophy": "ui/icons/trophy", "silverTrophy": "ui/icons/trophy_silver",
                "bronzeTrophy": "ui/icons/trophy_bronze"}},
             "children": [
                {"name": "Rank 1", "components": {"Text": {}}}, {"name": "Rank 2", "components": {"Text": {}}},
                {"name": "Score 1", "components": {"Text": {}}}, {"name": "Score 2", "components": {"Text": {}}},
                {"name": "Trophy 1", "active": false, "components": {"Image": {}}},
                {"name": "Trophy 2", "active": false, "components": {"Image": {}}},
                {"name": "Medal 1"}, {"name": "Medal 2"}]}])");
    }

    // Gives rank, score, the trophy's texture or the word medal, and whether the medal shows, as
    // in 3|700|ui/icons/trophy_bronze|false.
    std::string Shown(int level) {
        const auto text = [](std::string_view name) { return Find::ByName(name, Search::All)->Get<Text>()->text; };
        const Ref<Object> trophy = Find::ByName(fmt::format("Trophy {}", level), Search::All);
        return fmt::format("{}|{}|{}|{}", text(fmt::format("Rank {}", level)), text(fmt::format("Score {}", level)),
                           trophy->active() ? trophy->Get<Image>()->texture->assetName() : "medal",
                           Find::ByName(fmt::format("Medal {}", level), Search::All)->active());
    }
};

TEST_F(StandingsTest, APlayerThirdOnTheSecondBoardGetsTheBronzeTrophyAtTheNextCopy) {
    // Eleven players score 1000 to 1010, so Ada's 10 ranks twelfth and earns no trophy. On board 2
    // her 700 comes after 900 and 800, which makes her third.
    for (int i = 0; i < 11; ++i) PostAs({fmt::format("p{}", i), fmt::format("P{}", i)}, 1, 1000 + i);
    PostAs(kAda, 1, 10);
    PostAs(kBram, 2, 900);
    PostAs(kTagged, 2, 800);
    PostAs(kAda, 2, 700);
    Consent::Give();
    LeaderboardHandler::Init(false);
    Step(3);
    ASSERT_TRUE(GameServices::SignedIn());

    Visit();
    // The copy right after the loads are sent comes before any answer.
    EXPECT_EQ(Shown(2), "||medal|true");
    // The copy runs once a second, so 1.1 seconds takes in one more, by which time the answers are
    // there.
    StepSeconds(1.1f);
    EXPECT_EQ(Shown(1), "12|10|medal|true");
    EXPECT_EQ(Shown(2), "3|700|ui/icons/trophy_bronze|false");
}

TEST_F(StandingsTest, WithoutTheGameServicesInUseEveryTextStaysEmpty) {
    PostAs(kAda, 2, 700);
    Visit();
    // Long enough for two more copies, so the texts are empty for want of the services and not of
    // time.
    StepSeconds(2.5f);
    EXPECT_FALSE(GameServices::Active());
    EXPECT_EQ(Shown(1), "||medal|true");
    EXPECT_EQ(Shown(2), "||medal|true");
}

}  // namespace
}  // namespace tessera
