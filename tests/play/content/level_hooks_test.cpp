/*
 * Moves between scenes and checks what carries over: the enemy count is shown again in a new
 * mission, and the two experiment hooks outlive scene changes as single instances whose clock runs
 * on. The tests hold on to references from the first scene and compare them after later starts.
 */
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/text/text.h"
#include "game/services/analytics/ab_tests.h"
#include "game/ui/hud/ui_information_manager.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using LevelHooksTest = GameTest;

TEST_F(LevelHooksTest, AMissionShowsTheEnemyCountThatAnEarlierSceneHid) {
    options.size = {320, 180};
    Start("Level1");
    const Ref<Object> frame = UIInformationManager::Instance()->m_EnemyText->object().parent();
    // As the tutorial and the guided levels leave it.
    frame->SetActive(false);
    Start("Level2");
    // The reference was taken in Level1, so this also needs the frame to outlive the change of
    // scene.
    EXPECT_TRUE(frame->active());
}

TEST_F(LevelHooksTest, TheExperimentsHooksStartInTheMenuAndTimeTheWholeRun) {
    options.size = {320, 180};
    Start("Menu");
    StepSeconds(1);
    const Ref<ABTest_Level1Measurements> measurements = ABTest_Level1Measurements::instance;
    const Ref<ABTest_LevelTimer> timer = ABTest_LevelTimer::instance;
    ASSERT_TRUE(measurements && timer);
    EXPECT_FALSE(measurements->object().parent() || timer->object().parent()) << "each on a root object of its own";
    EXPECT_FALSE(measurements->isLevel1 || measurements->isLevel2);
    EXPECT_EQ(timer->currentLevel, "Menu");
    EXPECT_TRUE(timer->isCounting);
    EXPECT_NEAR(timer->timer, 1, 0.1f);

    // A mission keeps them, and the clock runs on; back in the menu, its new copies give way.
    Start("Level1");
    StepSeconds(1);
    Start("Menu");
    StepSeconds(1);
    EXPECT_EQ(ABTest_Level1Measurements::instance, measurements);
    EXPECT_EQ(ABTest_LevelTimer::instance, timer);
    EXPECT_EQ(Size(Find::AllByType<ABTest_LevelTimer>()), 1);
    EXPECT_EQ(Size(Find::AllByType<ABTest_Level1Measurements>()), 1);
    EXPECT_EQ(timer->currentLevel, "Menu");
    // The last stay in the menu is one second long. A clock begun anew there would read about 1,
    // so more than 1.5 shows that it kept its earlier time.
    EXPECT_GT(timer->timer, 1.5f);
}

TEST_F(LevelHooksTest, ALaterCopyOfAnExperimentsHookRemovesItsObjectAndTheFirstStays) {
    options.size = {320, 180};
    Start("Menu");
    const Ref<ABTest_LevelTimer> first = ABTest_LevelTimer::instance;
    ASSERT_TRUE(first);
    const Ref<Object> copy = Spawn(Ref<Object>(first->object()));
    Step(2);
    // The Ref turns false once its object is gone; the two steps leave time for the removal.
    EXPECT_FALSE(copy);
    EXPECT_EQ(ABTest_LevelTimer::instance, first);
}

}  // namespace
}  // namespace tessera
