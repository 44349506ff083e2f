/*
 * Drives the refinery's stage manager through its tutorial stages and checks which hints, HUD
 * controls, lights and sounds each change of stage shows or puts away. Apart from the first stage,
 * which the manager reaches by itself, a test prepares what a stage looks for, puts the manager on
 * that stage through Reach and reads where it has got to. Each stage waits three seconds before it
 * looks, so conditions must be in place before that time is up, or be met later while the stage
 * keeps looking.
 */
#include <tuple>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/atmosphere.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/guided/linear_level_manager_lvl2.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/ui/hud/night_vision.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using Stage = LinearLevelManagerLvl2::TutorialStage;

/// The refinery's stage manager with the player's rig, the HUD's crouch button and night-vision control, the sun, a
/// gate guard, the second locks and the boss.
class RefineryStagesTest : public SceneTest {
protected:
    RefineryStagesTest() {
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        // A block of height 1 centred at -0.5 has its top at height 0, where the player stands.
        Build(R"({"name": "Ground", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
        Build(R"({"extends": "player/rig"})");
        // The hints, the crouch button and the goggles start inactive, so finding one shown proves
        // that the manager brought it out.
        Build(
            R"([{"name": "HUD", "components": {"UIManager": {"crouchButton": "Crouch", "nightVisionGoggles": "Goggles"}},
            "children": [
              {"name": "Crouch", "active": false},
              {"name": "Goggles", "active": false, "components": {"enableNightVision": {}}}]},
            {"name": "Sun", "components": {"Light": {"kind": "Directional"}}},
            {"name": "Night", "components": {"nightVisionLocateStuff": {"directionalLight": "/Sun"}}},
            {"name": "Lock", "components": {"BoxCollider": {}}},
            {"name": "Crates", "children": [{"name": "Crate"}]},
            {"name": "Guard", "components": {"Stats": {"maxHealth": 10}}},
            {"name": "Shoot hint", "active": false}, {"name": "Yard hint", "active": false},
            {"name": "Vision hint", "active": false}, {"name": "Walk hint", "active": false},
            {"name": "Ambience", "components": {"AudioSource": {}}},
            {"name": "Shutter", "components": {"ClipPlayer": {"clips": {"clips": {"open": {"length": 1, "tracks": {"position.y": [0, 3]}}}}}}},
            {"name": "Boss", "components": {"Stats": {"maxHealth": 10}}},
            {"name": "Stages", "components": {"LinearLevelManagerLvl2": {
              "enemies": ["/Guard"], "ShootTutorial": ["/Shoot hint"], "MoveToTutorial": ["/Yard hint"],
              "directionalLight": "/Sun", "BreakTutorialObjs": ["/Crates/Crate"], "UnlockTutorialObjs2": ["/Lock"],
              "VisionTutorial": ["/Vision hint"], "MoveToTutorial4": ["/Walk hint"], "enemiesBoss": ["/Boss"],
              "Unlockanim3": "/Shutter"}}}])");
        manager = Find::ByType<LinearLevelManagerLvl2>();
        Step();
    }

    // The control's object is inactive until the power is cut, so the search has to take in
    // inactive objects too.
    enableNightVision& goggles() { return *Find::ByType<enableNightVision>(Search::All); }

    /// Sets the stage going and lets its three seconds pass.
    void Reach(Stage stage) {
        // Clearing the timer makes the three seconds count from now, and the extra tenth goes just
        // past them. On return the manager may already be on the following stage.
        manager->stage = stage;
        manager->fTimer = 0;
        StepSeconds(3.1f);
    }

    Ref<LinearLevelManagerLvl2> manager;
};

TEST_F(RefineryStagesTest, TheFirstHintShowsWhileTheGateGuardsStandAndGivesWayToTheNextOnceTheyAreDown) {
    StepSeconds(3.1f);
    EXPECT_EQ(manager->stage, Stage::Shoot);
    EXPECT_TRUE(Shown("Shoot hint"));
    EXPECT_FALSE(Shown("Yard hint"));

    const Ref<Object> guard = Find::ByName("Guard");
    // A hit of 100 against 10 health kills the guard, who is then removed from the scene as well.
    guard->Get<Stats>()->Damage(100, {}, {});
    Destroy(guard);
    // Half a second is enough, because the stage's three seconds have already gone by.
    StepSeconds(0.5f);
    EXPECT_EQ(manager->stage, Stage::MoveTo);
    EXPECT_FALSE(Shown("Shoot hint"));
    EXPECT_TRUE(Shown("Yard hint"));
}

TEST_F(RefineryStagesTest, TheBrokenCratesBringOutTheCrouchButtonAndOnlyACrouchEndsTheNextStage) {
    Destroy(Find::ByName("Crate"));
    Reach(Stage::Break);
    EXPECT_EQ(manager->stage, Stage::Crouch);
    EXPECT_TRUE(Shown("Crouch"));

    // Four seconds outlast the stage's wait, so time alone does not end it. After that a single
    // frame with the player crouched is enough.
    StepSeconds(4);
    EXPECT_EQ(manager->stage, Stage::Crouch) << "standing";
    Find::ByType<FPSRigidBodyWalker>()->crouched = true;
    Step();
    EXPECT_EQ(manager->stage, Stage::MoveToCrawl);
}

TEST_F(RefineryStagesTest, TheSecondLocksCutThePowerAndOnlyNightVisionLeadsOn) {
    Destroy(Find::ByName("Lock"));
    Reach(Stage::Unlock2);
    ASSERT_EQ(manager->stage, Stage::Vision);
    // The expected channels are eighths-of-a-byte colours over 255: 15 gives 0.0588 and 12 gives
    // 0.0471. Alpha is dimmed along with the rest.
    const Color cut = Atmosphere::Current().ambient;
    for (const auto& [channel, value, eightBit] :
         {std::tuple{"red", cut.r, 15}, {"green", cut.g, 12}, {"blue", cut.b, 15}, {"alpha", cut.a, 15}}) {
        EXPECT_NEAR(value, eightBit / 255.0f, 1e-6f) << channel;
    }
    EXPECT_FALSE(Shown("Sun"));
    EXPECT_TRUE(Shown("Goggles"));
    EXPECT_TRUE(Shown("Vision hint"));
    // The test never sets this field here; the manager has to find the control itself after
    // bringing it out.
    EXPECT_EQ(manager->nightVision, Find::ByType<enableNightVision>());

    StepSeconds(4);
    EXPECT_EQ(manager->stage, Stage::Vision) << "in the dark";
    goggles().SwitchNightVision();
    Step();
    EXPECT_EQ(manager->stage, Stage::MoveTo4);
    EXPECT_FALSE(Shown("Vision hint"));
    EXPECT_TRUE(Shown("Walk hint"));
    EXPECT_TRUE(Shown("Sun")) << "lit green by the goggles";
}

TEST_F(RefineryStagesTest, NightVisionSwitchedOnEarlyCountsOnlyIfStillOnWhenTheStageLooks) {
    // Going straight to the vision stage skips the one that brings out the goggles and hands them
    // to the manager, so both are done by hand.
    Find::ByName("Goggles", Search::All)->SetActive(true);
    manager->nightVision = Find::ByType<enableNightVision>();
    goggles().SwitchNightVision();
    Reach(Stage::Vision);
    EXPECT_EQ(manager->stage, Stage::MoveTo4);

    goggles().SwitchNightVision();
    EXPECT_FALSE(goggles().NightVisionOn()) << "the one control switches both ways";
    // The stage is set back to Vision and now finds the goggles off, so their earlier use does not
    // count.
    Reach(Stage::Vision);
    EXPECT_EQ(manager->stage, Stage::Vision);
}

TEST_F(RefineryStagesTest, TheLastGroupDownOpensTheBossesDoor) {
    // The scene names no enemies for this stage, so its group counts as down as soon as the wait
    // is over.
    Reach(Stage::Shoot4);
    EXPECT_EQ(manager->stage, Stage::ShootBoss);
    // The clip lasts one second and starts when the three-second wait ends, so it is still running
    // at 3.1.
    EXPECT_TRUE(Find::ByName("Shutter")->Get<ClipPlayer>()->IsPlaying("open"));
}

TEST_F(RefineryStagesTest, TheBossDownSilencesTheLevelAndPutsAwayTheHudsExtrasOnlyWithAnAmbience) {
    // The pass without an ambience must come first, because the other one switches off the source
    // that both passes check.
    for (const bool ambience : {false, true}) {
        SCOPED_TRACE(ambience);
        Find::ByName("Crouch", Search::All)->SetActive(true);
        Find::ByName("Goggles", Search::All)->SetActive(true);
        // The stages that would fill in these two fields are skipped, so the test fills them in.
        manager->CrouchTutorialObj = Find::ByName("Crouch");
        manager->nightVisionCanvas = Find::ByName("Goggles");
        if (ambience) manager->LevelAmbience = {Find::ByName("Ambience")->Get<AudioSource>()};
        // The boss goes in the first pass; in the second the search finds nothing and the block is
        // passed over.
        if (const Ref<Object> boss = Find::ByName("Boss")) {
            boss->Get<Stats>()->Damage(100, {}, {});
            Destroy(boss);
        }
        Reach(Stage::ShootBoss);
        EXPECT_EQ(manager->stage, Stage::ShootBoss);
        EXPECT_EQ(Shown("Crouch"), !ambience);
        EXPECT_EQ(Shown("Goggles"), !ambience);
        EXPECT_EQ(Find::ByName("Ambience")->Get<AudioSource>()->enabled(), !ambience);
    }
}

TEST_F(RefineryStagesTest, LeavingTheLevelPutsAwayTheCrouchButtonAndTheNightVisionControl) {
    Destroy(Find::ByName("Crate"));
    Reach(Stage::Break);
    ASSERT_TRUE(Shown("Crouch"));
    // Disabling the component stands for leaving the level. The button was seen on show just
    // before, so its going must come from this.
    manager->SetEnabled(false);
    EXPECT_FALSE(Shown("Crouch"));
    EXPECT_FALSE(Shown("Goggles"));
}

}  // namespace
}  // namespace tessera
