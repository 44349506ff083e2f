#include "engine/physics/rigidbody.h"
#include "engine/storage/store.h"
#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_hud.h"
#include "game/levels/tutorial/tutorial_manager.h"
#include "game/levels/tutorial/tutorial_parts.h"
#include "game/player/fps_player.h"
#include "game/ui/shell/faders.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using Stage = TutorialManager::TutorialStage;

/// The player on open ground with the tutorial's prompts, two dummies for enemies, and no HUD.
class TutorialRulesTest : public SceneTest {
protected:
    TutorialRulesTest() {
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        Build(R"({"name": "Ground", "components": {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}}})");
        Build(R"({"extends": "player/rig"})");
    }

    /// The manager with its prompts and two dummies for enemies, listed or not. It has its first frame.
    void StartTutorial(bool withEnemies = true) {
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

    bool Shown(std::string_view name) { return Find::ByName(name, Search::All)->activeInScene(); }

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
        tutorial->fTimer = kStageGoalDelay;
        Find::ByName("Move", Search::All)->SetActive(true);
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
    ASSERT_TRUE(StepUntil([&] { return tutorial->stage == Stage::Movement; }, 1));
    EXPECT_FALSE(Shown("Look"));
    EXPECT_TRUE(Shown("Move"));
    EXPECT_EQ(tutorial->fTimer, 0);
}

TEST_F(TutorialRulesTest, AWalkOfThreeUnitsIsTooShortAndOneOfThreeAndAFifthEnough) {
    StartTutorial();
    StepSeconds(2.5f);
    EnterMovementStage();
    const Vec3 start = player->transform().position();
    player->Get<Rigidbody>()->MoveTo(start + Vec3(3, 0, 0));
    StepSeconds(0.5f);
    EXPECT_FALSE(tutorial->bFlag1);
    EXPECT_EQ(tutorial->stage, Stage::Movement);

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
    StepSeconds(3.1f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_TRUE(Shown("End"));
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);
    EXPECT_FALSE(tutorial->enter);
}

TEST_F(TutorialRulesTest, AnEnemyDownButNotYetRemovedStillCounts) {
    StartTutorial();
    for (const char* name : {"Enemy 1", "Enemy 2"}) Find::ByName(name)->Get<Stats>()->Damage(100, {}, {});
    StepSeconds(3.1f);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    EXPECT_FALSE(tutorial->EnemiesDied());
}

TEST_F(TutorialRulesTest, WithNoEnemiesItFinishesAsSoonAsTheLookStageFirstRuns) {
    StartTutorial(false);
    StepSeconds(2.9f);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    StepSeconds(0.2f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);
}

TEST_F(TutorialRulesTest, AForcedEndHidesEveryPromptAndMarksTheTutorialAsLeft) {
    StartTutorial();
    Find::ByName("Grab", Search::All)->SetActive(true);
    tutorial->ForceEndTutorial();
    for (const char* prompt : {"Look", "Move", "Grab", "Shoot"}) EXPECT_FALSE(Shown(prompt)) << prompt;
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_EQ(Store::GetInt("ReplayingTutorial"), 1);
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 0);
}

TEST_F(TutorialRulesTest, SwitchedOffItShowsWhatItWasGivenAgainAndCountsAsLeft) {
    StartTutorial();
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
    EXPECT_THAT(arrow->transform().forward(), IsNear(Vec3(-1, 0, 0), 1e-4f));
    DestroyNow(Find::ByName("Left"));
    Step(2);
    EXPECT_EQ(arrow->CurObj, 1);
    EXPECT_THAT(arrow->transform().forward(), IsNear(Vec3(0, 0, 1), 1e-4f));
    DestroyNow(Find::ByName("Ahead"));
    Step(2);
    EXPECT_FALSE(arrow->object().active());
}

}  // namespace
}  // namespace tessera
