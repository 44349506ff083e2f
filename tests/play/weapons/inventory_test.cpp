/*
 * Follows what a player carries: the starting weapons, switching by key, pad and call, throwing
 * weapons away, and being given ammunition or rockets. Most tests share a fixture that banks some
 * ammunition, enters the level and waits until the first switch is over. Time matters throughout,
 * since a switch lowers the old weapon first and refuses keys meanwhile; the helpers wait it out,
 * while tests of the switch itself step through it. Other fixtures cover a backup weapon, the
 * opening of a level and the tutorial, and the last two tests start small scenes of their own.
 */
#include "engine/animation/clip_player.h"
#include "engine/base/lists.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/levels/balance/balance_central.h"
#include "game/player/inventory/earn_ammo_script.h"
#include "game/player/inventory/earn_rocket_script.h"
#include "game/player/rockets/rocket_launcher.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using enum WeaponID;

class InventoryTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        // Any amount above zero would do. It is banked before the level is entered, because
        // entering is what takes some of it away.
        for (const char* key : {"AK47", "WandLife", "Sword", "Saber"}) Store::SetInt(key, 7);
        Enter();
        WaitOutSwitch();
    }

    void WaitOutSwitch() { StepSeconds(1.2f); }
    // Hides the range's own Take() within this fixture. It selects by call and then waits, so a
    // key pressed afterwards is not refused.
    void Take(WeaponID id) {
        inventory().SelectWeapon(id);
        WaitOutSwitch();
    }

    /// Of the only copy that is active.
    WeaponID InHand() {
        const std::vector<Ref<Weapon>> active = inventory().object().GetAllBelow<Weapon>();
        // Two active copies at once, or none, fail the test here, whichever weapon was expected.
        EXPECT_EQ(Size(active), 1);
        return At(active, 0)->id;
    }

    /// The impulse along the player's facing with which the weapon was thrown, from the first physics step of its
    /// flight.
    float Thrown(const std::function<void()>& drop) {
        // Weapons thrown earlier still lie about under the same name, so the new one is whichever
        // was not there before.
        const std::vector<Ref<Object>> before = Find::AllByName(kDropped);
        drop();
        Step(2);
        for (const Ref<Object>& dropped : Find::AllByName(kDropped)) {
            if (Contains(before, dropped)) continue;
            const Rigidbody& body = *dropped->Get<Rigidbody>();
            // Speed along the facing times mass: 4 m/s at a mass of 2 gives 8. Sideways and
            // falling motion drop out of the product as long as the facing is level.
            return Dot(body.velocity(), player().transform().forward()) * body.mass;
        }
        ADD_FAILURE() << "nothing was thrown";
        return 0;
    }

    static constexpr std::string_view kDropped = "Dropped weapon(Clone)";
};

TEST_F(InventoryTest, ANewPlayerCarriesTheStartingWeaponsAndLosesSomeBankedAmmunition) {
    std::vector<WeaponID> carried;
    for (const Ref<Weapon>& copy : inventory().weapons) carried.push_back(copy->id);
    EXPECT_THAT(carried, testing::ElementsAre(Unarmed, TommyGun, SwatRifle, Crossbow, Glock, LaserCannon, ArmySniper));
    // One less than the list above, as the empty hand holds a place but is not counted.
    EXPECT_EQ(inventory().totalWeapons, 6);
    EXPECT_EQ(inventory().maxWeapons, 16);
    for (const auto& [key, left] : {std::pair{"AK47", 0}, {"WandLife", 0}, {"Sword", 7}, {"Saber", 7}}) {
        EXPECT_EQ(Store::GetInt(key), left) << key;
    }
}

TEST_F(InventoryTest, KeysAndPadChooseAWeaponButNotDuringASwitch) {
    Take(Unarmed);
    Press("4");
    EXPECT_EQ(InHand(), Unarmed) << "it is lowered first";
    // Were it accepted, the rifle in place 2 would come up instead of the Glock in place 4.
    Press("2");
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Glock);

    Press("4");
    EXPECT_FALSE(inventory().switching) << "that one is in hand";
    Press("9");
    EXPECT_FALSE(inventory().switching) << "there is no ninth";
    // The empty hand is place 0, so one step to the left wraps round to the last place, 6.
    Press("H");
    WaitOutSwitch();
    PressPad("dpleft");
    WaitOutSwitch();
    EXPECT_EQ(InHand(), ArmySniper);

    // A switch holds the keys for 0.87 s, counted from the frame before its key: the "2" falls 0.83 s after the "1" and
    // is refused, the "3" comes 0.88 s after it and is taken.
    Press("1");
    Step(48);
    Press("2");
    Step();
    Press("3");
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Crossbow);
}

TEST_F(InventoryTest, DroppedWeaponsLeaveTheCycleAndTheLastLeavesTheHandEmpty) {
    Take(SwatRifle);
    Press("G");
    EXPECT_EQ(inventory().totalWeapons, 5);
    WaitOutSwitch();
    EXPECT_EQ(InHand(), SwatRifle) << "while others are carried, the next one is for the player to choose";
    Press("G");
    StepSeconds(0.2f);
    // The second press came with the same rifle still in hand.
    EXPECT_EQ(Size(Find::AllByName("Dropped weapon(Clone)")), 1) << "a weapon let go is not thrown twice";
    Take(TommyGun);
    PressPad("dpright");
    WaitOutSwitch();
    // The rifle lay between these two in the cycle, at place 2 between 1 and 3, and is now passed
    // over.
    EXPECT_EQ(InHand(), Crossbow);

    // The crossbow goes last because it is in hand; with the rifle already gone, these five are
    // all that was carried.
    for (const WeaponID id : {TommyGun, Glock, LaserCannon, ArmySniper, Crossbow}) inventory().DropWeapon(id);
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Unarmed);
}

TEST_F(InventoryTest, AWeaponIsThrownHardestWalkingForwardAndSoftestBackwardOrAfterADeath) {
    for (const auto& [id, walk, impulse] :
         {std::tuple{SwatRifle, "W", 8.0f}, {TommyGun, "", 4.0f}, {Glock, "S", 2.0f}}) {
        Take(id);
        const std::string key = walk;
        EXPECT_NEAR(Thrown([&] {
                        if (!key.empty()) KeyDown(key);
                        // The key is held for a while before the throw so that the player is
                        // really walking, and released afterwards so that the next throw starts
                        // without it.
                        StepSeconds(0.3f);
                        Press("G");
                        if (!key.empty()) KeyUp(key);
                    }),
                    impulse, 0.05f)
            << "walking " << (key.empty() ? "not at all" : key);
    }

    // A continue heals the player, and the hands still throw as they did once the player was dead.
    player().hitPoints = 0;
    // A step at zero health lets the death be noticed before the health is restored.
    Step();
    player().hitPoints = 100;
    StepSeconds(1);
    // Half of what the living player managed: 4 instead of 8 with forward input, 2 instead of 4
    // without. Both weapons are still carried, as the loop above threw three others.
    for (const auto& [id, forward, impulse] : {std::tuple{Crossbow, 1.0f, 4.0f}, {LaserCannon, 0.0f, 2.0f}}) {
        EXPECT_NEAR(Thrown([&] {
                        // Clear of the last one thrown.
                        StepSeconds(0.5f);
                        walker().inputY = forward;
                        inventory().DropWeapon(id);
                    }),
                    impulse, 0.05f)
            << "after death, with a forward input of " << forward;
    }
}

TEST_F(InventoryTest, ARefillSetsTheReserveOfTheWeaponInHandAndCountsAsARewardedAction) {
    const int rewarded = The<UIManager>()->AdsCount();
    Take(SwatRifle);
    for (const auto& [clip, reserve] : {std::pair{30, 30}, {1, 4}, {0, 1}}) {
        weapon().bulletsPerClip = clip;
        // Far above any of the expected results, which shows that the refill replaces the reserve
        // and does not add to it: with a clip of 30, 200 becomes 30 and not 230.
        weapon().ammo = 200;
        The<EarnAmmoScript>()->RewardAmmo();
        EXPECT_EQ(weapon().ammo, reserve) << "with a clip of " << clip;
    }
    // One for each of the three refills.
    EXPECT_EQ(The<UIManager>()->AdsCount(), rewarded + 3);
}

using BalancedRefillTest = RangeTest;

TEST_F(BalancedRefillTest, AMissionsClipShareAddsToTheRefillAndElsewhereItIsOneClip) {
    for (const auto& [scene, reserve] : {std::pair{"Level1", 45}, {"Level1Linear", 30}}) {
        Enter(scene);
        // Works as a percentage of the clip: in the mission, 30 plus half of 30 makes 45. The
        // other scene ignores it and gives 30.
        The<BalanceCentral>()->levels[0].numberOfClips = 50;
        weapon().bulletsPerClip = 30;
        The<EarnAmmoScript>()->RewardAmmo();
        EXPECT_EQ(weapon().ammo, reserve) << scene;
    }
}

TEST_F(InventoryTest, AnEmptyWeaponGetsFreeAmmunitionWithANoteThatGoesAway) {
    Take(Glock);
    weapon().bulletsLeft = 1;
    weapon().ammo = 0;
    Fire();
    EXPECT_TRUE(StepUntil([&] { return Shows("You got free ammo"); }, 2));
    EXPECT_TRUE(StepUntil([&] { return !Shows("You got free ammo"); }));
    // The sum is checked because a reload may have moved rounds from the reserve into the weapon
    // by now; moving them does not change it.
    EXPECT_EQ(weapon().bulletsLeft + weapon().ammo, weapon().bulletsPerClip);
}

/// A player who also owns a machete, of a kind that does not count against the weapon limit.
class BackupWeaponTest : public InventoryTest {
protected:
    // Replaces the parent's SetUp() without calling it, so no ammunition is banked here.
    void SetUp() override {
        driver();
        Data::WeaponUnlocked(Machete, true);
        Enter();
        WaitOutSwitch();
        inventory()[Machete]->addsToTotalWeaps = false;
        // The machete was counted when the level was entered, so the total has to be taken again
        // after the flag changes.
        inventory().UpdateTotalWeapons();
    }
};

TEST_F(BackupWeaponTest, TheLastCountedWeaponDroppedGivesWayToTheMacheteUnlessThePlayerIsDead) {
    Take(ArmySniper);
    for (const WeaponID id : {TommyGun, SwatRifle, Crossbow, Glock, LaserCannon}) inventory().DropWeapon(id);
    WaitOutSwitch();
    ASSERT_EQ(InHand(), ArmySniper);
    // Nothing that counts is left after this, though the machete is still carried.
    inventory().DropWeapon(ArmySniper);
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Machete);

    // The rifle is a counted weapon once more, which sets up the same last drop for a dead player.
    // The machete is at hand this time too, but must not come up.
    Take(inventory().SpawnWeapon(AK47)->id);
    player().hitPoints = 0;
    Step();
    inventory().DropWeapon(AK47);
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Unarmed);
}

/// The first moments of a level, before the player's hands are up.
class OpeningTest : public RangeTest {
protected:
    // Start() and not Enter(), so that the test begins before the hands are up.
    void SetUp() override { Start("Range"); }
    bool CameraSwings() { return Camera::Main()->Get<ClipPlayer>()->IsPlaying("CameraSwitch"); }
};

TEST_F(OpeningTest, AsALevelOpensKeysDoNothingAndASwitchIsInstantAndStill) {
    Press("2");
    EXPECT_EQ(weapon().id, Unarmed);
    inventory().SelectWeapon(Glock);
    // No step lies between the call and this check. After the two seconds below, the same call
    // takes the usual way: the old weapon stays until it is lowered, and the new one is there 0.25
    // s later.
    EXPECT_EQ(weapon().id, Glock) << "at once";
    EXPECT_FALSE(CameraSwings());

    StepSeconds(2);
    inventory().SelectWeapon(TommyGun);
    EXPECT_TRUE(CameraSwings());
    EXPECT_EQ(weapon().id, Glock) << "it is lowered first";
    StepSeconds(0.25f);
    EXPECT_EQ(weapon().id, TommyGun);
}

class TutorialInventoryTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        Store::SetInt("AK47", 7);
        Enter("Tutorial");
    }
};

TEST_F(TutorialInventoryTest, TheTutorialStartsWithTheEmptyHandAloneAndKeepsBankedAmmunition) {
    ASSERT_EQ(inventory().Count(), 1);
    EXPECT_EQ(inventory()[0]->id, Unarmed);
    inventory().SwitchToNext();
    EXPECT_FALSE(inventory().switching) << "there is nothing to cycle to";
    // The same entry drops to 0 on entering the ordinary range.
    EXPECT_EQ(Store::GetInt("AK47"), 7);
}

TEST_F(InventoryTest, ASecondFreeAmmunitionNoteLeavesTheFirstOnesTimeAsItWas) {
    EarnAmmoScript& note = *The<EarnAmmoScript>();
    const float shown = note.secondsToDisappearIndicator;
    note.ShowTemporalIndicator();
    StepSeconds(shown / 2);
    note.ShowTemporalIndicator();
    // If a note lasts 4 s, the second is asked for at 2 s and the checks fall at 3.9 s and 4.1 s.
    // Had the second begun a new count, the text would have stayed until 6 s.
    StepSeconds(shown / 2 - 0.1f);
    EXPECT_TRUE(Shows("You got free ammo"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shows("You got free ammo"));
}

TEST_F(GameTest, FreeRocketsRearmTheLauncherAndSaySoForAMoment) {
    // A single object carries all the parts, and each "." points back to it, so the message
    // appears in its own text.
    WriteResource("scenes/dev/Rockets.json", R"({"objects": [{"name": "Launcher", "components": {
        "RocketLauncher": {"rocketAmmo": 0, "canFire": false}, "GetRocket": {"WeaponGunz": "."},
        "Widget": {}, "Text": {},
        "EarnRocketScript": {"rocketBtn": ".", "freeRocketTxt": ".", "freeRocketMsg": "Free!"}}}]})");
    Start("Rockets");
    const Ref<Object> launcher = ObjectNamed("Launcher");
    launcher->Get<EarnRocketScript>()->RewardFreeRocket();
    EXPECT_EQ(launcher->Get<RocketLauncher>()->rocketAmmo, 10);
    EXPECT_TRUE(launcher->Get<RocketLauncher>()->canFire);
    // The two checks, at 1.9 s and 2.1 s, enclose the moment when the message gives way to the
    // usual label.
    StepSeconds(1.9f);
    EXPECT_EQ(launcher->Get<Text>()->text, "Free!");
    StepSeconds(0.2f);
    EXPECT_EQ(launcher->Get<Text>()->text, "ROCKETS");

    // The button's refill is a rewarded action.
    const int rewarded = The<UIManager>()->AdsCount();
    // Starting from 3 shows that the refill sets the count to 10; adding would give 13.
    launcher->Get<RocketLauncher>()->rocketAmmo = 3;
    launcher->Get<EarnRocketScript>()->RewardRocket();
    EXPECT_EQ(launcher->Get<RocketLauncher>()->rocketAmmo, 10);
    EXPECT_EQ(The<UIManager>()->AdsCount(), rewarded + 1);
}

TEST_F(GameTest, ARelayedClickShowsTheCrateAgainAndHidesTheCrouchButton) {
    Start("Gadgets");
    const Ref<Object> crate = ObjectNamed("Blinker");
    // The crate has to hide itself first, or its showing after the click would prove nothing. The
    // crouch button is switched on for the same reason.
    ASSERT_TRUE(StepUntil([&] { return !crate->active(); }));
    The<UIManager>()->crouchButton->SetActive(true);
    Click("Again");
    EXPECT_TRUE(crate->active());
    EXPECT_FALSE(The<UIManager>()->crouchButton->active());
}

}  // namespace
}  // namespace tessera
