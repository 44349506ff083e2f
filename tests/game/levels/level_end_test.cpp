/*
 * Plays small missions through the real game flow, from the last enemy's removal to the result
 * screen and out of it. Clearing the roster stores stars, the unlock and the last level at once;
 * eight seconds later the result opens with the scores worked out. The screen then counts up gold
 * and the overall score, which must be paid exactly once however the player leaves. Scene files
 * are written before each test, so a test can replace one before it starts the level.
 */
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/levels/time_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/hud/ui_information_manager.h"
#include "tests/driver/campaign/empty_roster.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

/// "Level2" with two enemies that the test removes, and two and a half minutes to beat it in.
class LevelEndTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource(
            "settings/scenes.json",
            R"({"scenes": ["Splash", "Menu", "UIPointSystem", "LevelSelect", "Level1_Horde_Woods", "Level1Linear", "Level2"]})");
        WriteResource("scenes/LevelSelect.json", R"({"objects": []})");
        WriteResource("scenes/Level1_Horde_Woods.json", kEmptyRosterLevel);
        WriteResource("scenes/Level1Linear.json", kEmptyRosterLevel);
        // The enemies are bare named objects: being children of the roster is all that counting
        // needs. The times to beat are listed by mission, so Level2 uses the second entries, 2
        // minutes and 30 seconds.
        WriteResource("scenes/Level2.json", R"({"objects": [
            {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
            {"extends": "player/rig"},
            {"name": "Enemies", "components": {"EnemyManager": {}}, "children": [{"name": "Rifleman"}, {"name": "Sniper"}]},
            {"name": "Level", "components": {"EnemyCounter": {}, "LoadLevelAdditive": {}, "LevelAnalytics": {"levelName": "Mission2"}}},
            {"extends": "result/mission_tables", "components": {"TimeManager": {"m_MinutesToBeat": [4, 2], "m_SecondsToBeat": [40, 30]}}}]})");
    }

    // Looked up again at each call, since tests start the level more than once and a kept
    // reference would belong to the scene before.
    PointSystemManager& scores() { return *The<PointSystemManager>(); }
    ResultScreenController& result() { return *The<ResultScreenController>(); }
    bool ResultShows() {
        // The screen is inactive until it opens, so the search includes inactive objects, and
        // activeInScene then tells whether it is really on view.
        const Ref<Object> screen = Find::ByName("Result", Search::All);
        return screen && screen->activeInScene();
    }
    std::string State() { return result().anim->stateName(); }

    /// Starts the level at that difficulty and clears it at once, so that the whole time to beat is left.
    void PlayAndClear(int difficulty) {
        Start("Level2");
        Step();
        // Chosen after the first frame of the level and before the clear, because the stars depend
        // on it.
        DynamicDifficultyManager::Instance()->DifficultySelected(difficulty);
        // Works on a copy of the children, as destroying one changes the list being walked.
        for (const Ref<Object>& enemy : std::vector(The<EnemyManager>()->object().children())) DestroyNow(enemy);
        // A frame reads the count that the frame before it left.
        Step(2);
    }
    void OpenResult(int difficulty) {
        PlayAndClear(difficulty);
        // Half a second more than the eight that the result takes to open.
        ASSERT_TRUE(StepUntil([&] { return ResultShows(); }, 8.5f));
    }
};

TEST_F(LevelEndTest, AClearedLevelKeepsItsBestStarsUnlocksTheNextAndShowsTheResultEightSecondsOn) {
    driver();
    struct Run {
        int stored, difficulty, stars;
    };
    // A clear is worth the difficulty plus one, and the better of that and the stored stars is
    // kept. Choice 2 turns 0 into 3, choice 0 leaves a stored 3 alone, and choice 1 raises 1 to 2.
    for (const auto& [stored, difficulty, stars] : {Run{0, 2, 3}, Run{3, 0, 3}, Run{1, 1, 2}}) {
        Store::SetInt("levelStars2", stored);
        // Removed before each run, so that the unlock below was written by this clear and not by
        // the last.
        Store::Delete("levelUnlocked3");
        PlayAndClear(difficulty);
        EXPECT_EQ(Store::GetInt("levelStars2"), stars);
        EXPECT_EQ(Store::GetInt("levelUnlocked3"), 1);
        EXPECT_EQ(Store::GetInt("LastLevelPlayed"), 2);

        // Taken after the clear, to show that the finished count waits for the result screen while
        // the stars do not.
        const int finished = Store::GetInt("ModesFinished");
        // 7.8 and then 0.4 more put the two checks on either side of eight seconds.
        StepSeconds(7.8f);
        EXPECT_FALSE(ResultShows());
        EXPECT_EQ(Store::GetInt("ModesFinished"), finished);
        StepSeconds(0.4f);
        EXPECT_TRUE(ResultShows());
        EXPECT_EQ(Store::GetInt("ModesFinished"), finished + 1);
    }
}

TEST_F(LevelEndTest, TheOlderCompletePanelTellsTheKillsTheTimeToBeatAndTheTimeTaken) {
    Start("Level2");
    Step();
    // The panel is not among the shipped screens: give the HUD three texts for it.
    UIInformationManager& texts = *UIInformationManager::Instance();
    const auto text = [](const char* name) { return Object::Create(name)->Add<Text>(); };
    texts.m_LevelCompleteEnemyText = text("Kills");
    texts.m_LevelCompleteTimerText = text("Time to beat");
    texts.m_LevelCompletedInTimeText = text("Time taken");
    // A time to beat with a one-figure second takes its nought; the time taken reads by the same rule.
    The<TimeManager>()->m_SecondsToBeat[1] = 5;
    // The text gives whole seconds, so 12.5 reads as 0:12.
    StepSeconds(12.5f);
    for (const Ref<Object>& enemy : std::vector(The<EnemyManager>()->object().children())) DestroyNow(enemy);
    Step(2);
    EXPECT_EQ(texts.m_LevelCompleteEnemyText->text, "You Killed 2 Enemies");
    // Two minutes and the 5 set above, padded to 2:05.
    EXPECT_EQ(texts.m_LevelCompleteTimerText->text, "Mission time was: 2:05");
    EXPECT_EQ(texts.m_LevelCompletedInTimeText->text, "You took: 0:12");
}

TEST_F(LevelEndTest, AWaveSceneNeverEndsByItsRosterAndALinearLevelCountsAsItsMission) {
    Start("Level1_Horde_Woods");
    // The roster is empty from the start and nine seconds outlast the delay, so an ordinary level
    // would have shown its result by now.
    StepSeconds(9);
    EXPECT_FALSE(ResultShows());
    EXPECT_FALSE(Store::Has("levelStars1"));

    Start("Level1Linear");
    Step(2);
    // No difficulty is chosen here, and the default one is worth two stars.
    EXPECT_EQ(Store::GetInt("levelStars1"), 2);
    EXPECT_EQ(Store::GetInt("levelUnlocked2"), 1);
    EXPECT_TRUE(StepUntil([&] { return ResultShows(); }, 8.5f));
    // The first mission pays 300 for finishing, where the second pays 700.
    EXPECT_EQ(scores().LevelFinishBonus, 300);
}

TEST_F(LevelEndTest, AWaveScenesSkullCounterShowsTheEnemiesLeftAsItsWavePanelDoes) {
    // Two bodies that still lie under the roster, and a helicopter in the air.
    WriteResource("scenes/Level1_Horde_Woods.json", R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
        {"extends": "player/rig"},
        {"name": "Enemies", "components": {"EnemyManager": {}}, "children": [{"name": "Body"}, {"name": "Body"}]},
        {"name": "Level", "components": {"EnemyCounter": {}, "LoadLevelAdditive": {}}},
        {"name": "Waves", "components": {"ABTest_HordeModeManager": {"enemyManagerObject": "/Enemies"}}},
        {"extends": "result/mission_tables"}]})");
    Start("Level1_Horde_Woods");
    Step();
    // Stands for the helicopter, which is not a child of the roster.
    The<ABTest_HordeModeManager>()->otherEnemyCounter = 1;
    Step(2);
    // The two bodies are still children of the roster but are not enemies left, so the counter
    // reads 1 and not 3.
    EXPECT_EQ(UIInformationManager::Instance()->m_EnemyText->text, "1");
}

TEST_F(LevelEndTest, ThirtyCubesAndAQuickSecondMissionAddUpToTheirTotalOnlyOnce) {
    PlayAndClear(1);
    // Added after the clear but before the result opens, while the scores can still change.
    for (int cube = 0; cube < 30; ++cube) scores().SetEnemyBlockPoints();
    ASSERT_TRUE(StepUntil([&] { return ResultShows(); }, 8.5f));
    const auto Scores = [&] {
        const PointSystemManager& s = scores();
        return std::vector{s.CollectingEnemyBlocks, s.LevelFinishBonus, s.TimeCompletionBonus,
                           s.DifficultyBonus,       s.TotalPoints,      s.Gold};
    };
    // Thirty cubes at 10 give 300, and the finish adds 700. The time left pays that 1000 one and a
    // half times, 1500. The difficulty adds a quarter of the 2500 so far, 625, for a total of
    // 3125. Gold is a hundredth of the total, rounded down to 31.
    EXPECT_EQ(Scores(), (std::vector{300, 700, 1500, 625, 3125, 31}));
    // Late calls, made once the total stands, must not change it.
    scores().SetEnemyBlockPoints();
    scores().SetTimeBonusPoints();
    EXPECT_EQ(Scores()[4], 3125);

    StepSeconds(0.2f);
    EXPECT_EQ(result().level->text, "Mission 2 Cleared!");
    EXPECT_EQ(result().timeBonusScore->text, "1500");
}

TEST_F(LevelEndTest, TheTimeBonusRoundsToTheNearestPointAndHalvesToEven) {
    // Two and a half minutes left pay the blocks and the finish one and a half times over: 1051.5 and 1054.5.
    for (const auto& [blocks, bonus] : {std::pair{1, 1052}, {3, 1054}}) {
        PlayAndClear(0);
        // Written straight into the score during the wait, because the bonus is worked out from it
        // only later. (1 + 700) * 1.5 = 1051.5 goes up to 1052, and (3 + 700) * 1.5 = 1054.5 goes
        // down to 1054; rounding halves up would give 1055.
        scores().CollectingEnemyBlocks = blocks;
        ASSERT_TRUE(StepUntil([&] { return ResultShows(); }, 8.5f));
        EXPECT_EQ(scores().TimeCompletionBonus, bonus) << blocks;
    }
}

TEST_F(LevelEndTest, SkippingShowsTheTotalAtOnceAndLightsAStarForEachStepOfDifficulty) {
    OpenResult(0);
    // Waits until the count is under way, so that there is something left to skip.
    ASSERT_TRUE(StepUntil([&] { return State() == "Time"; }, 3));
    result().CancelAnimation();
    Step();
    const std::string total = ToText(scores().TotalPoints);
    EXPECT_EQ(result().finalScore->text, total);
    // A second skip must be harmless: the total stays and the animation still reaches its last
    // state.
    result().CancelAnimation();
    Step(2);
    EXPECT_EQ(State(), "Final");
    EXPECT_EQ(result().finalScore->text, total);

    const std::vector<Ref<Object>>& stars = result().stars;
    const auto Lit = [&] {
        std::vector<bool> lit;
        // A star counts as lit when it carries the first sprite, whether or not it has appeared
        // yet.
        for (const Ref<Object>& star : stars) lit.push_back(star->Get<Image>()->texture == result().starsSprites[0]);
        return lit;
    };
    const auto Shown = [&] {
        return std::ranges::count_if(stars, [](const Ref<Object>& star) { return star->active(); });
    };
    EXPECT_EQ(Lit(), (std::vector{true, false, false}));
    // All three stars appear, lit or not, about half a second apart. That is why the lit ones are
    // checked at once and the shown ones over time.
    EXPECT_EQ(Shown(), 1);
    StepSeconds(0.55f);
    EXPECT_EQ(Shown(), 2);
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), 3);
}

TEST_F(LevelEndTest, TheClearingAndTheScoringAreEachReportedOnce) {
    // Taking the outbox also empties it, so each call returns just the events since the last one.
    // Events with "Started" in their name are dropped, as the test is about endings.
    const auto Sent = [] {
        std::vector<std::string> sent;
        for (const AnalyticsEvent& event : Application::TakeOutbox().events) {
            if (!HasText(event.name, "Started")) sent.push_back(event.name + " " + Value(event.values).ToJson());
        }
        return sent;
    };
    Start("Level2");
    Step();
    AnalyticsManager& counts = *AnalyticsManager::Instance;
    // Distinct numbers, so that the report below shows each count under its own name.
    counts.m_NumberOfDeaths = 2;
    counts.m_NumberOfDeathWatches = 1;
    // Throws away what starting the level sent.
    Sent();
    for (const Ref<Object>& enemy : std::vector(The<EnemyManager>()->object().children())) DestroyNow(enemy);
    Step(2);
    EXPECT_THAT(Sent(),
                testing::ElementsAre(
                    R"(Level2Completed {"NumberOfDeaths":2,"NumberOfDeathWatches":1,"NumberOfAmmoWatches":0})"));

    ASSERT_TRUE(StepUntil([&] { return ResultShows(); }, 8.5f));
    const std::vector<std::string> scored = Sent();
    // The result sends exactly two events, and the checks below rely on their order.
    ASSERT_EQ(scored.size(), 2u);
    EXPECT_THAT(scored[0], testing::StartsWith(R"(Mission2Completed {"DeathWatches":1,"AmmoWatches":0,)"));
    EXPECT_THAT(scored[1], testing::AllOf(testing::StartsWith("Mission2_Played "),
                                          testing::HasSubstr(R"("isLevelFinished":"True")")));
    // A finished level says nothing more when it is left.
    result().GoHome();
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 5));
    EXPECT_THAT(Sent(), testing::Not(testing::Contains(testing::HasSubstr("Mission2"))));
}

TEST_F(LevelEndTest, TheGoldCountsUpInFullWhileTheBalanceStopsAtItsCeiling) {
    OpenResult(1);
    BlockCurrency::SetBalance(9990);
    // Replaced after the result opens but before the gold is counted. 9990 + 31 = 10021 is what
    // the screen shows, while the stored balance stops at 9999.
    result().UIPointSystem->gold = 31;
    EXPECT_TRUE(StepUntil([&] { return result().CubesScore->text == "x 10021"; }, 12));
    EXPECT_EQ(BlockCurrency::Balance(), 9999);
}

TEST_F(LevelEndTest, AnOverallScorePastSixteenMillionStillCountsUpToAnOddTarget) {
    OpenResult(1);
    const int total = scores().TotalPoints;
    // Above 2^24, or 16777216, a float cannot hold odd whole numbers. The start is picked so that
    // start plus total is odd: an odd total such as 3125 needs an even start, and an even total
    // gets the extra 1. A count kept in a float could not land on that target.
    const int before = (1 << 24) + (total % 2 == 0 ? 1 : 0);
    result().UIPointSystem->overAllScore = before;
    const std::string target = ToText(before + total);
    // Waits for the updating flag to clear as well, since the right text alone would not show that
    // the count had ended.
    EXPECT_TRUE(StepUntil([&] { return result().OverAllScore->text == target && !result().updatingScore; }, 12));
}

TEST_F(LevelEndTest, TheBoardsQuestionCoversTheResultsButtonsUntilItIsAnswered) {
    OpenResult(1);
    ASSERT_TRUE(StepUntil([&] { return Shows("Next"); }, 12));
    Click("Next");
    ASSERT_TRUE(StepUntil([&] { return Shows("ARE YOU SURE?"); }, 1));
    // The buttons lie beneath the question, so a press at their place must not get through to
    // them.
    for (const char* below : {"Retry", "Menu", "Next"}) EXPECT_FALSE(Reaches(below)) << below;
    // Noted before answering, so that leaving for any other scene can be noticed.
    const std::string mission = Scene();
    Click("Not now");
    EXPECT_FALSE(Shows("ARE YOU SURE?"));
    EXPECT_TRUE(StepUntil([&] { return Scene() != mission; }, 5)) << "a player who says no goes on";
}

TEST_F(LevelEndTest, GoldAndTheOverallScoreArePaidOnceHoweverTheScreenIsLeft) {
    // A press is made only once its button is on show; the twelve seconds leave room for the
    // counting that comes first.
    const auto WaitAndPress = [this](const char* button) {
        ASSERT_TRUE(StepUntil([&] { return Shows(button); }, 12));
        Click(button);
    };
    // Each route pairs a way of leaving with a name that appears in the failure messages. Together
    // they leave before, during and after the counting, where a payment could be lost or made
    // twice.
    const std::vector<std::pair<std::string, std::function<void()>>> routes = {
        {"watched, then Next without joining the board",
         [&] {
             WaitAndPress("Next");
             WaitAndPress("Not now");
         }},
        {"skipped, then Retry",
         [&] {
             StepSeconds(0.8f);
             result().CancelAnimation();
             WaitAndPress("Retry");
         }},
        {"retried while counting",
         [&] {
             StepSeconds(1.2f);
             result().Retry();
         }},
        {"paused, then home",
         [&] {
             // Leaving while paused must still pay, and must set the time scale back to 1 for the
             // next scene.
             result().PauseGame();
             Step();
             result().GoHome();
         }},
        {"paused, then on",
         [&] {
             result().PauseGame();
             Step();
             result().NextLevel();
         }},
        {"closed at once", [&] { result().RemovePopup(); }},
    };
    for (const auto& [name, leave] : routes) {
        OpenResult(1);
        // Read with the result just open, before the counting pays anything. Comparing differences
        // lets the balance and score carry over from one route to the next.
        const int balance = BlockCurrency::Balance();
        const int overall = Store::GetInt("OverallScore");
        const int gold = scores().Gold;
        const int total = scores().TotalPoints;
        leave();
        ASSERT_TRUE(StepUntil([&] { return !ResultShows(); }, 5)) << name;
        // Stays on well after the screen has gone, so that a second payment arriving late would be
        // caught too.
        StepSeconds(6);
        EXPECT_EQ(BlockCurrency::Balance() - balance, gold) << name;
        EXPECT_EQ(Store::GetInt("OverallScore") - overall, total) << name;
        EXPECT_EQ(Time::Scale(), 1) << name;
    }
}

}  // namespace
}  // namespace tessera
