/*
 * Drives a character controller through falls, seams, walls, steps and slopes, and checks where it
 * ends and what it reports. A contact diary on the same object does the driving: its step callback
 * walks the controller once per physics step, so the number of steps and the speed fix the
 * distance.
 */
#include "engine/physics/character_controller.h"

#include "tests/engine/physics/physics_fixture.h"

namespace tessera {
namespace {

class ControllerTest : public PhysicsTest {
protected:
    /// Its pivot is at its feet.
    Ref<CharacterController> Soldier(Vec3 position, Vec3 velocity) {
        const Ref<Object> object =
            Put("Soldier", position, R"("CharacterController": {"center": [0, 1, 0], "stepOffset": 1.05})");
        const Ref<CharacterController> controller = object->Get<CharacterController>();
        // The callback copies the reference and the velocity, since both locals are gone when a
        // step runs it.
        object->Add<ContactDiary>()->onStep = [=] { controller->Walk(velocity); };
        return controller;
    }
};

TEST_F(ControllerTest, FallsCrossesSeamsAndSlidesAlongAWallThroughATrigger) {
    Patchwork();
    const Ref<ContactDiary> zone =
        Put("Zone", {10, 1, 38}, R"("BoxCollider": {"isTrigger": true})")->Add<ContactDiary>();
    // One start is above the ground and one 0.3 inside it; both must end standing at y = 0.
    for (const float height : {2.0f, -0.3f}) {
        const Ref<CharacterController> soldier = Soldier({3, height, 33}, {3, 0, 3});
        StepPhysics(250);
        EXPECT_TRUE(soldier->grounded());
        // 250 steps of 0.02 s at speed 3 add 15 to x. The wall at 39 stops z at 38.5, half a unit
        // before it.
        EXPECT_THAT(soldier->transform().position(), IsNear(Vec3(18, 0, 38.5f), 0.05f));
        EXPECT_THAT(zone->Take(), testing::ElementsAre("enter Soldier", "exit Soldier"));
        DestroyNow(soldier->object());
    }
}

TEST_F(ControllerTest, ClimbsOnlyLowStepsAndGentleSlopes) {
    struct Case {
        float height, pitch;
        bool climbs;
    };
    Floor();
    for (const Case& each : {Case{1, 0, true}, Case{1.3f, 0, false}, Case{0, -30, true}, Case{0, -60, false}}) {
        // The box's centre is shifted so that the pivot is the top edge facing the soldier: the
        // height sets that edge, and the pitch turns the box about it.
        const Ref<Object> obstacle =
            Put("Obstacle", {0, each.height, 2}, R"("BoxCollider": {"size": [9, 2, 30], "center": [0, -1, 15]})");
        obstacle->transform().SetEuler({each.pitch, 0, 0});
        const Ref<CharacterController> soldier = Soldier({}, {0, 0, 3});
        StepPhysics(100);
        const Vec3 end = soldier->transform().position();
        // Unhindered on the flat, 100 steps lead to z = 6, while an obstacle that holds stops the
        // soldier before z = 2.
        EXPECT_EQ(end.z > 4.5f, each.climbs) << each.height << " " << each.pitch;
        EXPECT_EQ(end.y > 0.3f, each.climbs) << each.height << " " << each.pitch;
        DestroyNow(obstacle);
        DestroyNow(soldier->object());
    }
}

TEST_F(ControllerTest, ReportsTheBodyThatItBumpsInto) {
    const Ref<Rigidbody> crate = Crate({0, 1, 3});
    const Ref<CharacterController> soldier = Soldier({}, {});
    // The crate's face is at 2.5, so this move runs into it. The bump must be in the diary when
    // the call returns, as no step follows.
    soldier->Move({0, 0, 2.5f});
    const std::vector<Bump>& bumps = soldier->Get<ContactDiary>()->bumps;
    ASSERT_FALSE(bumps.empty());
    EXPECT_EQ(bumps[0].body, crate);
    EXPECT_EQ(bumps[0].moveDirection, kForward);
    EXPECT_FALSE(soldier->grounded());
}

}  // namespace
}  // namespace tessera
