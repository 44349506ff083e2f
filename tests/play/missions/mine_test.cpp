#include "engine/storage/store.h"
#include "game/enemies/framework/enemy_manager.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

constexpr int kEnemies = 25;

/// The fourth mission, the mine under the mountain, opened in the profile and entered by the menus.
class MineTest : public CampaignPilot {
protected:
    void SetUp() override {
        driver();
        Store::SetInt("levelUnlocked4", 1);
        PlayIntoMission(4, "Medium");
    }

    /// Fights and hazards put away, for the walks about the ground alone.
    void Disarm() {
        for (const std::string_view group : {"Enemies", "Barrels", "Ambushes"}) SceneRoot(group)->SetActive(false);
        Step();
    }
};

TEST_F(MineTest, ANewPlayerWinsTheMineOnMediumDownTheShaftPastTheStampAndOverTheLava) {
    ASSERT_EQ(Scene(), "Level4");
    ASSERT_EQ(The<EnemyManager>()->Children(), kEnemies);
    EXPECT_TRUE(WinMine()) << The<EnemyManager>()->Children() << " enemies left near " << Where(position());
}

TEST_F(MineTest, EverythingPlacedCanBeWalkedToFromTheFootOfARide) {
    // The lift and the raft carry no navigation mesh, so each stretch is walked from where a ride lets the player off.
    const Vec3 feet[] = {Marker("Start"), Marker("Shaft foot"), Marker("Raft landing")};
    ExpectEverythingReachable(
        feet,
        {{"Enemies", 1.5f}, {"Barrels", 1.5f}, {"Breakables", 1.5f}, {"Ammo Pickups", 0.6f}, {"Health Pickups", 1.5f}});
}

/// The side of the cavern, west or east, that a player walks up from the lava.
class MineAmbushTest : public MineTest, public testing::WithParamInterface<float> {};

TEST_P(MineAmbushTest, AWalkUpTheFarBanksSideWakesItsGuards) {
    const std::string_view guards[] = {"Spider 5", "Rifleman 9", "Gunner 4", "Rifleman 11"};
    const auto shown = [&](std::string_view guard) { return ObjectNamed(guard)->active(); };
    // The roster is put away as a whole, which leaves each guard's own hiding as the ambush set it.
    for (const std::string_view group : {"Enemies", "Barrels"}) SceneRoot(group)->SetActive(false);
    Step();
    // Just off the lava, on the hot rock by the cavern's wall, then up along it.
    StandAt({GetParam(), -14, 128.4f});
    EXPECT_TRUE(std::ranges::none_of(guards, shown));
    EXPECT_TRUE(WalkTo({GetParam(), -14, 137}, 1.5f, 20));
    EXPECT_TRUE(std::ranges::all_of(guards, shown));
}

INSTANTIATE_TEST_SUITE_P(Sides, MineAmbushTest, testing::Values(-22.0f, 22.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::string(info.param < 0 ? "West" : "East");
                         });

struct Hazard {
    std::string_view name;
    Vec3 spot;
};

class MineHazardTest : public MineTest, public testing::WithParamInterface<Hazard> {};

TEST_P(MineHazardTest, APlayerWhoStandsThereGoesDown) {
    Disarm();
    StandAt(GetParam().spot);
    EXPECT_TRUE(StepUntil([&] { return SaveMeShown(); }, 5));
}

TEST_F(MineTest, AContinueAfterTheLavaDoesNotLeaveThePlayerWadingAcrossIt) {
    Disarm();
    StandAt({-10, -14, 122.5f});
    ASSERT_TRUE(StepUntil([&] { return SaveMeShown(); }, 5));
    AnswerSaveMe("Continue");
    ASSERT_TRUE(StepUntil([&] { return !SaveMeShown(); }, 5));
    // Up out of the river to the far bank, on foot: the player who tries it is not in the river to begin with.
    const Vec3 bank{-10, -14, 129};
    const bool across = WalkTo(bank, 1.5f, 10, [&] { return SaveMeShown(); });
    EXPECT_FALSE(across && !SaveMeShown()) << "waded across to " << Where(position());
    EXPECT_LT(position().z, 119) << Where(position());
}

// Under the ore stamp, which falls within a few seconds; and in the lava, away from the raft's crossing.
INSTANTIATE_TEST_SUITE_P(Hazards, MineHazardTest,
                         testing::Values(Hazard{"UnderTheStamp", {0, -14, 88.5f}},
                                         Hazard{"InTheLava", {-10, -14, 122.5f}}),
                         [](const testing::TestParamInfo<Hazard>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessera
