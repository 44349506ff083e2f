/*
 * Tests what the player carries: choosing, switching and dropping weapons, and the refills of
 * ammunition and rockets. A switch takes time and key presses during it are ignored, so the
 * inventory tests wait it out before they look at the weapon in hand. The last two tests load
 * small scenes of their own instead of the range.
 */
#include "engine/widgets/text/text.h"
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
        // The banked counts have to be stored before Enter() loads the scene, because the first
        // test checks which of them are gone afterwards.
        driver();
        for (const char* key : {"AK47", "WandLife", "Sword", "Saber"}) Store::SetInt(key, 7);
        Enter();
        WaitOutSwitch();
    }

    void WaitOutSwitch() { StepSeconds(1.2f); }
    // Hides the Take() of the base class, and returns only when the switch is over, so that
    // InHand() can be asked right away.
    void Take(WeaponID id) {
        inventory().SelectWeapon(id);
        WaitOutSwitch();
    }

    /// Of the only copy that is active.
    WeaponID InHand() {
        const std::vector<Ref<Weapon>> active = inventory().object().GetAllBelow<Weapon>();
        EXPECT_EQ(Size(active), 1);
        return At(active, 0)->id;
    }
};

TEST_F(InventoryTest, ANewPlayerCarriesTheStartingWeaponsAndLosesSomeBankedAmmunition) {
    std::vector<WeaponID> carried;
    for (const Ref<Weapon>& copy : inventory().weapons) carried.push_back(copy->id);
    EXPECT_THAT(carried, testing::ElementsAre(Unarmed, TommyGun, SwatRifle, Crossbow, Glock, LaserCannon, ArmySniper));
    // The list above has seven entries, but Unarmed is not counted as a weapon.
    EXPECT_EQ(inventory().totalWeapons, 6);
    EXPECT_EQ(inventory().maxWeapons, 16);
    for (const auto& [key, left] : {std::pair{"AK47", 0}, {"WandLife", 0}, {"Sword", 7}, {"Saber", 7}}) {
        EXPECT_EQ(Store::GetInt(key), left) << key;
    }
}

TEST_F(InventoryTest, KeysAndPadChooseAWeaponButNotDuringASwitch) {
    Take(Unarmed);
    // Keys are positions in the carried list with Unarmed at 0, so "4" means Glock. The "2"
    // pressed while the switch is still running would mean SwatRifle, and must have no effect.
    Press("4");
    EXPECT_EQ(InHand(), Unarmed) << "it is lowered first";
    Press("2");
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Glock);

    Press("9");
    EXPECT_FALSE(inventory().switching) << "there is no ninth";
    Press("H");
    WaitOutSwitch();
    PressPad("dpleft");
    WaitOutSwitch();
    // The last entry of the list: stepping back from its front comes round to the end.
    EXPECT_EQ(InHand(), ArmySniper);
}

TEST_F(InventoryTest, DroppedWeaponsLeaveTheCycleAndTheLastLeavesTheHandEmpty) {
    Take(SwatRifle);
    Press("G");
    EXPECT_EQ(inventory().totalWeapons, 5);
    WaitOutSwitch();
    EXPECT_EQ(InHand(), SwatRifle) << "while others are carried, the next one is for the player to choose";
    // SwatRifle is still shown in the hand although it has been dropped, so this second press must
    // not make another dropped copy.
    Press("G");
    StepSeconds(0.2f);
    EXPECT_EQ(Size(Find::AllByName("Dropped weapon(Clone)")), 1) << "a weapon let go is not thrown twice";
    Take(TommyGun);
    // The next weapon after TommyGun would have been SwatRifle, so landing on Crossbow shows that
    // the dropped one is passed over.
    PressPad("dpright");
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Crossbow);

    for (const WeaponID id : {TommyGun, Glock, LaserCannon, ArmySniper, Crossbow}) inventory().DropWeapon(id);
    WaitOutSwitch();
    EXPECT_EQ(InHand(), Unarmed);
}

TEST_F(InventoryTest, ARefillSetsTheReserveOfTheWeaponInHand) {
    Take(SwatRifle);
    // The old reserve of 200 is replaced, not added to. A clip of 30 gives 30, a single-round clip
    // gives 4, and a clip of 0 still gives 1.
    for (const auto& [clip, reserve] : {std::pair{30, 30}, {1, 4}, {0, 1}}) {
        weapon().bulletsPerClip = clip;
        weapon().ammo = 200;
        The<EarnAmmoScript>()->RewardAmmo();
        EXPECT_EQ(weapon().ammo, reserve) << "with a clip of " << clip;
    }
}

TEST_F(InventoryTest, AnEmptyWeaponGetsFreeAmmunitionWithANoteThatGoesAway) {
    Take(Glock);
    weapon().bulletsLeft = 1;
    weapon().ammo = 0;
    Fire();
    EXPECT_TRUE(StepUntil([&] { return Shows("You got free ammo"); }, 2));
    EXPECT_TRUE(StepUntil([&] { return !Shows("You got free ammo"); }));
    // A reload may already have moved rounds into the clip, so only the sum is certain: one full
    // clip in all.
    EXPECT_EQ(weapon().bulletsLeft + weapon().ammo, weapon().bulletsPerClip);
}

TEST_F(GameTest, FreeRocketsRearmTheLauncherAndSaySoForAMoment) {
    // One object plays every part, with "." pointing each component back at it. The launcher
    // starts empty and unable to fire, so both changes must come from the reward.
    WriteResource("scenes/dev/Rockets.json", R"({"objects": [{"name": "Launcher", "components": {
        "RocketLauncher": {"rocketAmmo": 0, "canFire": false}, "GetRocket": {"WeaponGunz": "."},
        "Widget": {}, "Text": {},
        "EarnRocketScript": {"rocketBtn": ".", "freeRocketTxt": ".", "freeRocketMsg": "Free!"}}}]})");
    Start("Rockets");
    const Ref<Object> launcher = ObjectNamed("Launcher");
    launcher->Get<EarnRocketScript>()->RewardFreeRocket();
    EXPECT_EQ(launcher->Get<RocketLauncher>()->rocketAmmo, 10);
    EXPECT_TRUE(launcher->Get<RocketLauncher>()->canFire);
    // Looks at 1.9 and then 2.1 seconds, which places the end of the message at about two seconds.
    StepSeconds(1.9f);
    EXPECT_EQ(launcher->Get<Text>()->text, "Free!");
    StepSeconds(0.2f);
    EXPECT_EQ(launcher->Get<Text>()->text, "ROCKETS");
}

TEST_F(GameTest, ARelayedClickShowsTheCrateAgainAndHidesTheCrouchButton) {
    Start("Gadgets");
    const Ref<Object> crate = ObjectNamed("Blinker");
    // The crate has to vanish first, and the crouch button has to be switched on, or the click
    // would have nothing to change.
    ASSERT_TRUE(StepUntil([&] { return !crate->active(); }));
    The<UIManager>()->crouchButton->SetActive(true);
    Click("Again");
    EXPECT_TRUE(crate->active());
    EXPECT_FALSE(The<UIManager>()->crouchButton->active());
}

}  // namespace
}  // namespace tessera
