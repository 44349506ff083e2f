/*
 * Runs the analytics components in small scenes built from JSON and compares the events they leave
 * in the application's outbox with exact texts. A test loads scenes and steps frames, which makes
 * components send by themselves, or calls their methods directly, then drains the outbox. What one
 * check has taken is gone for the next, so an expected list covers just the stretch since the last
 * one. Totals pass from run to run through the store.
 */
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/services/analytics/ab_tests.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/level_analytics.h"
#include "game/services/analytics/menu_analytics.h"
#include "game/services/analytics/orvel_analytics_integration.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public SceneTest {
protected:
    AnalyticsTest() {
        for (const char* scene : {"Menu", "LevelSelect", "Level1", "Level2"}) {
            WriteResource(
                fmt::format("scenes/{}.json", scene),
                R"({"objects": [{"name": "Level", "components": {"LevelAnalytics": {"levelName": "Camp"}}}]})");
        }
        // Replaces the Menu that the loop has just written, so it has to come after it. The menu
        // then holds no LevelAnalytics, and loading it adds no level event.
        WriteResource("scenes/Menu.json", R"({"objects": []})");
    }

    /// Keeps what goes on across scenes, as the app controller's object does.
    template <class T>
    Ref<T> Lasting() {
        const Ref<Object> app = Object::Create("App");
        app->KeepAcrossScenes();
        return app->Add<T>();
    }

    void Load(const char* scene) {
        Scenes::Load(scene);
        Step(2);
    }

    /// "name values" of each event sent since the last call.
    static std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const AnalyticsEvent& event : Application::TakeOutbox().events) {
            sent.push_back(event.name + " " + Value(event.values).ToJson());
        }
        return sent;
    }
};

TEST_F(AnalyticsTest, AFinishedLevelReportsItsCompletionThenItsPlayAndALeftOneOnlyItsPlay) {
    Load("Level1");
    const Ref<LevelAnalytics> level = Find::ByType<LevelAnalytics>();
    Time::SetScale(0);
    // One step at scale zero comes before the reading, so the next thirty are compared with a
    // frame that was already paused.
    Step();
    const float beforePause = level->levelTime;
    Step(30);
    EXPECT_EQ(level->levelTime, beforePause);
    Time::SetScale(1);
    Step(30);
    level->OnLevelCompleted();
    level->isLevelfinished = true;
    level->SendAnalytics();
    const float played = level->levelTime;
    EXPECT_GT(played, beforePause);
    // The clock stands still once the analytics have gone out, and leaving the level later adds no
    // second Camp_Played to the list below.
    Step(30);
    EXPECT_EQ(level->levelTime, played);
    Load("Level2");
    const std::string counts = fmt::format(R"("DeathWatches":0,"AmmoWatches":0,"LevelTime":{})", played);
    EXPECT_THAT(Sent(), ElementsAre("CampStarted {}", "CampCompleted {" + counts + R"(,"numberOfWavesPlayed":1})",
                                    "Camp_Played {" + counts + R"(,"isLevelFinished":"True","numberOfWavesPlayed":1})",
                                    "CampStarted {}"));

    // This level is left unfinished, so its unloading sends the play with "False" and no
    // completion. The menu has no level to start, hence the single event.
    Find::ByType<LevelAnalytics>()->waves = 10;
    Load("Menu");
    EXPECT_THAT(Sent(), ElementsAre(testing::AllOf(
                            testing::HasSubstr("Camp_Played"),
                            testing::HasSubstr(R"("isLevelFinished":"False","numberOfWavesPlayed":10)"))));
}

TEST_F(AnalyticsTest, WatchesCountPerLevelAndTheTotalsLastAcrossRuns) {
    const Ref<AnalyticsManager> manager = Lasting<AnalyticsManager>();
    Load("Level1");
    manager->IncrementDeathWatches();
    manager->IncrementDeathWatches();
    manager->IncrementPowerUpWatches();
    Load("Level2");
    manager->IncrementDeathWatches();
    manager->SendOffDeathVideos();
    manager->SendOffPowerUpVideos();
    // Two deaths in Level1 and one in Level2 give a total of 3, while Watches is 1 because the
    // level's count started again. The scene loads put their own events in the same outbox, so the
    // list is checked as a superset.
    EXPECT_THAT(Sent(), testing::IsSupersetOf({R"(DeathVideoWatched {"Total":3,"Watches":1,"Mode":"Camp"})",
                                               R"(PowerUpVideoWatched {"Total":1})"}));
    Find::ByType<LevelAnalytics>()->OnLevelCompleted();
    EXPECT_THAT(Sent(), ElementsAre(testing::HasSubstr(R"("DeathWatches":1)")));

    // The totals reach the next run through the store, so they are saved before the restart drops
    // the manager. The session count is not carried over.
    Store::Save();
    Restart();
    const Ref<AnalyticsManager> next = Lasting<AnalyticsManager>();
    Step();
    EXPECT_EQ(AnalyticsManager::Instance, next);
    EXPECT_EQ(next->m_DeathVideosWatchedTotal, 3);
    EXPECT_EQ(next->m_DeathVideosWatchedSession, 0);
    EXPECT_EQ(next->m_PowerUpVideosWatchedTotal, 1);
    // Without a level there is no mode to name, so nothing is sent.
    next->SendOffAmmoVideos();
    EXPECT_THAT(Sent(), ElementsAre());
}

TEST_F(AnalyticsTest, TheMenuIsReportedUntilTheFirstLevelSelectionAndThatOnce) {
    Lasting<OrvelAnalyticsIntegration>();
    // Both visits to the menu before the first LevelSelect are reported; the third menu and the
    // second LevelSelect add nothing. Level1 and LevelSelect also hold a LevelAnalytics, whose
    // events begin with "Camp" and are filtered out.
    for (const char* scene : {"Menu", "Level1", "Menu", "LevelSelect", "Menu", "LevelSelect"}) Load(scene);
    std::vector<std::string> names;
    for (const std::string& event : Sent()) {
        if (!event.starts_with("Camp")) names.push_back(event);
    }
    EXPECT_THAT(names, ElementsAre("MainMenu {}", "MainMenu {}", "LevelSelect {}"));
}

TEST_F(AnalyticsTest, TheBalanceHookSwitchesOffTheFirstObjectUnderItsParent) {
    Build(R"([{"name": "Hook", "components": {"ABTest_LoadBalanceSettings": {}}},
              {"name": "LoadBalanceSettingsParent", "children": [
                {"name": "Download", "active": false, "children": [{"name": "Inner"}]}, {"name": "Other"}]}])");
    // Download is switched on before the first step, so being off after it is the hook's doing.
    // Search::All finds it while it is inactive.
    Find::ByName("Download", Search::All)->SetActive(true);
    Step();
    EXPECT_FALSE(Find::ByName("Download", Search::All)->active());
    EXPECT_TRUE(Find::ByName("Other")->active());
}

TEST_F(AnalyticsTest, TheFirstTestHoldersStayCountFromTheirWakingAndNameTheLevelTheyStartIn) {
    WriteResource("scenes/Level1var1.json", R"({"objects": [
        {"name": "Counter", "active": false, "components": {"ABTest_AdCounter": {}}},
        {"name": "Measures", "components": {"ABTest_Level1Measurements": {}, "ABTest_LevelTimer": {}}}]})");
    Load("Level1var1");
    const Ref<ABTest_AdCounter> counter = Find::ByType<ABTest_AdCounter>(Search::All);
    // This increase comes while the counter's object is still inactive. Waking sets the count to
    // 0, so it is lost, and the next one makes 1.
    counter->IncreaseAdCounter();
    counter->object().SetActive(true);
    Step();
    EXPECT_EQ(ABTest_AdCounter::instance, counter);
    EXPECT_EQ(counter->AdCount(), 0);
    counter->IncreaseAdCounter();
    EXPECT_EQ(counter->AdCount(), 1);

    const Ref<ABTest_LevelTimer> timer = ABTest_LevelTimer::instance;
    ASSERT_TRUE(timer && ABTest_Level1Measurements::instance);
    EXPECT_TRUE(ABTest_Level1Measurements::instance->isLevel1);
    EXPECT_FALSE(ABTest_Level1Measurements::instance->isLevel2);
    // The scene is called Level1var1, yet the level's name is taken without the ending "var1".
    EXPECT_EQ(timer->currentLevel, "Level1");
    const float before = timer->timer;
    Step(10);
    EXPECT_GT(timer->timer, before);

    const Ref<Object> late =
        Build(R"({"name": "Late", "components": {"ABTest_AdCounter": {}, "ABTest_LevelTimer": {}}})");
    Step(2);
    EXPECT_FALSE(late) << "a later copy takes its whole object away";
    EXPECT_EQ(ABTest_AdCounter::instance, counter);
    EXPECT_EQ(ABTest_LevelTimer::instance, timer);
}

}  // namespace
}  // namespace tessera
