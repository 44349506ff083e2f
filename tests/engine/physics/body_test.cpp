/*
 * Checks rigid bodies: how pushes turn into motion, how bodies fall asleep and wake, and how they
 * share their place with scripts that move the transform. StepPhysics advances fixed physics
 * steps, while Step and StepSeconds run whole frames. The expected numbers are mostly worked out
 * from mass, gravity and a step of 0.02 seconds. Wherever waking is tested, the body must first be
 * seen asleep, or its later motion would prove nothing.
 */
#include "engine/math/random.h"
#include "engine/physics/tether.h"
#include "tests/engine/physics/physics_fixture.h"

namespace tessera {
namespace {

using BodyTest = PhysicsTest;

// Without gravity or angular drag the motion comes only from what the test does; the mass of 2
// halves the effect of a push.
constexpr const char* kFloating = R"("useGravity": false, "angularDrag": 0, "mass": 2)";

TEST_F(BodyTest, PushesWaitForTheStepLastOneStepAndSurviveASetVelocity) {
    const Ref<Rigidbody> body = Crate({}, R"("mass": 2)");
    body->AddForce({100, 0, 0});
    body->AddImpulse({4, 0, 0});
    body->AddVelocityChange({0, 0, 3});
    body->SetVelocity({10, 0, 0});
    EXPECT_EQ(body->velocity(), Vec3(10, 0, 0));
    StepPhysics(50);
    // The set 10 gains 4 / 2 = 2 from the impulse and 100 / 2 × 0.02 = 1 from the force, so 13. A
    // force that lasted the whole 50 steps would give 62. Gravity adds -9.81 over the one second.
    EXPECT_THAT(body->velocity(), IsNear(Vec3(13, -9.81f, 3), 1e-3f));
    // A push that is not a number is turned down with an error, since it would spread to the
    // velocity and position.
    EXPECT_NE(ErrorOf([&] { body->AddForce(Vec3(std::nanf(""))); }), "");

    body->object().SetActive(false);
    body->object().SetActive(true);
    EXPECT_EQ(body->velocity(), Vec3()) << "a pooled body must not keep its last flight";
}

TEST_F(BodyTest, FrozenAxesDragAndTheKinematicSwitchHold) {
    const Ref<Rigidbody> railed = Crate({}, R"("freezePosition": "yz", "freezeRotation": "x")");
    const Ref<Rigidbody> dragged = Crate({9, 0, 0}, R"("drag": 10)");
    const Ref<Rigidbody> held = Crate({-9, 0, 0}, R"("isKinematic": true)");
    for (const auto& body : {railed, held}) {
        body->AddImpulse({1, 1, 1});
        body->AddTorqueImpulse({0.5f, 0.5f, 0});
    }
    StepPhysics();
    // A unit crate of mass 1 has an inertia of 1/6, so the torque impulse of 0.5 spins it at 3
    // about y, and the frozen x takes none.
    EXPECT_THAT(railed->spin(), IsNear(Vec3(0, 3, 0), 0.01f));
    StepPhysics(50);
    EXPECT_THAT(railed->transform().position(), IsNear(Vec3(1, 0, 0), 0.03f));
    // Drag balances gravity at this slow fall; without it one second would reach about 9.8.
    EXPECT_NEAR(dragged->velocity().y, -0.8, 0.05);
    EXPECT_EQ(held->transform().position(), Vec3(-9, 0, 0));

    held->transform().SetPosition({-9, 0.2f, 0});
    held->isKinematic = false;
    StepPhysics(51);
    // One second of falling takes it about 5 down from 0.2. Its x and z have not changed, so the
    // pushes it got while kinematic were not saved up.
    EXPECT_THAT(held->transform().position(), IsNear(Vec3(-9, -4.8f, 0), 0.03f));
}

TEST_F(BodyTest, AScriptCanNudgeItEveryFrameOrPutItElsewhere) {
    const Ref<Rigidbody> body = Crate({}, kFloating);
    body->SetVelocity({3, 0, 0});
    for (int frame = 0; frame < 62; ++frame) {
        body->transform().Move({0.01f, 0, 0});
        Step();
    }
    // 62 nudges of 0.01 make 0.62 and the velocity adds the other 3.04, so neither movement
    // overwrites the other.
    EXPECT_NEAR(body->transform().position().x, 3.66, 0.01);
    body->transform().SetPosition({50, 0, 0});
    body->SetVelocity({});
    Step(5);
    // Exact after five frames: the body is not drawn back toward its old place by the physics or
    // by smoothing.
    EXPECT_EQ(body->transform().position(), Vec3(50, 0, 0));
}

TEST_F(BodyTest, ABodyBelowAnotherMovesOnItsOwn) {
    const Ref<Object> parent = Build(R"({"components": {"Rigidbody": {}}, "children": [
        {"position": [3, 0, 0], "components": {"Rigidbody": {"useGravity": false}}}]})");
    parent->Get<Rigidbody>()->SetSpin({0, 2, 0});
    StepSeconds(1);
    EXPECT_LT(parent->transform().position().y, -4);
    // It stays put in the world while its parent falls and spins; carried along as a child, it
    // would drop and circle.
    EXPECT_THAT(parent->Child(0)->transform().position(), IsNear(Vec3(3, 0, 0), 1e-3f));
}

TEST_F(BodyTest, TumblingBodiesComeToRestOnBlocksWithoutEverSinkingIn) {
    Patchwork();
    // A fixed seed, so that the same tumble is tested on each run.
    Rng rng(1);
    std::vector<std::pair<Ref<Rigidbody>, float>> bodies;
    for (int i = 0; i < 45; ++i) {
        const float size = std::array{0.15f, 0.5f, 1.0f}[i % 3];
        // Its pivot is not its middle, as with most props.
        const Ref<Object> crate = Put("Crate", {8 + i % 7 * 4, rng.Range(2.0f, 12.0f), 8 + i / 7 * 4},
                                      R"("BoxCollider": {"center": [0, 0.5, 0]}, "Rigidbody": {})");
        crate->transform().SetLocalScale(Vec3(size));
        crate->transform().SetRotation(rng.Rotation());
        bodies.emplace_back(crate->Get<Rigidbody>(), size);
        bodies.back().first->SetVelocity(rng.InSphere() * 2.0f);
        bodies.back().first->SetSpin(rng.InSphere() * 6.0f);
    }
    float lowest = 0;
    for (int step = 0; step < 350; ++step) {
        StepPhysics();
        // Measured after each step, so a crate that sinks in and is pushed out again is still
        // caught.
        for (const auto& [body, size] : bodies) lowest = std::min(lowest, body->Get<Collider>()->bounds().min.y);
    }
    EXPECT_GT(lowest, -0.08);
    for (const auto& [body, size] : bodies) {
        EXPECT_TRUE(body->asleep());
        // The middle lies half a size above the ground only when the crate rests flat on a face,
        // not on an edge or on another crate.
        EXPECT_NEAR(body->centerOfMass().y, size / 2, 0.003);
    }
}

TEST_F(BodyTest, OtherFormsSettleToo) {
    Floor();
    const std::pair<const char*, float> forms[] = {{R"("CapsuleCollider": {})", 0.5f},
                                                   {R"("MeshCollider": {"mesh": "box", "convex": true})", 0.5f},
                                                   {R"("SphereCollider": {"radius": 0.2})", 0.2f}};
    for (const auto& [collider, height] : forms) {
        // The doubled braces are fmt's way of writing single ones in the JSON.
        const Ref<Object> thing = Put("Thing", {0, 4, 0}, fmt::format(R"({}, "Rigidbody": {{}})", collider));
        // Tilted, so the capsule has to topple onto its side and the box onto a face before they
        // rest at these heights.
        thing->transform().SetEuler({70, 0, 0});
        StepSeconds(5);
        EXPECT_NEAR(thing->transform().position().y, height, 0.01) << collider;
        EXPECT_TRUE(thing->Get<Rigidbody>()->asleep()) << collider;
        // Clears the floor, so the next form does not land on this one.
        DestroyNow(thing);
    }
}

TEST_F(BodyTest, ASleepingStackWakesWhenItIsDisturbed) {
    using Disturbance = std::function<void(Object & floor, Rigidbody & bottom)>;
    const std::pair<const char*, Disturbance> cases[] = {
        {"floor gone", [](Object& floor, Rigidbody&) { floor.SetActive(false); }},
        {"floor lowered", [](Object& floor, Rigidbody&) { floor.transform().Move(kDown * 5.0f); }},
        {"bottom taken", [](Object&, Rigidbody& bottom) { bottom.transform().Move(kRight * 5.0f); }},
        {"bottom destroyed", [](Object&, Rigidbody& bottom) { Destroy(bottom.object()); }},
        {"top shot",
         [&](Object&, Rigidbody&) {
             Crate({-3, 2.7f, 0}, R"("mass": 5)")->SetVelocity({20, 0, 0});
         }},
        {"top shoved", [&](Object&, Rigidbody&) {
             const Ref<Rigidbody> pusher = Crate({-3, 2.6f, 0}, R"("isKinematic": true)");
             // Steps frames itself, so the shove is a slow slide of 4.8 in all and not one jump.
             for (int frame = 0; frame < 60; ++frame, Step()) pusher->transform().Move(kRight * 0.08f);
         }}};
    for (const auto& [name, disturb] : cases) {
        // Each case needs an untouched stack on a new floor.
        Restart();
        const Ref<Object> floor = Floor();
        const std::array stack{Crate({0, 0.5f, 0}), Crate({0.1f, 1.5f, 0}), Crate({0, 2.5f, 0.1f})};
        StepSeconds(2);
        // Without this a stack that never slept would pass the test as well.
        ASSERT_TRUE(stack[2]->asleep());
        ASSERT_THAT(stack[2]->transform().position(), IsNear(Vec3(0, 2.5f, 0.1f), 0.02f));
        disturb(*floor, *stack[0]);
        StepSeconds(2);
        // From 2.5 the top crate must come down by nearly a whole crate, so a mere wobble does not
        // count.
        EXPECT_LT(stack[2]->transform().position().y, 1.6) << name;
    }
}

TEST_F(BodyTest, ABodyGivenToAPlacedColliderIsWokenByScenerySlidIntoIt) {
    Floor();
    const Ref<Object> box = Put("Box", {0, 0.5f, 0}, R"("BoxCollider": {})");
    // Lets the box take part in the physics as fixed scenery before it is given a body.
    StepPhysics(2);
    const Ref<Rigidbody> body = box->Add<Rigidbody>();
    StepSeconds(2);
    ASSERT_TRUE(body->asleep());
    const Ref<Object> wall = Put("Wall", {-3, 0.5f, 0}, R"("BoxCollider": {})");
    // Slides 3 in all, to x 0. The wall has no body of its own, so its movement alone has to wake
    // the box, which would be pushed to about x 1.
    for (int frame = 0; frame < 60; ++frame, StepPhysics()) wall->transform().Move(kRight * 0.05f);
    EXPECT_GT(box->transform().position().x, 0.2f);
}

TEST_F(BodyTest, AHangingFruitFallsOnceItsGravityIsOn) {
    const Ref<Rigidbody> fruit = Crate({}, kFloating);
    StepSeconds(1);
    ASSERT_TRUE(fruit->asleep());
    // Nothing touches the fruit; changing the field must be enough to wake it.
    fruit->useGravity = true;
    StepSeconds(1);
    EXPECT_LT(fruit->transform().position().y, -4);
}

TEST_F(BodyTest, ABlastFadesWithDistanceAndLifts) {
    const std::array bodies{Crate({2.5f, 0, 0}, kFloating), Crate({0, 0, 6.5f}, kFloating),
                            Crate({-9, 0, 0}, kFloating)};
    for (const auto& body : bodies) body->AddBlast(20, {}, 8, 2);
    StepPhysics();
    // The distance counts to the nearest side of the crate, at 2 of the radius of 8, so 20 × 0.75
    // / 2 = 7.5. The lift of 2 places the source that far below, and 2 across and 2 up give the
    // diagonal.
    EXPECT_THAT(bodies[0]->velocity(), IsNear(Normalized(Vec3(1, 1, 0)) * 7.5f, 0.01f));
    // Its near side is at 6, so a quarter is left: 20 × 0.25 / 2 = 2.5. The last crate's side at
    // 8.5 is out of reach.
    EXPECT_NEAR(Length(bodies[1]->velocity()), 2.5, 0.01);
    EXPECT_EQ(bodies[2]->velocity(), Vec3());
}

TEST_F(BodyTest, ASpringCarriesEvenAFeatherSteadilyAndLetsGo) {
    for (const float mass : {1.0f, 0.01f}) {
        const Ref<Rigidbody> body = Crate({}, fmt::format(R"("mass": {}, "drag": 10, "angularDrag": 5)", mass));
        const Ref<Tether> tether = Put("Hand", {0, 0.5f, 0}, R"("Tether": {"spring": 75, "damper": 1})")->Get<Tether>();
        // Connected while the hand is at the top of the crate, which makes that point the one it
        // is held by.
        tether->Connect(body);
        tether->transform().SetPosition({2, 0.5f, 0});
        StepSeconds(8);
        // It hangs where the spring carries the weight: 0.13 below the hand at mass 1, and about
        // 0.001 at mass 0.01.
        EXPECT_THAT(body->transform().PointToWorld({0, 0.5f, 0}), IsNear(Vec3(2, 0.5f - mass * 9.81f / 75, 0), 0.05f));
        // An empty reference lets go, and the body falls, slowed by its drag of 10.
        tether->Connect({});
        StepSeconds(2);
        EXPECT_LT(body->transform().position().y, -1);
        DestroyNow(body->object());
    }
}

}  // namespace
}  // namespace tessera
