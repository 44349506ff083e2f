#include "engine/audio/audio_source.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/guided/linear_level_manager.h"
#include "game/levels/triggers/doors.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using Stage = LinearLevelManager::TutorialStage;

/// A guided level cut down to its stage manager, two groups of two enemies, a marked place and the hints between.
class GuidedStagesTest : public SceneTest {
protected:
    GuidedStagesTest() {
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        Build(R"([{"name": "Shoot hint", "active": false}, {"name": "Walk hint", "active": false},
            {"name": "Second shoot hint", "active": false}, {"name": "Boss hint"}, {"name": "Wire"}, {"name": "Arrow"},
            {"name": "Ambience", "components": {"AudioSource": {}}},
            {"name": "Marked place", "components": {"PlayerTrigger": {}}},
            {"name": "Enemies", "children": [
              {"name": "A", "components": {"Stats": {"maxHealth": 10}}},
              {"name": "B", "components": {"Stats": {"maxHealth": 10}}},
              {"name": "Boss", "components": {"Stats": {"maxHealth": 10}}}]},
            {"name": "Stages", "components": {"LinearLevelManager": {
            "enemies": ["/Enemies/A", "/Enemies/B"], "enemiesBoss": ["/Enemies/Boss"],
            "ShootTutorial": ["/Shoot hint"], "ShootTutorialObjs": ["/Wire", null], "MoveToTutorial": ["/Walk hint"],
            "MoveToTutorialObjs": ["/Arrow"], "ShootTutorial2": ["/Second shoot hint"],
            "ShootTutorialBoss": ["/Boss hint"], "MoveToTutorialTrigger": "/Marked place",
            "LevelAmbience": ["/Ambience"]}}}])");
        manager = Find::ByType<LinearLevelManager>();
        Step();
    }

    static Ref<Stats> Enemy(std::string_view name) { return Find::ByName(name)->Get<Stats>(); }
    static void Kill(std::string_view name) { Enemy(name)->Damage(100, {}, {}); }
    static bool Shown(std::string_view name) {
        const Ref<Object> object = Find::ByName(name, Search::All);
        return object && object->activeInScene();
    }

    void StartAt(Stage stage) {
        manager->stage = stage;
        manager->fTimer = 0;
    }

    Ref<LinearLevelManager> manager;
};

TEST_F(GuidedStagesTest, AGroupCountsOnceEveryEnemyHasDiedAndBeenRemoved) {
    StartAt(Stage::Shoot);
    Kill("A");
    Kill("B");
    Destroy(Find::ByName("A"));
    StepSeconds(4);
    EXPECT_EQ(manager->stage, Stage::Shoot) << "one still lies in the scene";

    Destroy(Find::ByName("B"));
    Step(2);
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    EXPECT_FALSE(Shown("Shoot hint"));
    EXPECT_FALSE(Find::ByName("Wire"));
    EXPECT_TRUE(Shown("Walk hint"));
    EXPECT_EQ(manager->fTimer, 0);
}

TEST_F(GuidedStagesTest, AnEnemyRemovedAliveHoldsItsStageForGood) {
    StartAt(Stage::Shoot);
    Kill("A");
    Destroy(Find::ByName("A"));
    Destroy(Find::ByName("B"));
    StepSeconds(10);
    EXPECT_EQ(manager->stage, Stage::Shoot);
}

TEST_F(GuidedStagesTest, AGoalReachedEarlyIsNoticedThreeSecondsAfterTheStageBegan) {
    StartAt(Stage::MoveTo);
    Find::ByName("Marked place")->Get<PlayerTrigger>()->passed = true;
    StepSeconds(2.9f);
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    EXPECT_FALSE(Shown("Second shoot hint"));
    StepSeconds(0.2f);
    EXPECT_EQ(manager->stage, Stage::Shoot2);
    EXPECT_FALSE(Find::ByName("Arrow"));
    EXPECT_TRUE(Shown("Second shoot hint"));
}

TEST_F(GuidedStagesTest, AnEmptyGroupPassesThreeSecondsAfterItsStageBegan) {
    StartAt(Stage::Shoot2);
    StepSeconds(2.9f);
    EXPECT_EQ(manager->stage, Stage::Shoot2);
    StepSeconds(0.2f);
    EXPECT_EQ(manager->stage, Stage::Unlock) << "no locks were listed either, so the next stage passes in turn";
}

TEST_F(GuidedStagesTest, TheBossStageSilencesTheLevelAndNeverAdvances) {
    StartAt(Stage::ShootBoss);
    Kill("Boss");
    Destroy(Find::ByName("Boss"));
    StepSeconds(8);
    EXPECT_EQ(manager->stage, Stage::ShootBoss);
    EXPECT_FALSE(Shown("Boss hint"));
    EXPECT_FALSE(Find::ByName("Ambience")->Get<AudioSource>()->enabled());
}

}  // namespace
}  // namespace tessera
