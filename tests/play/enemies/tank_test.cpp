#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/data.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_damaged.h"
#include "game/enemies/tank/tank_state_controller.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using AIStates = TankStateController::AIStates;

/// The field where a tank patrols, with a rifle in hand whose shots cannot aim for a head, as vehicles need.
class TankTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        Data::WeaponUnlocked(WeaponID::PulseRifle, true);
        Enter("Tanks");
        tank = ObjectNamed("Tank");
        ASSERT_TRUE(tank);
    }

    Ref<Object> tank;

    TankStateController& state() { return *tank->Get<TankStateController>(); }
    AttackController& turret() { return *tank->Get<AttackController>(); }
    Vec3 TankAt() { return tank->transform().position(); }
    float Away() { return Distance(TankAt(), position()); }
    /// Puts the tank there, facing along `facing`, as if it had driven there.
    void DriveTankTo(Vec3 place, Vec3 facing) {
        ASSERT_TRUE(tank->Get<NavMeshAgent>()->Warp(place));
        tank->transform().Face(facing);
        Step();
    }
    [[nodiscard]] bool StateBecomes(AIStates wanted, float seconds) {
        return StepUntil([&] { return state().myAIState == wanted; }, seconds);
    }
    int CubesOut() {
        const std::vector<Ref<CubePickup>>& pool = The<CubePickupManager>()->pool;
        return static_cast<int>(
            std::ranges::count_if(pool, [](const Ref<CubePickup>& cube) { return cube && cube->object().active(); }));
    }
};

TEST_F(TankTest, ItPatrolsNoticesAPlayerInTheOpenClosesInAndHitsHim) {
    // Far off, it drives its round.
    const Vec3 start = TankAt();
    StepSeconds(4);
    EXPECT_EQ(state().myAIState, AIStates::Idle);
    EXPECT_GT(Distance(TankAt(), start), 5) << "it stood still on patrol";

    // In the open lane to the west, between its two ranges: it turns on the player and comes on.
    DriveTankTo({-30, 0, 62}, kBack);
    StandAt({-30, 0, -4});
    ASSERT_TRUE(StateBecomes(AIStates::Attacking, 1));
    const float noticedAt = Away();
    EXPECT_GT(noticedAt, turret().fireRange);
    ASSERT_TRUE(StateBecomes(AIStates::Firing, 12)) << "it stayed " << Away() << " away";
    EXPECT_LT(Away(), noticedAt);

    // Near misses first, most likely; within a few shots one strikes.
    const float health = player().hitPoints;
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 30));
    EXPECT_EQ(player().hitPoints, health - static_cast<float>(turret().damage));
}

TEST_F(TankTest, BehindTheWallItLosesThePlayerSearchesWhereHeWasAndGoesBackToPatrol) {
    DriveTankTo({0, 0, 56}, kBack);
    StandAt({0, 0, 28});
    const Vec3 hidden = position();
    ASSERT_TRUE(StateBecomes(AIStates::Firing, 1));
    ASSERT_TRUE(StepUntil([&] { return turret().isPlayerLost; }, 3)) << "the wall did not hide the player";

    // Ten seconds without a sight of the player, and it goes to look where he was.
    StepSeconds(turret().isLostTime - 1);
    EXPECT_EQ(state().myAIState, AIStates::Firing) << "it gave up too soon";
    ASSERT_TRUE(StateBecomes(AIStates::Searching, 2));
    EXPECT_TRUE(state().isSearching);
    EXPECT_LT(Distance(turret().GhostObject2->position(), hidden), 0.1f);
    const float toMarker = Distance(TankAt(), hidden);

    // The search ends at the place or after its ten seconds, and the tank comes back to its senses.
    ASSERT_TRUE(StepUntil([&] { return state().myAIState != AIStates::Searching; }, 11));
    EXPECT_FALSE(state().isSearching);
    EXPECT_LT(Distance(TankAt(), hidden), toMarker - 5) << "it never drove toward the place";

    // Once the player has gone far away, it is back on its round.
    StandAt({-40, 0, -28});
    ASSERT_TRUE(StateBecomes(AIStates::Idle, 12));
}

TEST_F(TankTest, ASearchRoundTheEndOfTheWallGetsRoundItInsteadOfCrawling) {
    // Seen from its round out in the west lane, then hidden behind the wall: the way to where it last fired bends
    // round the wall's end, far outside the cone in which the hull drives.
    StandAt({-20, 0, 20});
    StepSeconds(2);
    StandAt({0, 0, 26});
    ASSERT_TRUE(StateBecomes(AIStates::Searching, turret().isLostTime + 4));
    const Vec3 marker = turret().GhostObject2->position();
    const float toMarker = Distance(TankAt(), marker);

    (void)StepUntil([&] { return state().myAIState != AIStates::Searching; }, 11);
    EXPECT_LT(Distance(TankAt(), marker), toMarker / 3) << "it crawled at the wall's end";
}

TEST_F(TankTest, RifleShotsFlashItRedAndEnoughOfThemLeaveAWreckAndItsCubes) {
    Take(WeaponID::PulseRifle);
    DriveTankTo({-30, 0, 42}, kBack);
    StandAt({-30, 0, 14});
    TankDamaged& hull = *tank->Get<TankDamaged>();
    const float health = hull.health;
    const Color paint = hull.OriginalColour;

    LookAt(TankAt() + Vec3{0, 1.2f, 0});
    Fire(0.05f);
    ASSERT_LT(hull.health, health) << "the shot missed the tank";
    EXPECT_EQ(hull.tankRenderer->material()->color, kRed);
    EXPECT_EQ(hull.barrelRenderer->material()->color, kRed);
    StepSeconds(0.6f);
    EXPECT_EQ(hull.tankRenderer->material()->color, paint);

    const bool dead = StepUntil(
        [&] {
            if (!tank) return true;
            TurnToward(TankAt() + Vec3{0, 1.2f, 0});
            driver().SetMouseButton(MouseButton::Left, true);
            Step(3);
            if (weapon().bulletsLeft == 0) Press("R");
            return false;
        },
        30);
    driver().SetMouseButton(MouseButton::Left, false);
    ASSERT_TRUE(dead) << hull.health << " left";
    EXPECT_LE(hull.health, 0);
    EXPECT_EQ(CubesOut(), 10);
    EXPECT_TRUE(ObjectNamed("Tank Wreck(Clone)"));
    EXPECT_GT(player().hitPoints, 0);
}

/// The yard into which the spawner sends soldiers from three gates at its far end.
class SpawnersTest : public RangeTest {
protected:
    void SetUp() override { Enter("Spawners"); }
};

TEST_F(SpawnersTest, EachGateHidesWhereItsSoldiersAppearFromThePlayersStartAndLetsThemOut) {
    const Vec3 start = position();
    const Vec3 eye = this->eye().position();
    for (const std::string_view gate : {"West gate", "Middle gate", "East gate"}) {
        const Ref<Object> point = ObjectNamed(gate);
        ASSERT_TRUE(point) << gate;
        const Vec3 chest = point->transform().position() + Vec3{0, 1.2f, 0};
        EXPECT_TRUE(Physics::CastRay(eye, chest - eye, Distance(chest, eye))) << gate << " stands in the open";
        const NavigationPath way = Navigation::FindPath(point->transform().position(), start);
        EXPECT_EQ(way.status, PathStatus::Complete) << gate << " lets nobody out";
    }
}

}  // namespace
}  // namespace tessera
