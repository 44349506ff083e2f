/*
 * Checks the number tables of a mission and the small sums made from them: times to beat, level
 * numbers read from scene names, bonuses, gold and the text of a time. Most cases build a
 * component from inline JSON, write its public fields in place of a played level, call one method
 * and read the result back. One case reads mission_tables.json instead, so an edit of that data
 * can fail here without any change of code.
 */
#include "engine/assets/asset.h"
#include "engine/scene/scenes.h"
#include "game/core/locator.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/time_manager.h"
#include "game/ui/level_select/level_info_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using TablesTest = SceneTest;

TEST_F(TablesTest, AFinishCountsAsInTimeOnlyStrictlyBeforeTheTimeToBeat) {
    TimeManager& tables = *Build(R"({"components": {"TimeManager": {
        "m_MinutesToBeat": [4, 3, 3, 12], "m_SecondsToBeat": [40, 5, 10, 40]}}})")
                               ->Get<TimeManager>();
    // The entry in force is the first, 4:40. 3:59 passes although 59 is more than 40, so minutes
    // and seconds are compared as one time and not each on its own.
    for (const auto& [minutes, seconds, inTime] :
         {std::tuple{4, 40, false}, {4, 39, true}, {3, 59, true}, {5, 0, false}}) {
        tables.m_MinutesToTest = minutes;
        tables.m_SecondsToTest = seconds;
        EXPECT_EQ(tables.CompletedInTime(), inTime) << minutes << ":" << seconds;
    }
    // The argument is an index from 0, so 1 is the second entry, 3 and 5, with the second padded
    // to 05. The table has four entries: 9 lies past its end and gives 0:00.
    EXPECT_EQ(TimeManager::FormatTimeRequire(1), "3:05");
    EXPECT_EQ(TimeManager::FormatTimeRequire(2), "3:10");
    EXPECT_EQ(TimeManager::FormatTimeRequire(3), "12:40");
    EXPECT_EQ(TimeManager::FormatTimeRequire(9), "0:00");

    // The tutorial has no time to beat.
    WriteResource("scenes/Tutorial.json", R"({"objects": []})");
    Scenes::Load("Tutorial");
    Step();
    TimeManager& tutorial =
        *Build(R"({"components": {"TimeManager": {"m_MinutesToBeat": [4], "m_SecondsToBeat": [40]}}})")
             ->Get<TimeManager>();
    // One minute is well under the 4:40 of the table, so the false comes from the scene and not
    // from the comparison.
    tutorial.m_MinutesToTest = 1;
    EXPECT_FALSE(tutorial.CompletedInTime());
}

TEST_F(TablesTest, TheMissionTablesGiveEveryLevelARewardableTimeAndTheFirstThreeToFiveMinutes) {
    const Value tables = Assets::ReadJson("templates/result/mission_tables.json")["components"]["TimeManager"];
    const Value::List& minutes = tables["m_MinutesToBeat"].AsList();
    const Value::List& seconds = tables["m_SecondsToBeat"].AsList();
    // A wrong size ends the test here, before the loop and the sums below index the lists.
    ASSERT_EQ(minutes.size(), 6u);
    ASSERT_EQ(seconds.size(), 6u);
    for (int level = 0; level < 6; ++level) {
        // The level-complete texts write a second below 10 with a leading 0 in one place and not in another.
        EXPECT_TRUE(seconds[level].AsInt() == 0 || seconds[level].AsInt() >= 10) << "level " << level + 1;
    }
    const int first = minutes[0].AsInt() * 60 + seconds[0].AsInt();
    EXPECT_GE(first, 180);
    EXPECT_LE(first, 300);
}

TEST_F(TablesTest, TheScoreLevelIsTheNameNumberAndOneForEveryMode) {
    for (const auto& [scene, level] : {std::pair{"Level1", 1},
                                       {"Level4", 4},
                                       {"Level6", 6},
                                       {"Level1SniperDefence", 1},
                                       {"Level1_Horde_Woods", 1},
                                       {"Level2Linear", 1},
                                       {"LevelSelect", 0}}) {
        // Level2Linear gives 1 and not 2: a name with a mode after its number does not score by
        // that number.
        EXPECT_EQ(PointSystemManager::ScoreLevel(scene), level) << scene;
    }
    Build(R"({"name": "Registry", "components": {"Locator": {}}})");
    PointSystemManager& scores = *Build(R"({"components": {"PointSystemManager": {}}})")->Get<PointSystemManager>();
    for (const auto& [level, bonus] : {std::pair{6, 7900}, {5, 7900}, {1, 300}, {0, 100}, {-3, 100}}) {
        scores.currentLevel = level;
        scores.SetLevelFinishBonus();
        EXPECT_EQ(scores.LevelFinishBonus, bonus) << level;
    }
    // A total equal to the best so far is no new best.
    scores.highScore = 300;
    scores.LevelFinishBonus = 300;
    // The gold is a hundredth of the total, so 300 points make 3.
    scores.SetTotalPoints();
    EXPECT_FALSE(scores.isHighScore);
    EXPECT_EQ(scores.Gold, 3);
}

TEST_F(TablesTest, TheMediumBonusIsCutTowardZeroAndTheGoldRoundsHalvesToEven) {
    Build(R"({"name": "Registry", "components": {"Locator": {}}})");
    PointSystemManager& scores = *Build(R"({"components": {"PointSystemManager": {}}})")->Get<PointSystemManager>();
    struct Case {
        int difficulty, sum, bonus, gold;
    };
    // 1001 / 4 is 250.25 and 1003 / 4 is 250.75; the gold of 1250 is 12.5, of 350 is 3.5 and of 250 is 2.5.
    for (const auto& [difficulty, sum, bonus, gold] :
         {Case{1, 1001, 250, 13}, Case{1, 1003, 250, 13}, Case{0, 1250, 0, 12}, Case{0, 350, 0, 4},
          Case{2, 125, 125, 2}, Case{1, 2500, 625, 31}}) {
        // Difficulty 0 adds nothing, 1 a quarter of the sum and 2 the whole sum again. The gold is
        // a hundredth of sum and bonus together: 1001 + 250 is 1251, so 12.51 becomes 13, and 125
        // + 125 is 250, so 2.5 becomes 2.
        scores.dificultyLevel = difficulty;
        scores.LevelFinishBonus = sum;
        scores.SetDifficultyBonus();
        EXPECT_EQ(scores.DifficultyBonus, bonus) << sum;
        EXPECT_EQ(scores.Gold, gold) << sum;
    }
}

TEST(MissionTimeTest, OnlyAWholeMinuteGetsTwoDigitsOnTheMissionPanel) {
    EXPECT_EQ(MissionTimeText(3, 0), "3:00");
    EXPECT_EQ(MissionTimeText(3, 30), "3:30");
    EXPECT_EQ(MissionTimeText(3, 5), "3:5");
}

}  // namespace
}  // namespace tessera
