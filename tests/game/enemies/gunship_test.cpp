/*
 * Tests the helicopter's movement, tilt, damage and set-up in its real level. SetUp loads the
 * level and disables the states controller, so the tests drive the components directly and then
 * step frames or seconds. Height and tilt advance by a fixed amount per frame, so those checks
 * count frames, while the red flash is timed in seconds. The take-off runs by itself from the
 * first frame, and tests that need the helicopter in the air have to step past it first.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/drawable.h"
#include "game/enemies/helicopter/helicopter_animations.h"
#include "game/enemies/helicopter/helicopter_attack.h"
#include "game/enemies/helicopter/helicopter_damage.h"
#include "game/enemies/helicopter/helicopter_movement.h"
#include "game/enemies/helicopter/helicopter_search.h"
#include "game/enemies/helicopter/helicopter_secondary_attack.h"
#include "game/enemies/helicopter/helicopter_states_controller.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// The gunship's meadow from its first frame, with the brain switched off, so that only what a test calls happens.
class GunshipTest : public RangeTest {
protected:
    void SetUp() override {
        Start("Helicopters");
        helicopter_ = ObjectNamed("NPC-Helicopter");
        // Disabling stops the controller's own updates, but its methods can still be called, as
        // the set-up test does.
        helicopter_->Get<HelicopterStatesController>()->SetEnabled(false);
    }

    HelicopterMovement& movement() { return *helicopter_->Get<HelicopterMovement>(); }
    HelicopterAnimations& tilts() { return *helicopter_->Get<HelicopterAnimations>(); }
    HelicopterDamage& damage() { return *helicopter_->Get<HelicopterDamage>(); }
    // The height is the agent's offset above the navigation mesh, not the y of the transform.
    float height() { return helicopter_->Get<NavMeshAgent>()->baseOffset; }
    float pitch() { return ObjectNamed("Helicopter_anim")->transform().euler().x; }
    /// Frames until `done` holds, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 400) {
        int frames = 0;
        // The condition is checked before the first step, so one that already holds gives 0. A
        // result equal to the limit usually means that it never came true.
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    int CubesOut() {
        const CubePickupManager& cubes = *The<CubePickupManager>();
        // The cubes are pooled, so one counts as out while its object is active.
        return static_cast<int>(
            std::ranges::count_if(cubes.pool, [](const Ref<CubePickup>& c) { return c->object().active(); }));
    }

    // Keeps the order of the list, so a comparison with ElementsAre checks the sequence of the
    // points as well as their names.
    static std::vector<std::string> Names(const std::vector<Ref<Object>>& objects) {
        std::vector<std::string> names;
        for (const Ref<Object>& object : objects) names.emplace_back(object->name());
        return names;
    }

    Ref<Object> helicopter_;
};

TEST_F(GunshipTest, TheDesignersSetUpFindsEveryPointByItsNameAndBakesTheTuning) {
    // Before the take-off ends, while the points still lie below "HelicopterAuxObjects".
    HelicopterStatesController& brain = *helicopter_->Get<HelicopterStatesController>();
    HelicopterSearch& search = *helicopter_->Get<HelicopterSearch>();
    HelicopterSecondaryAttack& circle = *helicopter_->Get<HelicopterSecondaryAttack>();
    // The lists, the parent, the distance and the health are emptied first, so the values expected
    // below must come from the two set-up calls and not from the saved level.
    search.searchingWaypointsList.clear();
    search.searchingWaypointsParentTransform = nullptr;
    circle.eightMovementPoints.clear();
    movement().waypointsList.clear();
    brain.chaseDistance = 0;
    damage().health = 0;
    brain.InitializeObjects();
    brain.SetupHelicopter();

    EXPECT_EQ(brain.chaseDistance, 60);
    EXPECT_THAT(Names(movement().waypointsList), testing::ElementsAre("Point 1", "Point 2", "Point 3", "Point 4"))
        << "all below the first child, not the child itself";
    EXPECT_THAT(Names(search.searchingWaypointsList),
                testing::ElementsAre("SearchingWaypoint 1", "SearchingWaypoint 2", "SearchingWaypoint 3",
                                     "SearchingWaypoint 4"));
    EXPECT_EQ(search.searchingWaypointsParentTransform, ObjectNamed("SearchingWaypointsParent"));
    EXPECT_EQ(Size(circle.eightMovementPoints), 8);
    EXPECT_EQ(circle.eightMovementPoints[0]->name(), "EightAttackPoint 1");
    EXPECT_EQ(circle.auxiliarParentTransform, ObjectNamed("AuxiliarParentObject"));
    EXPECT_THAT(Names(circle.bombInstantiators),
                testing::ElementsAre("BombInstantiator Left", "BombInstantiator Right"));
    EXPECT_EQ(helicopter_->Get<HelicopterAttack>()->ghostObject, ObjectNamed("GhostObject"));
    EXPECT_EQ(tilts().frontTiltDegrees, 20);
    EXPECT_EQ(damage().health, 1000);
    EXPECT_EQ(damage().cubePickUpManager, The<CubePickupManager>());
    // One saved colour for each material of the body's renderer.
    EXPECT_EQ(Size(damage().helicopterOriginalColors), Size(damage().helicopterSkinnedRenderer->materials()));
}

TEST_F(GunshipTest, HeightAndTiltStepOncePerFrameAndEndOneStepPastTheirLimit) {
    // The take-off climbs 0.2 a frame nose up; the step that finds 24 still adds one.
    EXPECT_NEAR(FramesUntil([&] { return movement().startMoving; }), 121, 1);
    // 120 steps of 0.2 reach 24, and the step that finds it there adds the last: 121 frames and
    // 24.2.
    EXPECT_NEAR(height(), 24.2f, 0.01f);
    Step(20);
    EXPECT_EQ(pitch(), 0) << "level again after the climb";
    EXPECT_FALSE(tilts().backTilt);

    tilts().StartFrontTilt();
    // Twenty degrees in 21 frames: the tilt moves by about one degree a frame.
    EXPECT_EQ(FramesUntil([&] { return pitch() >= 20; }), 21);
    movement().GoDownToAttack();
    Step(40);
    // The descent also ends one step past its limit, at 18 - 0.2 = 17.8. From 24.2 that is 6.4, or
    // 32 steps of 0.2, so 40 frames are enough.
    EXPECT_NEAR(height(), 17.8f, 0.01f);
    tilts().StopTilts();
    movement().GoUpAgain();
    EXPECT_EQ(FramesUntil([&] { return pitch() == 0; }), 20);
    // With the 20 frames spent levelling out, the climb has had 40 frames for its 32 steps.
    Step(20);
    EXPECT_NEAR(height(), 24.2f, 0.01f);

    // An attack that stops within its descent leaves the climb and the descent cancelling out, holding the height.
    movement().GoDownToAttack();
    Step(5);
    movement().GoUpAgain();
    Step(60);
    // Five frames of descent take off 5 * 0.2 = 1, from 24.2 to 23.2, and the 60 frames after that
    // change nothing.
    EXPECT_NEAR(height(), 23.2f, 0.01f);
}

TEST_F(GunshipTest, HitsFlashItRedAndTheOneThatEmptiesItBurstsItIntoTenCubesPerMaterial) {
    // Passes the 121 frames of the take-off, so the hits land on a helicopter in steady flight.
    Step(130);
    const Ref<Drawable> body = damage().helicopterSkinnedRenderer;
    const Ref<Drawable> turret = damage().turretSkinnedRenderer;
    damage().ApplyDamage(0);
    EXPECT_EQ(body->material()->color, kRed) << "even a hit of nothing";
    EXPECT_EQ(turret->material()->color, kRed);
    StepSeconds(0.3f);
    damage().ApplyDamage(100);
    StepSeconds(0.3f);
    // By now 0.6 seconds have passed since the first hit but 0.3 since the second, so red here
    // proves that the timer restarted. Another 0.3 takes the second hit past its half second.
    EXPECT_EQ(body->material()->color, kRed) << "each hit starts the half second again";
    StepSeconds(0.3f);
    EXPECT_EQ(body->material()->color, kWhite);
    EXPECT_EQ(turret->material()->color, kWhite);

    // The hit of 0 cost nothing and one hit of 100 has landed, so these eight bring the total to
    // 900 of 1000 and the helicopter must survive.
    for (int hit = 2; hit <= 9; ++hit) damage().ApplyDamage(100);
    EXPECT_TRUE(helicopter_);
    EXPECT_EQ(CubesOut(), 0);
    // The tenth hit ends it; the rest of the same shot's pellets find only the wreck.
    for (int pellet = 0; pellet < 3; ++pellet) damage().ApplyDamage(100);
    // Ten cubes for each of three materials. The two extra pellets arrive in the same frame,
    // before Step removes the helicopter, and must not release another lot.
    EXPECT_EQ(CubesOut(), 30);
    Step();
    // The reference turns false once its object is destroyed, which has happened by the end of the
    // next frame.
    EXPECT_FALSE(helicopter_);
}

}  // namespace
}  // namespace tessera
