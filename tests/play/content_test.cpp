/*
 * Goes through the scenes and templates found among the assets, so a new one is covered without a
 * change here. Scenes are run and drawn for errors, and their analytics names are compared with
 * the scene names.
 */
#include "engine/scene/spawn.h"
#include "game/services/analytics/level_analytics.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EverySceneStartsPlaysAndDrawsWithoutAnError) {
    options.size = {320, 180};
    Restart();
    for (const std::string& scene : Scenes::Listed()) EXPECT_TRUE(Scenes::Exists(scene)) << scene;

    const std::vector<std::string> files = Assets::NamesIn("scenes");
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        // Starts afresh for each scene, so that nothing left by the previous one can hide or cause
        // an error.
        Restart();
        Start(file.filename());
        StepSeconds(1);
        driver().Draw();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << file;
    }
}

TEST_F(ContentTest, EachLevelsAnalyticsNameDiffersFromTheNameThatItsEndReportsBy) {
    options.size = {320, 180};
    Restart();
    const std::vector<std::string> scenes = Scenes::Listed();
    for (const std::string& scene : scenes) {
        Restart();
        Start(scene);
        // The level's end reports "<scene>Completed" with its own figures: the same name would mix two events.
        for (const Ref<LevelAnalytics>& analytics : Find::AllByType<LevelAnalytics>(Search::All)) {
            // A scene without such a component passes, since the loop then has nothing to compare.
            EXPECT_NE(analytics->levelName, scene);
        }
    }
}

TEST_F(ContentTest, EveryTemplateLoads) {
    Restart();
    const std::vector<std::string> names = Assets::NamesIn("templates");
    ASSERT_FALSE(names.empty());
    // An empty text from ErrorOf means that loading raised no error.
    for (const std::string& name : names) EXPECT_EQ(ErrorOf([&] { Template(name); }), "");
}

}  // namespace
}  // namespace tessera
