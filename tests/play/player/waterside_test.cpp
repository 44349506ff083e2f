/*
 * Plays a pool scene through the keys, the view and moved bodies, and checks swimming, diving,
 * splashes, climbing and carrying crates. The fixture enters the scene before each test, and its
 * helpers put the player or a crate in place and step the game. The tests then read the outcome
 * from walker(), the pool or DragRigidbody. Steps come between an action and its check, so that
 * the game has frames in which to respond.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/per_run.h"
#include "engine/render/atmosphere.h"
#include "game/player/movement/footsteps.h"
#include "game/player/water/drag_rigidbody.h"
#include "game/player/water/kunai_rotation.h"
#include "game/player/water/water_zone.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

// Places by the pool, whose surface lies at height 0.
constexpr Vec3 kOnBank{-8, 0, 2};
constexpr Vec3 kDeepInPool{0, -3.9f, 10};
constexpr Vec3 kBeforeLedge{-3.5f, 0, 20};
constexpr Vec3 kBesideCrate{6, 0, 6.4f};

class WatersideTest : public RangeTest {
protected:
    void SetUp() override { Enter("Waterside"); }

    WaterZone& pool() { return *ObjectNamed("Pool")->Get<WaterZone>(); }
    Collider& body() { return *walker().capsule; }
    /// Puts the top of the player's body that far above the surface, and asks the pool.
    void TopAbove(float height) {
        // Half the body's height is taken off because the body is moved by its middle: were it 2
        // high, a top at 0.45 would need the middle at -0.55.
        player().Get<Rigidbody>()->MoveTo({0, height - body().bounds().size().y / 2, 10});
        Step();
        // Asked after the step, so the answer rests on the new position.
        pool().EnterWater(body());
    }
    /// Stands at `where`, looks at the crate of that name and holds the grab key down on it.
    Ref<Rigidbody> Grab(std::string_view name, Vec3 where) {
        const Ref<Rigidbody> crate = ObjectNamed(name)->Get<Rigidbody>();
        StandAt(where);
        LookAt(crate->transform().position());
        // The key is still down on return, so each caller ends the grip itself with KeyUp.
        KeyDown("Z");
        StepSeconds(0.3f);
        return crate;
    }
};

TEST_F(WatersideTest, HowDeepThePlayerIsDecidesSwimmingAndBeingUnderTheSurface) {
    struct Case {
        float top;
        bool swimming;
        bool below;
    };
    // A top slightly out of the water still counts as under: that limit lies between 0.45 and
    // 0.55, and the one for swimming between 0.55 and 0.65.
    for (const auto& [top, swimming, below] : {Case{0.45f, true, true}, Case{0.55f, true, false}}) {
        TopAbove(top);
        EXPECT_TRUE(walker().inWater) << top;
        EXPECT_EQ(walker().swimming, swimming) << top;
        EXPECT_EQ(walker().belowWater, below) << top;
    }
    TopAbove(0.65f);
    EXPECT_FALSE(walker().swimming);
}

TEST_F(WatersideTest, DivingGivesTheUnderwaterLookAndLeavingSidewaysTakesItAway) {
    // A copy, so it keeps the dry values while the dive changes the current fog.
    const Fog above = Atmosphere::Current().fog;
    const Ref<AudioSource> birds = ObjectNamed("Atmosphere")->Get<AudioSource>();
    const Ref<Object> surface = Object::Create("Surface");
    // The test hands the pool a plane of its own to read the turn from: half a turn about z below
    // the surface, none above it.
    pool().waterPlane = &surface->transform();
    StandAt(kDeepInPool);
    ASSERT_TRUE(pool().Underwater());
    EXPECT_TRUE(walker().holdingBreath);
    EXPECT_TRUE(Atmosphere::Current().fog.enabled);
    EXPECT_EQ(Atmosphere::Current().fog.end, 12);
    EXPECT_FALSE(birds->playing());
    EXPECT_NEAR(Angle(surface->transform().localRotation(), FromEuler({0, 0, 180})), 0, 0.01f);

    // Out of the water without ever coming up through the surface, as a continue puts the player back.
    StandAt(kOnBank);
    EXPECT_FALSE(pool().Underwater());
    EXPECT_FALSE(walker().holdingBreath);
    EXPECT_FALSE(walker().inWater);
    EXPECT_EQ(Atmosphere::Current().fog.end, above.end);
    EXPECT_TRUE(birds->playing());
    EXPECT_NEAR(Angle(surface->transform().localRotation(), Quat{}), 0, 0.01f);
}

TEST_F(WatersideTest, OnlyWhatComesInFromNearTheSurfaceSplashes) {
    // Whether a splash starts within the next frames.
    const auto splashesWithin = [&](float seconds) {
        const Shared<Sound>& splash = The<Footsteps>()->waterLand;
        for (int frame = 0; frame < RoundToInt(seconds * options.fps); ++frame) {
            // Taken afresh before each step. A voice with a higher id afterwards began in that
            // step, so a splash still sounding from an earlier case does not count.
            int newest = 0;
            for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) newest = std::max(newest, voice.id);
            Step();
            for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) {
                if (voice.id > newest && voice.sound == splash) return true;
            }
        }
        return false;
    };
    const Ref<Rigidbody> crate = ObjectNamed("Crate")->Get<Rigidbody>();
    for (const auto& [depth, splashed] : {std::pair{0.4f, false}, {0.2f, true}}) {
        // Lifted clear of the water first, so that the next move is a fresh entry.
        crate->MoveTo({0, 3, 10});
        StepSeconds(0.5f);
        crate->MoveTo({0, -depth, 10});
        // Drops the speed gained in the fall, leaving depth as the only difference between the two
        // cases.
        crate->SetVelocity(Vec3(0));
        EXPECT_EQ(splashesWithin(0.1f), splashed) << depth;
    }
    // Walking in is no splash either.
    player().Get<Rigidbody>()->MoveTo({-3, 0.1f, 6.5f});
    EXPECT_FALSE(splashesWithin(0.6f));
    // Without this, a player who never reached the water would pass the silence check.
    EXPECT_TRUE(walker().inWater);
}

TEST_F(WatersideTest, TheLedgePullsThePlayerUpOnceAndThenSwitchesOff) {
    StandAt(kBeforeLedge);
    KeyDown("W");
    // Must hold before the next wait, which a player who never began to climb would meet at once.
    ASSERT_TRUE(StepUntil([&] { return walker().climbing; }));
    EXPECT_TRUE(StepUntil([&] { return !walker().climbing; }));
    KeyUp("W");
    StepSeconds(0.5f);
    EXPECT_GT(position().y, 2.5f);
    EXPECT_FALSE(ObjectNamed("Ledge")->Get<BoxCollider>()->enabled());
}

TEST_F(WatersideTest, TheViewSteersTheClimbAndTheDive) {
    SmoothMouseLook& look = *walker().CameraObj->Get<SmoothMouseLook>();
    // A level look climbs at 1, looking up speeds that to 4, and looking down far enough turns it
    // into a descent.
    for (const auto& [pitch, speed] : {std::pair{0.0f, 1.0f}, {60.0f, 4.0f}, {-48.0f, -3.0f}}) {
        look.rotationY = pitch;
        // Put back each round, since the climb before has moved the player.
        StandAt({2.5f, -1.5f, 14.2f});
        KeyDown("W");
        Step(3);
        KeyUp("W");
        ASSERT_TRUE(walker().climbing);
        EXPECT_FLOAT_EQ(walker().verticalSpeedAmt, speed) << pitch;
    }
    // At the surface a swimmer keeps to it unless looking steeply down.
    KeyDown("W");
    for (const auto& [pitch, speed] : {std::pair{-50.0f, 0.0f}, {-60.0f, -4.0f}}) {
        look.rotationY = pitch;
        TopAbove(0.55f);
        ASSERT_TRUE(walker().swimming);
        Step(2);
        EXPECT_FLOAT_EQ(walker().verticalSpeedAmt, speed) << pitch;
    }
}

TEST_F(WatersideTest, TheLadderHoldsThePlayerWhileInsideAndWaitsBeforeTheNextJump) {
    StandAt({2.5f, -1.5f, 14.2f});
    // No key is pressed: standing inside the ladder is enough.
    EXPECT_TRUE(walker().climbing);
    StandAt(kOnBank);
    EXPECT_FALSE(walker().climbing);
    EXPECT_FALSE(walker().jumpBtn);
}

TEST_F(WatersideTest, ACarriedCrateIsSlowedWhileHeldAndAThrownLightOneFliesAsThoughHeavier) {
    const Ref<Rigidbody> crate = Grab("Crate", kBesideCrate);
    EXPECT_EQ(The<DragRigidbody>()->Held(), crate);
    EXPECT_EQ(crate->drag, 10);
    EXPECT_TRUE(walker().holdingObject);
    KeyUp("Z");
    Step(2);
    EXPECT_FALSE(The<DragRigidbody>()->Held());
    EXPECT_EQ(crate->drag, 0);
    EXPECT_FALSE(walker().holdingObject);

    const Ref<Rigidbody> light = Grab("Light crate", kBesideCrate + Vec3{0, 0, 3});
    ASSERT_EQ(The<DragRigidbody>()->Held(), light);
    LookAt(eye().position() + Vec3{0, 1, 10});
    // Checked again because turning the view could have cost the grip, and then there would be
    // nothing to throw.
    ASSERT_EQ(The<DragRigidbody>()->Held(), light);
    KeyDown("X");
    // The speed is read after these steps, so the bound of 12 sits between 7 and the full 17.5 and
    // still tells the two apart.
    Step(2);
    KeyUp("X");
    KeyUp("Z");
    // Pushed as 0.5, a 0.2 body leaves at 7 / 0.2 * 0.5; by its own mass it would go at 7.
    EXPECT_GT(Length(light->velocity()), 12);
    EXPECT_EQ(light->drag, 0);
}

TEST_F(WatersideTest, ACrateKnockedOutOfReachSlipsFromTheGrip) {
    const Ref<Rigidbody> crate = Grab("Crate", kBesideCrate);
    ASSERT_EQ(The<DragRigidbody>()->Held(), crate);
    // Z stays down throughout, so it is the distance that ends the grip and not the key.
    crate->MoveTo(eye().position() + Vec3{0, 4, 0});
    Step(2);
    EXPECT_FALSE(The<DragRigidbody>()->Held());
    EXPECT_FALSE(walker().holdingObject);
    EXPECT_EQ(crate->drag, 0);
    KeyUp("Z");
}

TEST_F(WatersideTest, ACrateThatVanishesInHandLeavesNothingBehindForTheNext) {
    const Ref<Rigidbody> crate = Grab("Crate", kBesideCrate);
    ASSERT_EQ(The<DragRigidbody>()->Held(), crate);
    DestroyNow(&crate->object());
    Step(2);
    KeyUp("Z");
    EXPECT_FALSE(walker().holdingObject);

    const Ref<Rigidbody> light = ObjectNamed("Light crate")->Get<Rigidbody>();
    // Neither the 10 of a held crate nor the 0 of a released one, so a value carried over from the
    // lost crate would show.
    light->drag = 0.5f;
    StandAt(kBesideCrate + Vec3{0, 0, 3});
    LookAt(light->transform().position());
    Hold("Z", 0.3f);
    EXPECT_FALSE(The<DragRigidbody>()->Held());
    EXPECT_EQ(light->drag, 0.5f);
}

TEST_F(WatersideTest, TheTokenSpinsSteadily) {
    KunaiRotation& spin = *ObjectNamed("Token")->Get<KunaiRotation>();
    // With the turn about z stopped, what remains is a quarter turn a second. The angle between
    // two rotations cannot exceed 180, so one second keeps the reading clear.
    spin.zSpeed = 0;
    const Quat from = spin.transform().localRotation();
    StepSeconds(1);
    EXPECT_NEAR(Angle(from, spin.transform().localRotation()), 90, 2);
}

}  // namespace
}  // namespace tessera
