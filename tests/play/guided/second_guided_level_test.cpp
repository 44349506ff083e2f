#include "engine/storage/store.h"
#include "game/levels/guided/linear_level_manager_lvl2.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// The refinery, the second guided level, which the first one's result screen leads to.
class SecondGuidedLevelTest : public CampaignPilot {
protected:
    /// The way a player comes: by the menu's raid card into the first guided level, and from its result screen on,
    /// on "Medium".
    void EnterTheRefinery() {
        ASSERT_TRUE(EnterShortGuidedLevel()) << "the menu did not lead into the first guided level";
        ASSERT_TRUE(StepUntil([&] { return Shows("Next"); }, 25)) << "the first guided level did not end";
        ASSERT_TRUE(GoOnTo("Level2Linear"));
    }
};

TEST_F(SecondGuidedLevelTest, APlayerFollowsEveryHintToTheHangarAndGoesOnToTheMenu) {
    EnterTheRefinery();
    ASSERT_TRUE(WinSecondGuidedLevel()) << "stuck at stage " << EnumName(The<LinearLevelManagerLvl2>()->stage);
    ASSERT_TRUE(GoOnTo("Menu"));
    EXPECT_GE(Store::GetInt("levelStars2"), 1);
}

TEST_F(SecondGuidedLevelTest, ThePlayerArrivesArmedAndTheGateGuardsKeepToTheirPostsWhileHeReadsTheFirstHint) {
    EnterTheRefinery();
    const float arriving = player().hitPoints;
    StepSeconds(8);
    EXPECT_NE(weapon().id, WeaponID::Unarmed);
    EXPECT_EQ(player().hitPoints, arriving) << "shot at before a move was made";
}

TEST_F(SecondGuidedLevelTest, EveryEnemyAndPickupCanBeWalkedToFromTheStart) {
    EnterTheRefinery();
    const Vec3 start = Marker("Start");
    ExpectEverythingReachable({&start, 1}, {{"Enemies", 1.5f}, {"Ammo Pickups", 0.6f}, {"Health Pickups", 1.5f}});
}

}  // namespace
}  // namespace tessera
