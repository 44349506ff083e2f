/*
 * Runs the drone's parts in small scenes built from JSON: the brain that picks a state, the tilt
 * of the model, the flight over obstacles and the hull that takes damage. Each fixture builds just
 * the components its tests need and holds a reference to the one under test. The brain tests move
 * the player or the wall, step past a configured wait and read the state; several also write the
 * brain's fields directly to reach a moment that would otherwise take long to arrange.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/enemies/drone/flying_movement_controller.h"
#include "game/enemies/drone/flying_object_animations.h"
#include "game/enemies/drone/flying_object_attack.h"
#include "game/enemies/drone/flying_object_damaged.h"
#include "game/enemies/drone/flying_object_states_controller.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAreArray;
using DroneState = FlyingObjectStatesController::ControllerStates;

/// A drone high above a target that stands on the ground, with a wall between them that a test may clear away. It
/// has no take-off: its brain is on from the first frame.
class DroneBrainTest : public SceneTest {
protected:
    // The wall really blocks the shot: the line from the drone at (0, 8, 0) to the player at (10,
    // 1, 0) crosses x = 5 at height 4.5, and the wall reaches from -1 to 9 there. Change one of
    // the three positions and most brain tests lose their starting point. The burst length is a
    // float, so a test can ask for a fraction.
    void Make(float bulletsPerBurst = 4) {
        Build(fmt::format(R"([
          {{"name": "Player", "tag": "Player", "position": [10, 1, 0], "components": {{"BoxCollider": {{"size": [1, 2, 1]}}}}}},
          {{"name": "Wall", "position": [5, 4, 0], "components": {{"BoxCollider": {{"size": [1, 10, 10]}}}}}},
          {{"name": "Round", "active": false}},
          {{"name": "Drone", "position": [0, 8, 0], "components": {{
            "FlyingObjectStatesController": {{"secondsToWaitForSearching": 1, "secondsToStopSearching": 30,
                                              "secondsToChangeAttack": 100, "secondsToWaitForChase": 1}},
            "FlyingMovementController": {{"playerTransform": "/Player", "rotationSpeed": 2}},
            "FlyingObjectAttack": {{"listenerRange": 30, "attackRange": 20, "rangeToSearch": 3, "turrenGunTransform": "Turret",
                                    "bulletInstantiationTransform": "Turret", "layerMask": "all",
                                    "minmumTurretRotation": -90, "maximumTurretRotation": 90,
                                    "numberOfBulletsPerFire": {}, "bulletRate": 0.1, "fireRate": 5}},
            "BulletPooling": {{"helicopterBullet": "/Round", "bulletPoolNumber": 5}}}},
           "children": [{{"name": "Turret"}}]}}])",
                          bulletsPerBurst));
        brain = Find::ByType<FlyingObjectStatesController>();
        // Both switches have to be set before the first step, or that frame would still run with
        // the take-off ahead of it.
        brain->Get<FlyingMovementController>()->startTakingOff = false;
        brain->SetStartState(true);
        Step();
    }
    int Fired() { return Size(Find::AllByName("Round(Clone)")); }
    /// Takes the wall away and steps until the drone attacks.
    void OpenFire() {
        DestroyNow(Find::ByName("Wall"));
        Step(2);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(brain->controllerStates, DroneState::ATTACK);
    }

    Ref<FlyingObjectStatesController> brain;
};

TEST_F(DroneBrainTest, ASearchThatBeginsInTheFigureOfEightEndsThatPatternSoTheDroneCanAttackAgain) {
    Make();
    EXPECT_NE(brain->controllerStates, DroneState::ATTACK) << "the wall stands in its line of fire";
    // The search wait is running; the figure of eight begins before it ends.
    brain->attackType = 1;
    // Just past the one second of secondsToWaitForSearching.
    StepSeconds(1.1f);
    ASSERT_EQ(brain->controllerStates, DroneState::SEARCH);
    // The figure of eight holds an attack wherever the player is, so a search has to put the type
    // back to aimed bursts.
    EXPECT_EQ(brain->attackType, 0);

    DestroyNow(Find::ByName("Wall"));
    Step(2);
    EXPECT_EQ(brain->controllerStates, DroneState::ATTACK);
}

TEST_F(DroneBrainTest, AFigureOfEightBurstThatASearchCutsShortOpensTheFiguresShotWindowAgain) {
    Make();
    DestroyNow(Find::ByName("Wall"));
    Step(2);
    ASSERT_EQ(brain->controllerStates, DroneState::ATTACK);
    // The line of fire is lost, and the search wait begins.
    Build(R"({"name": "Wall", "position": [5, 4, 0], "components": {"BoxCollider": {"size": [1, 10, 10]}}})");
    // This frame has to come before the fields are changed, since it is the one that notices the
    // wall and starts the wait.
    Step();
    FlyingObjectAttack& gun = *brain->Get<FlyingObjectAttack>();
    // Twenty shots 0.2 s apart take about four seconds, so the search at one second is bound to
    // fall inside the burst.
    gun.numberOfBulletsPerFireForEight = 20;
    gun.bulletRateForEight = 0.2f;
    // Meanwhile the figure of eight comes to its window, which shuts as its burst begins.
    FlyingMovementController& flight = *brain->Get<FlyingMovementController>();
    brain->attackType = 1;
    // Two different flags share this name. The one on the flight is the window that the last check
    // reads; the brain's is set the other way.
    flight.SetCanShoot(false);
    brain->canShoot = true;
    StepSeconds(1.1f);
    ASSERT_EQ(brain->controllerStates, DroneState::SEARCH);
    EXPECT_TRUE(flight.canShoot) << "the figure of eight would never fire again";
}

TEST_F(DroneBrainTest, AnAimedBurstFiresAShotForEachCountThatItsNumberExceeds) {
    // The counts 0, 1 and 2 are below 2.5, which makes three shots; cutting the number to a whole
    // one would give two.
    Make(2.5f);
    DestroyNow(Find::ByName("Wall"));
    Step();
    ASSERT_EQ(brain->controllerStates, DroneState::ATTACK);
    StepSeconds(1);
    EXPECT_EQ(Fired(), 3);
}

TEST_F(DroneBrainTest, ABurstLongerThanThePoolSkipsTheShotsThatFindNoBullet) {
    // Seven shots 0.1 s apart are over within the second, but the pool holds five bullets, so two
    // shots go without.
    Make(7);
    DestroyNow(Find::ByName("Wall"));
    StepSeconds(1);
    EXPECT_EQ(Fired(), 5);
}

TEST_F(DroneBrainTest, AfterAnAttackAPlayerInHearingIsChasedOnlyOnceTheWaitIsOver) {
    Make();
    OpenFire();
    // About 26 units from where the drone was built: beyond its attack range of 20 but within its
    // hearing of 30.
    PlayerAt({25, 1, 0});
    StepSeconds(0.9f);
    EXPECT_EQ(brain->controllerStates, DroneState::ATTACK) << "it lingers, still firing";
    // 1.2 s in all, past the one second of secondsToWaitForChase.
    StepSeconds(0.3f);
    EXPECT_EQ(brain->controllerStates, DroneState::CHASE);

    // Out of hearing and far off on the flat, it goes back to its patrol.
    PlayerAt({60, 1, 0});
    // Dropping a chase takes no wait; one frame is enough.
    Step();
    EXPECT_EQ(brain->controllerStates, DroneState::FLIGHT);
}

TEST_F(DroneBrainTest, EveryAttackOpensWithAimedBurstsAndTheFigureOfEightHoldsItWhereverThePlayerGoes) {
    Make();
    // Make sets 100 so that the pattern does not change by itself in the other tests. Here it has
    // to change soon.
    brain->secondsToChangeAttack = 1;
    OpenFire();
    EXPECT_EQ(brain->attackType, 0);
    StepSeconds(1.1f);
    ASSERT_EQ(brain->attackType, 1);
    // Far beyond hearing and attack range, which would end an attack with aimed bursts.
    PlayerAt({200, 1, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(brain->controllerStates, DroneState::ATTACK);
    // The type changes each second, so it turns back to 0 about two seconds after the attack
    // began. Only then does the distance count again, and the drone leaves.
    StepSeconds(0.6f);
    EXPECT_EQ(brain->attackType, 0);
    EXPECT_EQ(brain->controllerStates, DroneState::FLIGHT);
}

TEST_F(DroneBrainTest, APlayerRightBelowSendsTheDroneToItsPatrolOnceAndThenLeavesItsStateAlone) {
    Make();
    OpenFire();
    // One unit to the side of where the drone was built, though still seven below it: inside the
    // rangeToSearch of 3 only on the flat.
    PlayerAt({1, 1, 0});
    Step();
    EXPECT_EQ(brain->controllerStates, DroneState::FLIGHT);
    // Any state but FLIGHT would do; it shows whether the drone is sent to its patrol a second
    // time.
    brain->controllerStates = DroneState::CHASE;
    StepSeconds(0.5f);
    EXPECT_EQ(brain->controllerStates, DroneState::CHASE);
}

/// A model on a tilting frame.
class DroneTiltTest : public SceneTest {
protected:
    void SetUp() override {
        tilt = Build(R"({"name": "Drone", "components": {
            "FlyingObjectAnimations": {"helicopterTransform": "Model", "frontTiltDegrees": 20, "backTiltDegrees": 5}},
          "children": [{"name": "Model"}]})")
                   ->Get<FlyingObjectAnimations>();
        Step();
    }
    /// The model's pitch after each of that many frames.
    std::vector<int> Pitches(int frames) {
        std::vector<int> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Rounding removes the small error of turning a rotation back into angles.
            seen.push_back(RoundToInt(tilt->helicopterTransform->euler().x));
        }
        return seen;
    }
    // Both ends are included, and it counts down when from is the larger: 19 to 0 gives twenty
    // values.
    static std::vector<int> Counting(int from, int to) {
        std::vector<int> values;
        for (int value = from; value != to; value += from < to ? 1 : -1) values.push_back(value);
        values.push_back(to);
        return values;
    }

    Ref<FlyingObjectAnimations> tilt;
};

TEST_F(DroneTiltTest, ANoseDownTiltGoesADegreeAFrameAndItsReturnTheSameWay) {
    tilt->StartFrontTilt();
    std::vector<int> down = Counting(0, 20);
    // The first frame still shows 0, so 0 to 20 takes 21 frames; the 22nd shows that the tilt
    // holds at its limit.
    down.push_back(20);
    EXPECT_THAT(Pitches(22), ElementsAreArray(down));
    tilt->StopTilts();
    // Unlike the tilt, the return moves in its first frame, so it starts at 19.
    std::vector<int> back = Counting(19, 0);
    back.push_back(0);
    EXPECT_THAT(Pitches(21), ElementsAreArray(back));
}

TEST_F(DroneTiltTest, ANoseUpTiltComesBackToLevelThroughAFullTurn) {
    tilt->StartBackTilt();
    // Angles are read from 0 up to 360, so one degree nose up is 359 and the limit of 5 is 355. On
    // the way back 359 is followed by 0, and the return has to stop there and not go on into a
    // nose-down tilt.
    EXPECT_THAT(Pitches(7), ElementsAreArray({0, 359, 358, 357, 356, 355, 355}));
    tilt->StopTilts();
    EXPECT_THAT(Pitches(6), ElementsAreArray({356, 357, 358, 359, 0, 0}));
}

/// A drone that rises 2 units and flies toward a point far beyond a wall 6 high.
class DroneFlightTest : public SceneTest {
protected:
    void SetUp() override {
        // The wall fills z from 11.5 to 12.5 and y from 0 to 6. The nose is one unit ahead of the
        // drone and looks 3 further, so the wall comes into reach near z = 7.5.
        Build(R"([
          {"name": "Wall", "position": [0, 3, 12], "components": {"BoxCollider": {"size": [8, 6, 1]}}},
          {"name": "Far point", "position": [0, 2, 80]},
          {"name": "Drone", "components": {"FlyingMovementController": {
              "takeOffSpeed": 6, "takeOffDistanceLimit": 2, "landingSpeed": 3, "movementSpeed": 6, "rotationSpeed": 5,
              "waypointsList": ["/Far point"], "pointToStartDetection": "Nose", "rangeToDetect": 3,
              "obstaclesLayerMask": "all"}},
           "children": [{"name": "Nose", "position": [0, 0, 1]}]}])");
        flight = Find::ByType<FlyingMovementController>();
        // The drone checks for obstacles only after its take-off, so the flag tells when that is
        // over. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(StepUntil([&] { return flight->startCheckingObstacles; }, 2)) << "it never took off";
        flight->StartFlightState();
    }
    Vec3 at() { return flight->transform().position(); }

    Ref<FlyingMovementController> flight;
};

TEST_F(DroneFlightTest, AWallAheadStopsTheDroneAndLiftsItOverAndItSinksBackToItsHeightBeyond) {
    EXPECT_NEAR(at().y, 2, 0.2f);
    float highest = 0, reachedBeforeRising = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            highest = std::max(highest, at().y);
            // This compares the greatest height so far, not the present one, so the sinking beyond
            // the wall cannot overwrite the last z from before the rise.
            if (highest < 6) reachedBeforeRising = at().z;
            return at().z > 14;
        },
        20))
        << "it never passed the wall";
    // 11.5 is the near face of the wall.
    EXPECT_LT(reachedBeforeRising, 11.5f) << "it stopped short of the wall while it rose";
    EXPECT_GT(highest, 6);
    EXPECT_TRUE(StepUntil([&] { return at().y <= 2.1f; }, 10)) << "it stayed up at " << at().y;
    // The lower bound catches a drone that sinks through its height of 2 and goes on down.
    EXPECT_GT(at().y, 1.8f);
}

/// A hull of two boxes, in a level whose cubes it bursts into.
class DroneHullTest : public SceneTest {
protected:
    void SetUp() override {
        Build(R"([{"name": "Registry", "components": {"Locator": {}}}, {"extends": "pickups/cube_manager"}])");
        hull = Build(R"({"name": "Drone", "components": {
            "FlyingObjectStatesController": {"numberOfCubes": 2},
            "FlyingObjectDamaged": {"health": 30, "damageValue": 0, "vehicleRenderers": ["Body", "Turret"]}},
          "children": [{"name": "Body", "components": {"MeshFilter": {"mesh": "box"}, "MeshRenderer": {}}},
                       {"name": "Turret", "components": {"MeshFilter": {"mesh": "box"}, "MeshRenderer": {}}}]})")
                   ->Get<FlyingObjectDamaged>();
        // The hull is built apart from the level, so its cube manager is handed over here.
        hull->Get<FlyingObjectStatesController>()->cubeManager = Find::ByType<CubePickupManager>();
        Step();
    }
    Color Colour(std::string_view part) {
        return hull->object().FindChild(part)->Get<MeshRenderer>()->material()->color;
    }
    int Cubes() {
        int active = 0;
        // Cubes waiting in the pool are inactive and do not count.
        for (const Ref<CubePickup>& cube : Find::AllByType<CubePickup>())
            active += cube->object().activeInScene() ? 1 : 0;
        return active;
    }

    Ref<FlyingObjectDamaged> hull;
};

TEST_F(DroneHullTest, AHitFlashesEveryPartForHalfASecondAndANaughtMultiplierSparesTheHull) {
    // 10 times a multiplier of 0 takes nothing from the 30, yet the hit still shows.
    hull->ApplyDamage(10);
    EXPECT_EQ(hull->health, 30);
    EXPECT_EQ(Colour("Body"), kRed);
    EXPECT_EQ(Colour("Turret"), kRed);
    StepSeconds(0.3f);
    hull->ApplyDamage(10);
    // The first flash alone would have ended at 0.5 s. Hit again at 0.3 s, the hull is red at 0.6
    // s, and the new flash ends at 0.8 s, before the last look at 0.9 s.
    StepSeconds(0.3f);
    EXPECT_EQ(Colour("Body"), kRed) << "a second hit starts the flash over";
    StepSeconds(0.3f);
    EXPECT_EQ(Colour("Body"), kWhite);
}

TEST_F(DroneHullTest, TheLastHitBurstsTheDroneIntoItsCubesAndRemovesIt) {
    hull->damageValue = 2;
    hull->ApplyDamage(10);
    // 30 - 10 * 2 leaves 10, and the next hit of 5 * 2 brings it to exactly 0, which is already
    // the end.
    EXPECT_EQ(hull->health, 10);
    hull->ApplyDamage(5);
    // The cubes are out before the damage call returns, two bursts for the numberOfCubes of 2; the
    // drone itself is only looked for after the next frame.
    EXPECT_EQ(Cubes(), 2 * CubePickupManager::CubesPerEnemy);
    Step();
    EXPECT_FALSE(hull);
}

}  // namespace
}  // namespace tessera
