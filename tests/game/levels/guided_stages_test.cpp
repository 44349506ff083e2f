/*
 * Walks the guided level's manager through its stages: shoot a group, reach a place, shoot again,
 * unlock, and face the boss. A test usually jumps to a stage with StartAt, brings about its goal
 * and lets time pass, then checks the stage and the hints on show. A stage looks at its goal only
 * after three seconds on its clock, which stands still while the loading screen is up. A second
 * manager for another level is held to the same rules.
 */
#include "engine/audio/audio_source.h"
#include "engine/widgets/graphics/image.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/guided/linear_level_manager.h"
#include "game/levels/guided/linear_level_manager_lvl2.h"
#include "game/levels/triggers/doors.h"
#include "game/ui/visibility.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using Stage = LinearLevelManager::TutorialStage;

/// A guided level cut down to its stage manager, two groups of two enemies, a marked place and the hints between, an
/// arrow that two stages share, and the HUD's loading screen, fire button and enemy counter.
class GuidedStagesTest : public SceneTest {
protected:
    GuidedStagesTest() {
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        Build(R"({"name": "HUD", "components": {
            "UIManager": {"gameplay": "/HUD", "loader": "/HUD/Loading"},
            "UIGamePlay": {"_controls": {"fireButtonImage": "/HUD/Fire"}},
            "UIInformationManager": {"m_EnemyText": "/HUD/Enemy frame/Count"}}, "children": [
              {"name": "Loading", "active": false, "components": {"UILoading": {}}},
              {"name": "Fire", "components": {"Image": {"color": "#ff000080"}}},
              {"name": "Enemy frame", "children": [{"name": "Count", "components": {"Text": {}}}]}]})");
        // "Shared arrow" is in the hints of two stages, and the objects of the first stage include
        // a null, so leaving that stage has to step over an empty slot. Several hints start
        // inactive, which lets a test see them being shown.
        Build(R"([{"name": "Shoot hint", "active": false}, {"name": "Walk hint", "active": false},
            {"name": "Shared arrow", "active": false},
            {"name": "Second shoot hint", "active": false}, {"name": "Boss hint"}, {"name": "Wire"}, {"name": "Arrow"},
            {"name": "Ambience", "components": {"AudioSource": {}}},
            {"name": "Marked place", "components": {"PlayerTrigger": {}}},
            {"name": "Enemies", "children": [
              {"name": "A", "components": {"Stats": {"maxHealth": 10}}},
              {"name": "B", "components": {"Stats": {"maxHealth": 10}}},
              {"name": "Boss", "components": {"Stats": {"maxHealth": 10}}}]},
            {"name": "Stages", "components": {"LinearLevelManager": {
            "enemies": ["/Enemies/A", "/Enemies/B"], "enemiesBoss": ["/Enemies/Boss"],
            "ShootTutorial": ["/Shoot hint", "/Shared arrow"], "ShootTutorialObjs": ["/Wire", null],
            "MoveToTutorial": ["/Walk hint", "/Shared arrow"],
            "MoveToTutorialObjs": ["/Arrow"], "ShootTutorial2": ["/Second shoot hint"],
            "ShootTutorialBoss": ["/Boss hint"], "MoveToTutorialTrigger": "/Marked place",
            "LevelAmbience": ["/Ambience"]}}}])");
        manager = Find::ByType<LinearLevelManager>();
        // The manager's first frame, after which the enemy counter's frame is already hidden.
        Step();
    }

    static Ref<Stats> Enemy(std::string_view name) { return Find::ByName(name)->Get<Stats>(); }
    // 100 points against a health of 10 kill in one hit. The body stays in the scene until the
    // test destroys it.
    static void Kill(std::string_view name) { Enemy(name)->Damage(100, {}, {}); }

    // Sets the stage directly instead of passing through the one before, so the hints of the new
    // stage are not shown by this. The clock is cleared to make the three seconds count from here.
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
    // B is dead but its body remains, so the group is not finished even though four seconds are
    // past the wait.
    Destroy(Find::ByName("A"));
    StepSeconds(4);
    EXPECT_EQ(manager->stage, Stage::Shoot) << "one still lies in the scene";

    Destroy(Find::ByName("B"));
    // The three seconds are already over, so the stage moves on within two frames of the last body
    // going.
    Step(2);
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    EXPECT_FALSE(Shown("Shoot hint"));
    EXPECT_FALSE(Find::ByName("Wire"));
    EXPECT_TRUE(Shown("Walk hint"));
    EXPECT_EQ(manager->fTimer, 0);
}

TEST_F(GuidedStagesTest, TheFirstGroupTurnsTheFireButtonWhiteAndKeepsAnArrowThatTheNextStageShares) {
    StartAt(Stage::Shoot);
    // StartAt shows no hints, so the arrow is turned on by hand; the search must include inactive
    // objects to find it.
    SetShown(Find::ByName("Shared arrow", Search::All), true);
    Kill("A");
    Kill("B");
    Destroy(Find::ByName("A"));
    Destroy(Find::ByName("B"));
    StepSeconds(3.1f);
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    // The arrow is in the list being hidden and in the one being shown. In the opposite order it
    // would end up hidden.
    EXPECT_TRUE(Shown("Shared arrow")) << "the next hints show after the last ones are hidden";
    EXPECT_EQ(Find::ByName("Fire")->Get<Image>()->color, kWhite);
}

TEST_F(GuidedStagesTest, TheEnemyCounterHidesForTheLevelAndComesBackWhenTheManagerGoes) {
    // Already hidden by now, so a search of active objects alone would miss it.
    const Ref<Object> frame = Find::ByName("Enemy frame", Search::All);
    EXPECT_FALSE(frame->active());
    // Disabling the manager is enough to bring the frame back; it need not be destroyed.
    manager->SetEnabled(false);
    EXPECT_TRUE(frame->active());
}

TEST_F(GuidedStagesTest, BothManagersHoldTheirStagesWhileTheLoadingScreenIsUp) {
    const Ref<Object> loading = Find::ByName("Loading", Search::All);
    loading->SetActive(true);
    // Built with no lists at all, so nothing but the loading screen can hold its first stage.
    const Ref<LinearLevelManagerLvl2> second =
        Build(R"({"name": "Second stages", "components": {"LinearLevelManagerLvl2": {}}})")
            ->Get<LinearLevelManagerLvl2>();
    StartAt(Stage::Shoot2);
    StepSeconds(5);
    EXPECT_EQ(manager->stage, Stage::Shoot2) << "its group is empty, yet the screen holds it";
    EXPECT_EQ(second->stage, LinearLevelManagerLvl2::TutorialStage::Shoot);
    // The clocks did not run either. Had they done so, both stages would pass the moment the
    // screen went down, with no wait of their own.
    EXPECT_EQ(manager->fTimer, 0);
    EXPECT_EQ(second->fTimer, 0);

    loading->SetActive(false);
    StepSeconds(3.1f);
    // Only the departure is checked, because a stage with nothing to wait for may pass on in turn.
    EXPECT_NE(manager->stage, Stage::Shoot2);
    EXPECT_NE(second->stage, LinearLevelManagerLvl2::TutorialStage::Shoot);
}

TEST_F(GuidedStagesTest, BothManagersMoveOnByNameAndStartTheClockAgain) {
    const Ref<LinearLevelManagerLvl2> second =
        Build(R"({"name": "Second stages", "components": {"LinearLevelManagerLvl2": {}}})")
            ->Get<LinearLevelManagerLvl2>();
    StartAt(Stage::Shoot);
    // Starting from 2 makes the zeros below prove that the clock was set back.
    manager->fTimer = second->fTimer = 2;
    // The call by name moves on at once, though no enemy has died and three seconds have not
    // passed.
    manager->object().Send("NextStage");
    second->object().Send("NextStage");
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    EXPECT_EQ(second->stage, LinearLevelManagerLvl2::TutorialStage::MoveTo);
    EXPECT_EQ(manager->fTimer, 0);
    EXPECT_EQ(second->fTimer, 0);
}

TEST_F(GuidedStagesTest, AnEnemyRemovedAliveHoldsItsStageForGood) {
    StartAt(Stage::Shoot);
    Kill("A");
    Destroy(Find::ByName("A"));
    // B goes without having died. The stage asks for both a death and a removal from each enemy,
    // so it can no longer be completed.
    Destroy(Find::ByName("B"));
    StepSeconds(10);
    EXPECT_EQ(manager->stage, Stage::Shoot);
}

TEST_F(GuidedStagesTest, AGoalReachedEarlyIsNoticedThreeSecondsAfterTheStageBegan) {
    StartAt(Stage::MoveTo);
    // The flag stays set once the player has passed, so a goal reached before the stage looks is
    // not lost.
    Find::ByName("Marked place")->Get<PlayerTrigger>()->passed = true;
    StepSeconds(2.9f);
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    EXPECT_FALSE(Shown("Second shoot hint"));
    // 2.9 + 0.2 = 3.1 seconds, so the two checks stand on either side of the three-second mark.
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
    // Every other goal moves the stage on; here the group is dead and removed, the hint is hidden,
    // and the stage stays.
    EXPECT_EQ(manager->stage, Stage::ShootBoss);
    EXPECT_FALSE(Shown("Boss hint"));
    const Ref<AudioSource> ambience = Find::ByName("Ambience")->Get<AudioSource>();
    EXPECT_FALSE(ambience->enabled());

    // Its handler runs in every frame from then on.
    ambience->SetEnabled(true);
    // Turning the sound on again by hand lasts for one frame at most.
    Step();
    EXPECT_FALSE(ambience->enabled());
}

}  // namespace
}  // namespace tessera
