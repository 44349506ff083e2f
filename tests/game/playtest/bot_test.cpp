/*
 * Steps a playtest bot frame by frame and checks when it is awake, how it ends a run, and what it
 * picks as a target. The fixture builds the bot before the test body, so a test can switch a run
 * on or set fields before the first frame. Long waits are skipped by writing the bot's play clock
 * directly, and results are read from its fields, the log and Application::Quitting. A run is kept
 * outside the bot: it goes on across scene loads and wakes bots built later.
 */
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/core/data.h"
#include "game/core/layers.h"
#include "game/core/scene_management.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/ai_player.h"
#include "game/playtest/bot/playtest_run.h"
#include "game/ui/level_select/new_level_select_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class BotTest : public SceneTest {
protected:
    // A member initialiser runs after the SceneTest base is built, so the scene is there to take
    // the bot, and before the test body, which can still set things up ahead of the first frame.
    Ref<AIPlayer> bot = Build(R"({"name": "Bot", "components": {"AIPlayer": {}}})")->Get<AIPlayer>();

    Ref<Object> At(std::string_view name, Vec3 position) {
        const Ref<Object> made = Object::Create(std::string(name));
        made->transform().SetPosition(position);
        return made;
    }
    /// A body that sets off triggers, tagged as an enemy.
    Ref<Object> EnemyAt(Vec3 position) {
        const Ref<Object> enemy = Build(R"({"name": "Soldier", "tag": "Enemy", "components": {
            "Rigidbody": {"isKinematic": true}, "BoxCollider": {"size": [0.4, 1.8, 0.4]}}})");
        enemy->transform().SetPosition(position);
        return enemy;
    }
};

TEST_F(BotTest, SwitchedOffItLooksUpNothingAndMakesNothingButStillHearsThatItIsUnderAttack) {
    // Set by hand with no run on, so that the first frame has something to switch off.
    bot->isActive = true;
    Step(30);
    EXPECT_FALSE(bot->isActive) << "its first frame switches it off";
    EXPECT_FALSE(Find::ByName("Grid", Search::All));
    EXPECT_FALSE(bot->agent);
    EXPECT_EQ(bot->time, 0);
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Not(testing::Contains("Player AI init parameters")));

    bot->UnderAttack();
    EXPECT_TRUE(bot->getHit);
    StepSeconds(1.5f);
    // The second hit lands at 1.5 seconds. At 3.0 the first hit's two seconds are over, so getHit
    // can still be true just because the count began again; it ends at 3.5, before the check at
    // 3.6.
    bot->UnderAttack();
    StepSeconds(1.5f);
    EXPECT_TRUE(bot->getHit) << "a second hit starts the two seconds again";
    StepSeconds(0.6f);
    EXPECT_FALSE(bot->getHit);
}

TEST_F(BotTest, APlaytestRunSwitchesEachBotOnOnceTheFrameAfterItsFirstUntilOneIsSwitchedOff) {
    PlaytestRun::SwitchOn();
    Step();
    EXPECT_FALSE(bot->isActive);
    // The first frame left the bot off, as it does without a run, and the run wakes it in the
    // second.
    Step();
    ASSERT_TRUE(bot->isActive);
    EXPECT_TRUE(Find::ByName("Grid")) << "its first active frame takes over and builds the grid";
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("Player AI init parameters"));
    const Ref<AIPlayer> second = Build(R"({"name": "Second", "components": {"AIPlayer": {}}})")->Get<AIPlayer>();
    Step(2);
    EXPECT_TRUE(second->isActive);

    second->isActive = false;
    Step(3);
    EXPECT_FALSE(second->isActive) << "a run switches a bot on once";
    WriteResource("scenes/Level2.json", R"({"objects": [{"name": "Bot", "components": {"AIPlayer": {}}}]})");
    SceneManagement::Load("Level2");
    Step(5);
    ASSERT_EQ(Scenes::Active().name, "Level2");
    EXPECT_FALSE(Find::ByType<AIPlayer>()->isActive) << "switching one bot off ended the run";
}

TEST_F(BotTest, EndsTheRunEightSecondsAfterTwentyMinutesOfPlay) {
    PlaytestRun::SwitchOn();
    Step(2);
    ASSERT_TRUE(bot->isActive);
    bot->timeInSeconds = 1199.9f;
    // Frames last a sixtieth of a second. Five bring the clock to about 1199.98, short of 1200,
    // and two more to about 1200.02, where forceEnd drops to false as the sign that the ending has
    // begun.
    Step(5);
    EXPECT_TRUE(bot->forceEnd);
    Step(2);
    EXPECT_FALSE(bot->forceEnd);
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::Contains("Waiting to send last log to server (including screenshoot)"));
    StepSeconds(7.5f);
    EXPECT_FALSE(Application::Quitting());
    StepSeconds(1);
    EXPECT_TRUE(Application::Quitting());
}

TEST_F(BotTest, FromTheLevelSelectARunStartsTheNextOpenMissionAndEndsWhereNoneIsOpen) {
    WriteResource("scenes/LevelSelect.json", R"({"objects": [
        {"name": "Select", "components": {"NewLevelSelectManager": {
            "levelsInScene": ["/Platform 1", "/Platform 2", "/Platform 3"]}}},
        {"name": "Platform 1", "components": {"LevelSelected": {"level": 1}}},
        {"name": "Platform 2", "components": {"LevelSelected": {"level": 2}}},
        {"name": "Platform 3", "components": {"LevelSelected": {"level": 3}}}]})");
    WriteResource("scenes/Level2.json", R"({"objects": [{"name": "Bot", "components": {"AIPlayer": {}}}]})");
    // The key written is the one for left + 1. After the last mission it is set as open too and
    // the run still ends, so an open key is not enough without a mission to go with it.
    const struct {
        int left;
        bool nextUnlocked;
        bool goesOn;
    } cases[] = {{1, true, true}, {1, false, false}, {NewLevelSelectManager::kLevels, true, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("after mission {}, the next {}", each.left, each.nextUnlocked ? "open" : "locked"));
        // A case that ends leaves the application quitting, which would fail the next case's first
        // check if that state were carried over.
        Restart();
        Store::SetInt(Data::LevelUnlockedKey(each.left + 1), each.nextUnlocked ? 1 : 0);
        Build(R"({"name": "Bot", "components": {"AIPlayer": {}}})");
        Step();
        PlaytestRun::LeaveMission(each.left);
        SceneManagement::Load("LevelSelect");
        // Two seconds for the select to come up, then eight for the last reports.
        StepSeconds(9.5f);
        EXPECT_FALSE(Application::Quitting());
        StepSeconds(1);
        EXPECT_EQ(Application::Quitting(), !each.goesOn);
        if (!each.goesOn) continue;
        ASSERT_EQ(Scenes::Active().name, "Level2");
        EXPECT_TRUE(Find::ByType<AIPlayer>()->isActive) << "the next mission's bot wakes by itself";
    }
}

TEST_F(BotTest, SwitchedOffItStopsWhatItHadUnderWayAndOnAgainItStartsAfresh) {
    PlaytestRun::SwitchOn();
    Step(2);
    ASSERT_TRUE(bot->isActive);
    // Exactly at the limit, so one frame is enough to start the ending.
    bot->timeInSeconds = 1200;
    Step();
    ASSERT_FALSE(bot->forceEnd) << "the end of the run is under way";
    bot->UnderAttack();
    bot->needAmmo = true;

    bot->isActive = false;
    Step();
    EXPECT_FALSE(bot->getHit);
    EXPECT_FALSE(bot->needAmmo);
    // Longer than the ending's eight seconds, so a quit still pending from before the switch would
    // have happened by now.
    StepSeconds(10);
    EXPECT_FALSE(Application::Quitting()) << "the player has the controls back";

    bot->isActive = true;
    Step(2);
    EXPECT_FALSE(bot->forceEnd) << "its time in the level is up, so the end comes again";
    StepSeconds(8.5f);
    EXPECT_TRUE(Application::Quitting());
}

TEST_F(BotTest, ChoosesTheNearestPickupWithinFourUnitsOfHeightAndRemembersItsEnemyUntilReset) {
    Step();
    // Height 4 is already out of reach. At a squared distance of 16 + 4 = 20 this one is nearer
    // than the 24.21 of the next, so picking the next proves the height rule and not the distance.
    const Ref<Object> tooHigh = At("Too high", {0, 4, 2});
    const Ref<Object> reachable = At("Reachable", {0, 3.9f, 3});
    // The empty reference in the middle has to be passed over without ending the search.
    bot->healthPickups = {tooHigh, {}, reachable};
    bot->selectClosestTarget();
    EXPECT_EQ(bot->closestHeathPickup, reachable);
    EXPECT_FLOAT_EQ(bot->distanceToHealthPickup, 3.9f * 3.9f + 9);

    // Both are five units away: the earlier one stays.
    const Ref<Object> first = At("First", {3, 0, 4});
    const Ref<Object> second = At("Second", {4, 0, 3});
    bot->enemies = {first, second};
    bot->selectClosestTarget();
    EXPECT_EQ(bot->closestEnemy, first);
    EXPECT_EQ(bot->target, Ref<Transform>(first->transform()));

    // The new squared distance is 900, but the bot compares with its stored 25, and the second
    // enemy's 25 is not less, so nothing changes.
    first->transform().SetPosition({30, 0, 0});
    bot->selectClosestTarget();
    EXPECT_EQ(bot->closestEnemy, first) << "the remembered distance is still the old one";
    // With the stored distance back at kFar the search is open again, and 25 beats 900.
    bot->distanceToEnemy = AIPlayer::kFar;
    bot->selectClosestTarget();
    EXPECT_EQ(bot->closestEnemy, second);
}

TEST_F(BotTest, TellsBladesFromFirearms) {
    const struct {
        WeaponID id;
        bool melee;
    } cases[] = {{WeaponID::Unarmed, true},   {WeaponID::Machete, true},    {WeaponID::Katana, true},
                 {WeaponID::DualBlade, true}, {WeaponID::GreenSaber, true}, {WeaponID::M1911, false},
                 {WeaponID::Bow, false},      {WeaponID::SwatRifle, false}};
    const Ref<Weapon> weapon = Build(R"({"name": "Gun", "components": {"Weapon": {}}})")->Get<Weapon>();
    for (const auto& each : cases) {
        weapon->id = each.id;
        EXPECT_EQ(AIPlayer::IsMeleeWeapon(*weapon), each.melee) << EnumName(each.id);
    }
}

TEST_F(BotTest, ItsGridCellsHoldWhatEnteredLastUntilAnythingLeaves) {
    Step();
    bot->createColliderGrid();
    ASSERT_EQ(bot->gridObjects.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const Ref<Object>& cell = bot->gridObjects[i];
        EXPECT_EQ(cell->name(), fmt::format("gridOBJ{}", i));
        EXPECT_EQ(cell->layer(), Layer::kIgnoreCasts);
        EXPECT_EQ(cell->parent(), bot->GridPivot);
        EXPECT_THAT(cell->transform().position(), IsNear(Vec3(bot->gridX[i], 0, bot->gridZ[i]), 1e-5f));
    }
    EXPECT_EQ(bot->GridPivot->parent(), Ref<Object>(bot->object()));

    const Ref<Object> ahead = EnemyAt({0, 0, 1});
    Step(3);
    EXPECT_EQ(bot->detectionArray[0], ahead);
    const Ref<Object> other = EnemyAt({0.2f, 0, 1});
    Step(3);
    EXPECT_EQ(bot->detectionArray[0], other) << "the later one replaces it";
    // A cell keeps one slot and no count of who is inside. An exit empties it, so an empty slot
    // does not prove an empty cell.
    other->transform().SetPosition({10, 0, 10});
    Step(3);
    EXPECT_FALSE(bot->detectionArray[0]) << "something left, though the first is still inside";
    EXPECT_FALSE(bot->detectionArray[2]);
}

}  // namespace
}  // namespace tessera
