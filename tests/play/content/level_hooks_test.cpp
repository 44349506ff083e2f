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
    EXPECT_TRUE(frame->active());
}

TEST_F(LevelHooksTest, TheExperimentsHooksTellTheFirstTwoMissionsApartAndTimeTheLevel) {
    options.size = {320, 180};
    for (const auto& [scene, first, second] :
         {std::tuple{"Level1", true, false}, {"Level2", false, true}, {"Level3", false, false}}) {
        Restart();
        Start(scene);
        StepSeconds(2);
        const Ref<ABTest_Level1Measurements> measurements = ABTest_Level1Measurements::instance;
        const Ref<ABTest_LevelTimer> timer = ABTest_LevelTimer::instance;
        ASSERT_TRUE(measurements && timer) << scene;
        EXPECT_EQ(measurements->isLevel1, first) << scene;
        EXPECT_EQ(measurements->isLevel2, second) << scene;
        EXPECT_EQ(timer->currentLevel, scene);
        EXPECT_TRUE(timer->isCounting);
        EXPECT_NEAR(timer->timer, 2, 0.1f) << scene;
    }
}

TEST_F(LevelHooksTest, ALaterCopyOfAnExperimentsHookRemovesItsObjectAndTheFirstStays) {
    options.size = {320, 180};
    Start("Level1");
    const Ref<ABTest_LevelTimer> first = ABTest_LevelTimer::instance;
    ASSERT_TRUE(first);
    const Ref<Object> copy = Spawn(Ref<Object>(first->object()));
    Step(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ABTest_LevelTimer::instance, first);
    EXPECT_EQ(&ABTest_Level1Measurements::instance->object(), &first->object());
}

}  // namespace
}  // namespace tessera
