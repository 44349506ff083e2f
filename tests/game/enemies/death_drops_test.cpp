#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/head_shot.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/balance/balance_central.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/levels/pickups/pickups.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// A yard under the first mission's name, so that its balance applies: the player, the cube pool, and two snipers who
/// never attack. The near one leaves a rifle's ammunition when he dies.
class DeathDropTest : public RangeTest {
protected:
    void SetUp() override {
        WriteResource("templates/test/rifle_drop.json", R"({"extends": "pickups/ammo", "name": "Rifle drop",
            "components": {"AmmoPickupC17": {"weaponID": "SwatRifle", "ammoToAdd": 30}}})");
        WriteResource("templates/test/armed_corpse.json", R"({"extends": "enemies/corpses/sniper",
            "components": {"RemoveBody": {"GunPickup": "@test/rifle_drop"}}})");
        WriteResource("scenes/Level1.json", R"({"objects": [
          {"name": "World", "components": {"BlockWorld": {"world": "dev/enemies"}, "BlockCollider": {}}},
          {"extends": "player/rig", "position": [0, 0, -6]},
          {"extends": "pickups/cube_manager"},
          {"name": "Balance", "components": {"BalanceCentral": {}}},
          {"name": "Enemies", "components": {"EnemyManager": {}}, "children": [
            {"extends": "enemies/sniper", "name": "Near", "position": [0, 0, -2], "components": {"Enemy": {
              "_behaviour": {"attack": false}, "_dependencies": {"ragdollPrefab": "@test/armed_corpse"}}}},
            {"extends": "enemies/sniper", "name": "Far", "position": [8, 0, 24],
             "components": {"Enemy": {"_behaviour": {"attack": false}}}}
          ]}
        ]})");
        Enter("Level1");
        BalanceCentral::Instance()->UseNewSettings(R"({"LEVEL1_AMMODROPS": 20})");
    }

    Stats& StatsOf(std::string_view enemy) { return *ObjectNamed(enemy)->Get<Stats>(); }
    void Kill(std::string_view enemy) { StatsOf(enemy).Damage(1000, {}, {}); }
    CubePickupManager& cubes() { return *The<CubePickupManager>(); }
    int CubesOut() {
        return static_cast<int>(std::ranges::count_if(
            cubes().pool, [](const Ref<CubePickup>& cube) { return cube && cube->object().active(); }));
    }
};

TEST_F(DeathDropTest, EachDeathThrowsTenCubesAndTheGunDropCarriesTheBalancesExtraAmmunition) {
    const Vec3 near = ObjectNamed("Near")->transform().position();
    Kill("Near");
    EXPECT_EQ(CubesOut(), 10);
    EXPECT_EQ(Size(cubes().pool), 10) << "the pool's own ten serve the first burst";
    const Ref<AmmoPickupC17> drop = ObjectNamed("Rifle drop(Clone)")->Get<AmmoPickupC17>();
    EXPECT_EQ(drop->ammoToAdd, 36) << "30 and a fifth";
    EXPECT_LT(Distance(drop->transform().position(), near + Vec3{0, 1.5f, 0}), 0.01f);

    // A second death while the first burst is still out makes ten more; the far sniper's corpse carries no gun.
    Kill("Far");
    EXPECT_EQ(CubesOut(), 20);
    EXPECT_EQ(Size(cubes().pool), 20);
    EXPECT_EQ(Size(Find::AllByType<AmmoPickupC17>()), 1);
}

TEST_F(DeathDropTest, CubesFlyToAPlayerWhoComesNearAndOthersGoOutUncollected) {
    const int balance = BlockCurrency::Balance();
    Kill("Far");
    StepSeconds(1.5f);
    // Once they lie still, the player goes to each within a step and a half, and it flies in.
    for (const Ref<CubePickup>& cube : cubes().pool) {
        if (cube->object().active()) StandAt(Flat(cube->transform().position()) + Vec3{1.5f, 0, 0});
        EXPECT_FALSE(cube->object().active());
    }
    EXPECT_EQ(BlockCurrency::Balance(), balance + 10);

    // Far from the player they lie until their time is up, five to nine seconds.
    StandAt({0, 0, -6});
    Kill("Near");
    StandAt({-8, 0, 20});
    StepSeconds(4);
    EXPECT_EQ(CubesOut(), 10);
    EXPECT_TRUE(StepUntil([&] { return CubesOut() == 0; }, 6));
    EXPECT_EQ(BlockCurrency::Balance(), balance + 10);
}

TEST_F(DeathDropTest, ACubeThatReachesThePlayerInItsLastFrameStillCounts) {
    Kill("Far");
    Step();
    const int balance = BlockCurrency::Balance();
    // One cube of the far burst arrives where the player stands, just as its time is up.
    const Ref<CubePickup> cube = cubes().pool.front();
    cube->Get<Rigidbody>()->MoveTo(position() + Vec3{0, 0.5f, 0});
    Instance(*cube).Set("curTimer", Value(static_cast<float>(Time::Now())));
    Step();
    EXPECT_FALSE(cube->object().active());
    EXPECT_EQ(BlockCurrency::Balance(), balance + 1);
    EXPECT_EQ(CubesOut(), 9);
}

TEST_F(DeathDropTest, AKillingHitOnAHeadShotEnemySlowsTimeAndASmallerOneNever) {
    Stats& sniper = StatsOf("Near");
    sniper.hShot->Hit();
    const float health = sniper.Health();
    sniper.Damage(health / 4, {}, {});
    EXPECT_FALSE(player().bulletTimeActive) << "it took less than it left";
    sniper.Damage(health, {}, {});
    EXPECT_TRUE(player().bulletTimeActive);
    StepSeconds(0.2f);
    EXPECT_LT(Time::Scale(), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return Time::Scale() == 1; }, 8));
    EXPECT_FALSE(player().bulletTimeActive);
}

}  // namespace
}  // namespace tessera
