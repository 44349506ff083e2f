/*
 * Opens the tutorial from the menu and follows each way out of it: finishing, skipping and the
 * back key. The ways out differ in the scene that comes next and in two stored flags:
 * FinishedTutorial is set only when the soldiers have been dealt with, while ReplayingTutorial is
 * also set by leaving early. Other tests cover the prompts for mouse and touch, the soldiers'
 * patience and the paths to the gun and the soldiers.
 */
#include "engine/navigation/navigation.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/locator.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/stats.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// A new player who opens the tutorial from the menu's button.
class TutorialTest : public CampaignPilot {
protected:
    // Needs the menu to be up or on its way, so it also serves for a second visit after Escape has
    // led back there.
    void OpenTutorial() {
        ASSERT_TRUE(StepUntil([&] { return Shows("Tutorial"); }, 5)) << "the menu did not come up";
        Step();
        Click("Tutorial");
        ASSERT_TRUE(LoadedInto("Tutorial"));
    }

    /// Skips by the HUD button's key, and plays until the next scene has come from behind the loading screen.
    std::string SkipTutorial() {
        Press("Return");
        // The scene has to change before the loading screen is waited for, since !Loading() may
        // already hold before the load begins. These are EXPECT checks because ASSERT cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return Scene() != "Tutorial"; }, 5));
        EXPECT_TRUE(StepUntil([&] { return !Loading(); }, 5));
        return Scene();
    }
};

TEST_F(TutorialTest, ANewPlayerLooksWalksTakesTheGunShootsAndGoesOnToTheLevelSelect) {
    OpenTutorial();
    ASSERT_TRUE(Shows("Move the mouse to look around"));
    ASSERT_TRUE(FinishTutorial()) << "stuck in the tutorial";
    EXPECT_EQ(Scene(), "LevelSelect");
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);
    EXPECT_EQ(Store::GetInt("ReplayingTutorial"), 1);
    // The level's HUD is whole again for the missions.
    const Ref<UIGamePlay> hud = Locator::Get<UIGamePlay>();
    EXPECT_TRUE(hud->firePanel()->active());
    EXPECT_TRUE(hud->pauseButtonGameObject()->active());
}

TEST_F(TutorialTest, SoldiersKilledBeforeTheGunIsTakenEndItAtOnceWithNoWayToSkipTheBanner) {
    OpenTutorial();
    for (const char* name : {"Soldier 1", "Soldier 2", "Soldier 3"}) {
        // The damage goes straight to Stats, so the soldiers fall without a gun ever being picked
        // up.
        ObjectNamed(name)->Get<Stats>()->Damage(1000, kForward, ObjectNamed(name)->transform().position());
    }
    ASSERT_TRUE(StepUntil([&] { return Shown("End banner"); }, 10)) << "the fallen were never cleared away";
    StepSeconds(1);
    EXPECT_TRUE(Shows("TRAINING COMPLETE"));
    EXPECT_FALSE(Shows("Skip"));
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 1);
    // Nothing is pressed or clicked here: the level moves on by itself after the banner.
    EXPECT_TRUE(LoadedInto("LevelSelect"));
}

TEST_F(TutorialTest, TheSoldiersStandAtEaseWhileTheGunIsFetchedAndTurnOnWhoeverHitsThem) {
    OpenTutorial();
    const auto atEase = [&](std::string_view name) {
        return ObjectNamed(name)->Get<Enemy>()->state() == Enemy::State::Idle;
    };
    StepSeconds(2.5f);
    // Turns the view 40 degrees from the z axis at eye height: the target lies about 6.4 along x
    // and 7.7 along z, with no change in y. This look is what brings up the prompt to move.
    LookAt(eye().position() + Vec3(std::sin(Radians(40.0f)), 0, std::cos(Radians(40.0f))) * 10.0f);
    ASSERT_TRUE(StepUntil([&] { return Shown("Move prompt"); }, 8));
    // A new player reads each prompt and takes his time at the table, unarmed.
    ASSERT_TRUE(WalkTo({0.5f, 0, 6.5f}, 0.8f, 20));
    StepSeconds(20);
    for (const char* name : {"Soldier 1", "Soldier 2", "Soldier 3"}) EXPECT_TRUE(atEase(name)) << name;
    // One point of damage is enough. The check asks only that the soldier leaves Idle, whatever
    // state he goes to.
    ObjectNamed("Soldier 2")->Get<Stats>()->Damage(1, kForward, position());
    EXPECT_TRUE(StepUntil([&] { return !atEase("Soldier 2"); }, 3)) << "a hit did not wake him";
}

TEST_F(TutorialTest, TheGunAndEverySoldierCanBeWalkedToFromTheStart) {
    OpenTutorial();
    const Vec3 start = feet();
    for (const char* name : {"Gun", "Soldier 1", "Soldier 2", "Soldier 3"}) {
        const Vec3 there = ObjectNamed(name)->transform().position();
        const NavigationPath path = Navigation::FindPath(start, there);
        // Only a complete path counts, because a partial one could end close enough to pass the
        // distance check below without arriving.
        ASSERT_EQ(path.status, PathStatus::Complete) << name;
        // The gun lies on its table, whose box reaches out to the path's end.
        EXPECT_LT(Length(Flat(path.corners.back() - there)), 1.6f) << name;
    }
}

TEST_F(TutorialTest, AFirstSkipLeadsToTheLevelSelectAndASecondUnfinishedOneToTheMenu) {
    OpenTutorial();
    // The skip button is not expected at once, so it gets up to two seconds to appear.
    ASSERT_TRUE(StepUntil([&] { return Shows("Skip"); }, 2));
    EXPECT_EQ(SkipTutorial(), "LevelSelect");
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 0);
    EXPECT_EQ(Store::GetInt("ReplayingTutorial"), 1);

    Press("Escape");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 5));
    // The first skip left ReplayingTutorial at 1 and FinishedTutorial at 0. From that state the
    // same key leads to the menu instead of the level select.
    OpenTutorial();
    EXPECT_EQ(SkipTutorial(), "Menu");
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 0);
}

TEST_F(TutorialTest, TheBackKeyLeavesForTheMenu) {
    OpenTutorial();
    Press("Escape");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 5));
    EXPECT_EQ(Store::GetInt("ReplayingTutorial"), 1);
    EXPECT_EQ(Store::GetInt("FinishedTutorial"), 0);
}

TEST_F(TutorialTest, ATouchPlayerIsToldToDragToLookAndThenToPushTheRedStick) {
    OpenTutorial();
    ASSERT_TRUE(Shows("Press F1 for controls"));
    // The first touch changes the prompts from mouse and keys to fingers, so the hints seen before
    // it must be gone.
    TapAt({900, 300});
    ASSERT_TRUE(Shows("Drag on the right to look"));
    EXPECT_FALSE(Shows("Move the mouse to look around"));
    EXPECT_FALSE(Shows("Press F1 for controls")) << "a key's name, just above the stick";
    StepSeconds(2.5f);
    // A drag across the right half of the screen turns the view.
    constexpr int kFinger = 1;
    // Twenty moves of 12 along x carry the finger from 800 to 1040, where it is lifted. A step
    // after each move spreads the drag over twenty frames, as a real finger would, instead of one
    // jump.
    driver().MoveFinger(kFinger, PointerPhase::Down, {800, 360});
    for (int step = 1; step <= 20; ++step) {
        driver().MoveFinger(kFinger, PointerPhase::Move, {800.0f + step * 12.0f, 360});
        Step();
    }
    driver().MoveFinger(kFinger, PointerPhase::Up, {1040, 360});
    ASSERT_TRUE(StepUntil([&] { return Shown("Move prompt"); }, 8)) << "the drag did not count as a look";
    Step();
    EXPECT_TRUE(Shows("Push the red stick to walk"));
    EXPECT_FALSE(Shows("Walk with"));
    const Ref<Joystick> stick = Locator::Get<UIGamePlay>()->joystick();
    EXPECT_TRUE(stick->object().activeInScene());
    // The prompt speaks of a red stick, so the stick's image must really have that colour.
    EXPECT_EQ(ObjectNamed("joystick_top_a")->Get<Image>()->color, kRed);
}

}  // namespace
}  // namespace tessera
