/*
 * Drives the tutorial through its stages, from looking around to walking, taking a gun, shooting
 * and the end, and through the ways to end it early. A case calls StartTutorial and then either
 * plays the seconds out or writes the stage, the timer and the start of the walk into the manager
 * to begin further on. Prompts are looked up by name, and the Store tells a finished run from one
 * that was left. StartTutorial has to come before the helpers that use the manager or the player,
 * and again after StartOver, because both references belong to the scene built last.
 */
#include "engine/physics/rigidbody.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_hud.h"
#include "game/levels/tutorial/tutorial_manager.h"
#include "game/levels/tutorial/tutorial_parts.h"
#include "game/player/fps_player.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/shell/faders.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using Stage = TutorialManager::TutorialStage;

/// The player on open ground with the tutorial's prompts, two dummies for enemies, and of the HUD only the crosshairs
/// and the fire button.
class TutorialRulesTest : public SceneTest {
protected:
    TutorialRulesTest() { BuildYard(); }

    /// A fresh run of the scene, for each case of a table.
    void StartOver() {
        // Restart goes first, so that the new yard does not stand beside the old one, where a
        // lookup by name would have two objects to choose from.
        Restart();
        BuildYard();
    }

    void BuildYard() {
        // The Locator is built before the rest because the HUD is added to it below and
        // StartTutorial asks it for the player.
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        Build(R"({"name": "Ground", "components": {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}}})");
        Build(R"({"extends": "player/rig"})");
        const Ref<Object> hud = Build(R"({"name": "HUD", "children": [
            {"name": "Crosshairs", "components": {"Image": {}}},
            {"name": "Fire panel", "children": [{"name": "Fire button", "components": {"Image": {}}}]}],
          "components": {"UIGamePlay": {"_normal": {"crosshairs": "Crosshairs"},
                                        "_controls": {"firePanel": "Fire panel", "fireButtonImage": "Fire panel/Fire button"}}}})");
        Locator::Add(hud->Get<UIGamePlay>());
    }

    /// The manager with its prompts and two dummies for enemies, listed or not. It has its first frame.
    void StartTutorial(bool withEnemies = true) {
        // Doubled braces are plain ones to fmt; the single pair takes the list of enemies. The
        // prompts and the sign start inactive, so one that shows later was switched on by the
        // manager or by the test itself. Look and Move alone have a fader.
        Build(fmt::format(R"([
          {{"name": "Look", "active": false, "components": {{"TextOrImageFader": {{"FadeSpeed": 10}}}}}},
          {{"name": "Move", "active": false, "components": {{"TextOrImageFader": {{"FadeSpeed": 10}}}}}},
          {{"name": "Grab", "active": false}}, {{"name": "Shoot", "active": false}}, {{"name": "End", "active": false}},
          {{"name": "Sign", "active": false}},
          {{"name": "Enemy 1", "components": {{"Stats": {{"maxHealth": 10}}}}}},
          {{"name": "Enemy 2", "components": {{"Stats": {{"maxHealth": 10}}}}}},
          {{"name": "Tutorial", "components": {{"TutorialManager": {{
            "OriginalDeactivate": ["/Sign"], "enemies": {},
            "LookTutorial": "/Look", "MovementTutorial": "/Move", "GrabWeaponTutorial": ["/Grab"],
            "ShootTutorial": ["/Shoot"], "EndTutorialObj": "/End"}}}}}}
        ])",
                          withEnemies ? R"(["/Enemy 1", "/Enemy 2"])" : "[]"));
        tutorial = Find::ByType<TutorialManager>();
        Step();
        player = Locator::Get<FPSPlayer>();
    }

    // Deals 100 to a health of 10 and then removes the body at once, because an enemy that is dead
    // but still in the scene counts as present. The reference is tested first in case the death
    // has already removed the object.
    void KillAll() {
        for (const char* name : {"Enemy 1", "Enemy 2"}) {
            const Ref<Object> enemy = Find::ByName(name);
            enemy->Get<Stats>()->Damage(100, {}, {});
            if (enemy) DestroyNow(enemy);
        }
    }

    /// As if the walk had begun where the player stands.
    void EnterMovementStage() {
        tutorial->stage = Stage::Movement;
        tutorial->originalpos = player->transform().position();
        // With the timer already at the goal delay, the walk is measured from the next frame on
        // instead of after a wait.
        tutorial->fTimer = kStageGoalDelay;
        Find::ByName("Move", Search::All)->SetActive(true);
    }

    /// Puts a gun of so many rounds a clip in the player's hand.
    void Hold(int bulletsPerClip) {
        const Ref<Weapon> gun =
            Build(fmt::format(
                      R"({{"name": "Gun", "active": false, "components": {{"Weapon": {{"bulletsPerClip": {}}}}}}})",
                      bulletsPerClip))
                ->Get<Weapon>();
        // This field is all that the tutorial looks at to see whether a gun was taken, so no
        // pickup has to be played.
        player->WeaponBehaviorComponent = gun;
    }

    Ref<TutorialManager> tutorial;
    Ref<FPSPlayer> player;
};

TEST_F(TutorialRulesTest, ItBeginsWithTheLookPromptAndShowsWhatItWasGiven) {
    StartTutorial();
    EXPECT_TRUE(Shown("Look"));
    EXPECT_TRUE(Shown("Sign"));
    EXPECT_FALSE(Shown("Move"));
    EXPECT_EQ(tutorial->stage, Stage::Look);
    // The yard builds the crosshairs and the fire panel active, so these two checks show that the
    // manager has hidden them.
    EXPECT_FALSE(Shown("Crosshairs"));
    EXPECT_FALSE(Shown("Fire panel"));
}

TEST_F(TutorialRulesTest, ATurnOrATiltOfTheViewCountsOnlyAgainstTheViewAtTwoSeconds) {
    struct Case {
        const char* what;
        float turnAt;
        Vec3 turn;
        bool looked;
    };
    // The first turn is already part of the view saved at two seconds, so nothing differs at
    // three. The same 11 degrees at 2.5 seconds are a difference. For a tilt the limit lies
    // between 1 and 2 degrees.
    for (const Case& test :
         {Case{"a turn before two seconds", 1.5f, {0, 11, 0}, false},
          Case{"a turn after two seconds", 2.5f, {0, 11, 0}, true},
          Case{"a tilt after two seconds", 2.5f, {2, 0, 0}, true}, Case{"a small tilt", 2.5f, {1, 0, 0}, false}}) {
        SCOPED_TRACE(test.what);
        StartOver();
        StartTutorial();
        StepSeconds(test.turnAt);
        // The body turns and the head tilts down as the look takes them; a tilt up would read nearly 360 degrees.
        for (const Ref<SmoothMouseLook>& look : Find::AllByType<SmoothMouseLook>()) {
            // A turn about the upright axis is the sideways look, rotationX. The tilt is
            // subtracted because rotationY grows upward, while a positive pitch tips the head
            // down.
            look->rotationX += test.turn.y;
            look->rotationY -= test.turn.x;
        }
        // Brings each case to 2.9 seconds, as 1.5 + 1.4 or 2.5 + 0.4, so that the 0.2 below
        // crosses the third second.
        StepSeconds(2.9f - test.turnAt);
        const Ref<TextOrImageFader> look = Find::ByName("Look")->Get<TextOrImageFader>();
        EXPECT_FALSE(look->bFadingOut) << "tested before three seconds";
        StepSeconds(0.2f);
        EXPECT_EQ(look->bFadingOut, test.looked);
    }
}

TEST_F(TutorialRulesTest, ALookIsMeasuredFromTheViewAtTwoSecondsByPlainDifferences) {
    StartTutorial();
    StepSeconds(2.5f);
    ASSERT_TRUE(tutorial->bSavedRotation);
    const Ref<TextOrImageFader> look = Find::ByName("Look")->Get<TextOrImageFader>();
    StepSeconds(1);
    EXPECT_FALSE(look->bFadingOut) << "the player has not turned since";

    // Across north the angles read 355 and 0 or so: a plain difference, which counts as a look.
    tutorial->originalrot.y = player->transform().euler().y + 355;
    Step();
    EXPECT_TRUE(look->bFadingOut);
    // The look prompt fades out before the stage moves on, hence the wait. The timer back at 0
    // gives the walk a delay of its own.
    ASSERT_TRUE(StepUntil([&] { return tutorial->stage == Stage::Movement; }, 1));
    EXPECT_FALSE(Shown("Look"));
    EXPECT_TRUE(Shown("Move"));
    EXPECT_EQ(tutorial->fTimer, 0);
}

TEST_F(TutorialRulesTest, AWalkOfThreeUnitsIsTooShortAndOneOfThreeAndAFifthEnough) {
    StartTutorial();
    // Stays short of three seconds, so that the look stage has not yet judged anything when the
    // walk is set up by hand.
    StepSeconds(2.5f);
    EnterMovementStage();
    const Vec3 start = player->transform().position();
    player->Get<Rigidbody>()->MoveTo(start + Vec3(3, 0, 0));
    StepSeconds(0.5f);
    EXPECT_FALSE(tutorial->bFlag1);
    EXPECT_EQ(tutorial->stage, Stage::Movement);

    // Both moves are measured from the same start, so this is a walk of 3.2 in all and not a
    // further 3.2.
    player->Get<Rigidbody>()->MoveTo(start + Vec3(3.2f, 0, 0));
    // It goes on while the prompt still fades.
    ASSERT_TRUE(StepUntil([&] { return tutorial->stage == Stage::Pickup; }, 1));
    EXPECT_TRUE(Shown("Move"));
    EXPECT_TRUE(Shown("Grab"));
    EXPECT_FALSE(tutorial->bFlag1);
}

TEST_F(TutorialRulesTest, EnemiesKilledBeforeTheirStageFinishTheTutorialAndShowTheEnd) {
    StartTutorial();
    KillAll();
    // The deaths come in the first moments, but the look stage takes no notice of them before
    // three seconds have passed.
    StepSeconds(3.1f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_TRUE(Shown("End"));
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);
    EXPECT_FALSE(tutorial->enter);
}

TEST_F(TutorialRulesTest, TakingAGunOfMoreThanOneRoundShowsTheCrosshairsAndTheFirePanelWithARedButton) {
    StartTutorial();
    tutorial->stage = Stage::Pickup;
    tutorial->fTimer = kStageGoalDelay;
    Find::ByName("Grab", Search::All)->SetActive(true);
    // A clip of a single round does not pass for a gun, so nothing may change in this frame
    // although the timer is ready.
    Hold(1);
    Step();
    EXPECT_EQ(tutorial->stage, Stage::Pickup);
    EXPECT_FALSE(Shown("Fire panel"));

    Hold(30);
    Step();
    EXPECT_EQ(tutorial->stage, Stage::Shoot);
    EXPECT_FALSE(Shown("Grab"));
    EXPECT_TRUE(Shown("Shoot"));
    EXPECT_TRUE(Shown("Crosshairs"));
    EXPECT_TRUE(Shown("Fire panel"));
    EXPECT_EQ(Find::ByName("Fire button")->Get<Image>()->color, kRed);
}

TEST_F(TutorialRulesTest, EnemiesKilledInTheWalkOrThePickupEndItAtOnceEvenAsTheGunIsTaken) {
    struct Case {
        const char* what;
        Stage stage;
        bool takesTheGun;
    };
    for (const Case& test : {Case{"walking", Stage::Movement, false}, Case{"at the gun", Stage::Pickup, false},
                             Case{"taking the gun", Stage::Pickup, true}}) {
        SCOPED_TRACE(test.what);
        StartOver();
        StartTutorial();
        // The stage is written by hand, so the start of the walk and the timer must be given too.
        // The player stands where the walk begins, so the walk itself cannot end the stage.
        tutorial->stage = test.stage;
        tutorial->originalpos = player->transform().position();
        tutorial->fTimer = kStageGoalDelay;
        // Here both goals are met in one frame. Finished has to win, or the player would be told
        // to shoot enemies that are gone.
        if (test.takesTheGun) Hold(30);
        KillAll();
        Step();
        EXPECT_EQ(tutorial->stage, Stage::Finished);
        EXPECT_TRUE(Shown("End"));
    }
}

TEST_F(TutorialRulesTest, AnEnemyDownButNotYetRemovedStillCounts) {
    StartTutorial();
    // The bodies are left in place, unlike in KillAll, so at three seconds the stage still finds
    // its enemies.
    for (const char* name : {"Enemy 1", "Enemy 2"}) Find::ByName(name)->Get<Stats>()->Damage(100, {}, {});
    StepSeconds(3.1f);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    EXPECT_FALSE(tutorial->EnemiesDied());
}

TEST_F(TutorialRulesTest, WithNoEnemiesItFinishesAsSoonAsTheLookStageFirstRuns) {
    StartTutorial(false);
    // An empty list counts as all enemies dead, yet at 2.9 seconds it has not been looked at.
    StepSeconds(2.9f);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    StepSeconds(0.2f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);
}

TEST_F(TutorialRulesTest, AForcedEndHidesEveryPromptAndMarksTheTutorialAsLeft) {
    StartTutorial();
    // Shown out of its turn, so that the forced end has to hide more than the prompt of the
    // current stage.
    Find::ByName("Grab", Search::All)->SetActive(true);
    tutorial->ForceEndTutorial();
    for (const char* prompt : {"Look", "Move", "Grab", "Shoot"}) EXPECT_FALSE(Shown(prompt)) << prompt;
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    // Leaving and finishing have separate keys: this run sets the first, while the second still
    // reads 0.
    EXPECT_EQ(Store::GetInt("ReplayingTutorial"), 1);
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 0);
}

TEST_F(TutorialRulesTest, SwitchedOffItShowsWhatItWasGivenAgainAndCountsAsLeft) {
    StartTutorial();
    // The manager showed the sign at its start. Hidden here by hand, it can be seen to come back
    // when the manager is switched off.
    Find::ByName("Sign")->SetActive(false);
    tutorial->SetEnabled(false);
    EXPECT_TRUE(Shown("Sign"));
    EXPECT_EQ(Store::GetInt("ReplayingTutorial"), 1);
}

TEST_F(TutorialRulesTest, TheArrowPointsAtEachTargetInTurnAndGoesAfterTheLast) {
    const Ref<TutorialArrow> arrow = Build(R"([
        {"name": "Arrow", "components": {"TutorialArrow": {"ObjectsToPointAt": ["/Left", "/Ahead"]}}},
        {"name": "Left", "position": [-10, 0, 0]}, {"name": "Ahead", "position": [0, 0, 10]}])")
                                         ->Get<TutorialArrow>();
    Step();
    // The arrow stands at the origin and Left at -10 on x, so the direction has the length 1 and
    // points down that axis.
    EXPECT_THAT(arrow->transform().forward(), IsNear(Vec3(-1, 0, 0), 1e-4f));
    DestroyNow(Find::ByName("Left"));
    Step(2);
    EXPECT_EQ(arrow->CurObj, 1);
    EXPECT_THAT(arrow->transform().forward(), IsNear(Vec3(0, 0, 1), 1e-4f));
    DestroyNow(Find::ByName("Ahead"));
    Step(2);
    // With no target left the arrow switches its own object off; it is not destroyed, so the
    // reference still holds.
    EXPECT_FALSE(arrow->object().active());
}

}  // namespace
}  // namespace tessera
