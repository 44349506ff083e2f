/*
 * Takes the tank apart by component: the choice of state, hull movement, turret aim, damage and
 * death, shells, and the wiring of references. Each test places the player or a goal, then either
 * steps frames or calls one component directly, and reads the result from public fields. The state
 * controller's myAIState and the turret's ghost markers are shared between the parts, so tests set
 * them by hand to reach a situation without playing up to it.
 */
#include <set>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/spawn.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_ai_controller.h"
#include "game/enemies/tank/tank_damaged.h"
#include "game/enemies/tank/tank_movement.h"
#include "game/enemies/tank/tank_state_controller.h"
#include "game/enemies/tank/vehicles.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using AIStates = TankStateController::AIStates;

/// A tank on bare ground facing +z, with a stand-in for the player and a cube pool. Its ranges are 50 and 75.
class TankPartsTest : public SceneTest {
protected:
    // The player starts 200 units behind, outside both ranges, so the tank begins idle. Post is
    // its one idle waypoint, far ahead in the direction it already faces.
    void SetUp() override {
        Build(R"([
          {"name": "Registry", "components": {"Locator": {}}},
          {"name": "Player", "tag": "Player", "position": [0, 1.1, -200], "components": {"CapsuleCollider": {"height": 2.2}}},
          {"extends": "pickups/cube_manager"},
          {"name": "Post", "position": [0, 0, 400]},
          {"extends": "enemies/tank/tank", "overrides": {"Tank": {"components": {
            "TankStateController": {"player": "/Player"}, "TankAIController": {"CubeManager": "/CubePickupManager"},
            "TankIdle": {"wayPoints": ["/Post"]}}}}}
        ])");
        tank = Find::ByName("Tank");
        Step();
    }

    // Turns false once the tank is removed. The accessors below look the component up through it
    // on each call, so they may be used only while the tank exists.
    Ref<Object> tank;

    TankStateController& state() { return *tank->Get<TankStateController>(); }
    AttackController& turret() { return *tank->Get<AttackController>(); }
    TankDamaged& hull() { return *tank->Get<TankDamaged>(); }
    Vec3 HeadForward() { return turret().head->transform().forward(); }
    // Counts the cubes of the pool that are active, which are the ones a burst has thrown out; the
    // rest wait inactive.
    int CubesOut() {
        return static_cast<int>(std::ranges::count_if(
            Find::ByType<CubePickupManager>()->pool, [](const auto& cube) { return cube && cube->object().active(); }));
    }
};

TEST_F(TankPartsTest, ThePlayersDistanceChoosesTheStateAndEachBandEndsOpen) {
    // Firing needs less than 50 and attacking more than 50 but less than 75. The bounds belong to
    // neither band, so a player at exactly 50 or 75 leaves the tank idle. The distances jump
    // about, so each state is reached from a different one.
    const std::pair<float, AIStates> cases[] = {
        {30, AIStates::Firing},    {50, AIStates::Idle},         {60, AIStates::Attacking}, {75, AIStates::Idle},
        {49.9f, AIStates::Firing}, {74.9f, AIStates::Attacking}, {120, AIStates::Idle},
    };
    for (const auto& [distance, expected] : cases) {
        PlayerAt({distance, 0, 0});
        Step();
        EXPECT_EQ(state().myAIState, expected) << "at " << distance;
        // The agent halts 45 units short of a player it pursues, inside the firing range, but goes
        // all the way to a waypoint.
        EXPECT_EQ(tank->Get<NavMeshAgent>()->stoppingDistance, expected == AIStates::Idle ? 0 : 45);
    }
}

TEST_F(TankPartsTest, ASearchOrALostPlayerHoldsTheStateThatTheDistanceWouldChange) {
    state().myAIState = AIStates::Searching;
    state().isSearching = true;
    turret().GhostObject2->SetPosition({0, 0, 100});
    // At 60 units the distance alone would choose Attacking.
    PlayerAt({0, 1.1f, 60});
    Step();
    EXPECT_EQ(state().myAIState, AIStates::Searching) << "the player between the ranges does not end a search";

    // Out of both ranges and out of sight: it keeps firing at where the player was.
    state().isSearching = false;
    state().myAIState = AIStates::Firing;
    turret().isPlayerLost = true;
    // At 200 units the distance alone would choose Idle.
    PlayerAt({0, 1.1f, 200});
    Step();
    EXPECT_EQ(state().myAIState, AIStates::Firing);
}

TEST_F(TankPartsTest, TheHullDrivesOnlyWhenItFacesItsWayWithinThirtyDegreesAndOtherwiseTurnsOnTheSpot) {
    TankMovement& movement = *tank->Get<TankMovement>();
    const Ref<Object> goal = Find::ByName("Post");
    for (const auto& [degrees, turning] : {std::pair{29.5f, false}, {30.5f, true}, {0.0f, false}, {180.0f, true}}) {
        // The goal is placed 40 units away, at the given angle from straight ahead. Case order
        // matters: 0 degrees after 30.5 shows that the flag is cleared again, and 180 degrees
        // comes last to leave Post, which is also the idle waypoint, right behind the tank for the
        // turn measured below.
        goal->transform().SetPosition(AroundAxis(kUp, degrees) * kForward * 40.0f);
        movement.IsMoving(goal);
        EXPECT_EQ(movement.isRotating, turning) << degrees << " degrees off";
    }
    // Turning, it swings round at its own rate, a radian a second at most.
    const float before = Angle(tank->transform().forward(), kBack);
    StepSeconds(1);
    const float turned = before - Angle(tank->transform().forward(), kBack);
    EXPECT_GT(turned, 0);
    // The rate is in radians a second and the angles are in degrees, hence the conversion; half a
    // degree is allowed for rounding.
    EXPECT_LE(turned, Degrees(movement.tankRotationSpeed2) + 0.5f);
}

TEST_F(TankPartsTest, EachShellIsAimedAtOneOfNinePointsAroundThePlayer) {
    PlayerAt({0, 1.1f, 100});
    // At 100 units, 5 degrees to the side is 100 * tan(5) = 8.749, so on each axis the marker is
    // off by -8.749, 0 or 8.749. Three by three makes the nine points.
    turret().inaccuracyXYDegree = 5;
    std::set<std::pair<float, float>> seen;
    // The points are drawn at random, so many shots are needed for all nine to turn up.
    for (int shot = 0; shot < 200; ++shot) {
        turret().FireProjectile(Find::ByName("Player"));
        const Vec3 off = turret().GhostObject->position() - Vec3{0, 1.1f, 100};
        for (const float step : {off.x, off.y}) {
            EXPECT_THAT(std::min({std::abs(step), std::abs(step - 8.749f), std::abs(step + 8.749f)}),
                        testing::Lt(0.01f));
        }
        EXPECT_EQ(off.z, 0);
        // Rounding to whole units merges offsets that differ only by float noise: 8.749 is stored
        // as 9.
        seen.insert({std::round(off.x), std::round(off.y)});
        // Shells leave toward the marker.
        EXPECT_THAT(turret().spawnPoint->forward(),
                    IsNear(Normalized(turret().GhostObject->position() - turret().spawnPoint->position()), 1e-4f));
    }
    EXPECT_EQ(seen.size(), 9);
}

TEST_F(TankPartsTest, TheBarrelsPitchStaysWithinItsLimitsForAnyHeightAndDistance) {
    // The player's height above the muzzle, and the distance: the sine is clamped, and no distance gives level.
    const std::tuple<float, float, float> cases[] = {
        {10, 100, 5.739f}, {-50, 100, -5}, {99, 100, 60}, {300, 100, 60}, {-300, 100, -5}, {5, 0, 0}, {0, 0, 0},
    };
    for (const auto& [above, distance, pitch] : cases) {
        // The pitch is the arcsine of height over distance, held between -5 and 60 degrees. 10
        // over 100 gives 5.739; -50 over 100 would give -30 and stops at -5; 99 over 100 would
        // give about 82 and stops at 60. PitchTo takes playerHeightOffset off the height, so it is
        // added here first.
        EXPECT_NEAR(turret().PitchTo(turret().playerHeightOffset + above, distance), pitch, 1e-3f)
            << above << " up at " << distance;
    }
}

TEST_F(TankPartsTest, AHitFlashesRedAndOnlyTheHitThatEmptiesItKillsOnce) {
    // This reference is good only while the tank exists; after the last wait below, the tank Ref
    // alone may be asked.
    TankDamaged& damaged = hull();
    const Color paint = damaged.OriginalColour;
    // damageDealt multiplies each hit, so at 0 the hull flashes but loses nothing.
    damaged.damageDealt = 0;
    damaged.ApplyDamage(50);
    EXPECT_EQ(damaged.health, 300) << "no multiplier, no damage";
    EXPECT_EQ(damaged.cannonRenderer->material()->color, kRed);

    // A second hit before the first flash is over starts the half second again.
    damaged.damageDealt = 2;
    StepSeconds(0.3f);
    damaged.ApplyDamage(100);
    // 100 * 2 = 200 comes off the 300.
    EXPECT_EQ(damaged.health, 100);
    StepSeconds(0.3f);
    // This is 0.6 seconds after the first hit, whose own flash would have ended at 0.5, but only
    // 0.3 after the second.
    EXPECT_EQ(damaged.tankRenderer->material()->color, kRed);
    StepSeconds(0.3f);
    EXPECT_EQ(damaged.tankRenderer->material()->color, paint);

    damaged.ApplyDamage(50);
    // 50 * 2 takes exactly the last 100; the death itself shows after the next frame.
    EXPECT_EQ(damaged.health, 0);
    Step();
    EXPECT_EQ(state().myAIState, AIStates::Death);
    EXPECT_EQ(damaged.barrelRenderer->material()->color, kBlack);
    EXPECT_EQ(CubesOut(), 10);
    damaged.ApplyDamage(50);
    EXPECT_EQ(damaged.health, 0) << "the dead take no more";
    Step(5);
    EXPECT_EQ(CubesOut(), 10) << "one burst";
    EXPECT_EQ(Size(Find::AllByName("Tank Wreck(Clone)")), 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(tank) << "it was not removed";
}

TEST_F(TankPartsTest, AWallBesideTheMuzzleSendsTheGunToRestWhileFiringButAnEnemyThereDoesNot) {
    PlayerAt({30, 1.1f, 0});
    for (const char* tag : {"Untagged", "Enemy"}) {
        // The box stands beside the gun, on the side of the player at x = 30, and the two rounds
        // differ only in its tag.
        const Ref<Object> wall = Build(fmt::format(R"({{"name": "Wall", "tag": "{}", "position": [1, 2, 3.6],
            "components": {{"BoxCollider": {{"size": [0.5, 4, 4]}}}}}})",
                                                   tag));
        // Each round starts with the head straight ahead, so that a turn made in one round cannot
        // be read as the result of the next.
        turret().head->transform().Face(kForward);
        state().myAIState = AIStates::Firing;
        turret().IsAiming(Find::ByName("Player"));
        // A head that turns toward the player gains a positive x. Beside an enemy it does, while
        // beside a plain wall it stays at rest.
        EXPECT_EQ(HeadForward().x > 0.01f, std::string_view(tag) == "Enemy") << tag;
        DestroyNow(wall);
    }
}

TEST_F(TankPartsTest, AShellPassesOtherTriggersAndFinishesAnEnemyWithItsFullHealth) {
    Build(R"([
      {"name": "Zone", "position": [0, 1, 10], "components": {"BoxCollider": {"size": 3, "isTrigger": true}}},
      {"name": "Guard", "tag": "Enemy", "position": [0, 1, 20],
       "components": {"BoxCollider": {"size": 2}, "Stats": {"maxHealth": 80}}}
    ])");
    const Ref<Object> shell = Spawn(turret().proyectile, Vec3{0, 1, 5});
    // At 40 units a second the shell passes the zone around z = 10 and needs about 0.35 seconds
    // from z = 5 to the guard's near face at 19. The first wait therefore ends after the strike
    // but within the half second that the shell lingers.
    shell->Get<Rigidbody>()->SetVelocity({0, 0, 40});
    StepSeconds(0.5f);
    const Ref<Stats> guard = Find::ByName("Guard")->Get<Stats>();
    // The guard loses all 80, whatever the shell's own damage, because the hit is dealt to suit
    // his health.
    EXPECT_EQ(guard->Health(), 0);
    EXPECT_TRUE(shell) << "it lingers half a second, not gone at once";
    EXPECT_TRUE(Find::ByName("Shell Burst(Clone)"));
    StepSeconds(0.6f);
    EXPECT_FALSE(shell);
}

TEST_F(TankPartsTest, TheVehicleTakesTheSecondPlayerFoundAndLeavesItsPlayerWithoutOne) {
    GetTankReferences& setUp = *Find::ByType<GetTankReferences>();
    // The reference from the scene data is cleared, so that a value found later can come only from
    // the setup call.
    state().player = nullptr;
    setUp.SetTankReferences();
    EXPECT_FALSE(state().player) << "one player is not enough";

    const Ref<Object> second = Build(R"({"name": "Body", "tag": "Player", "components": {"Rigidbody": {}}})");
    setUp.SetTankReferences();
    EXPECT_EQ(state().player, second);
    EXPECT_EQ(Find::ByType<GetVelocity>()->player, second->Get<Rigidbody>());
    EXPECT_EQ(tank->Get<TankAIController>()->CubeManager, Find::ByType<CubePickupManager>());
}

}  // namespace
}  // namespace tessera
