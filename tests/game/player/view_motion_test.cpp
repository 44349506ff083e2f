/*
 * Checks how the view and the gun move while the player walks, sprints, breathes, lands and swims.
 * The fixture enters the range and stands the player on open ground; the tests then press keys or
 * set fields of the walker, step through frames and compare the camera and the gun with figures
 * worked out by hand. Values that a component keeps to itself are read by field name. Several
 * tests run on from one phase into the next, so the order of their steps matters.
 */
#include "engine/audio/mixer.h"
#include "engine/base/per_run.h"
#include "game/player/movement/footsteps.h"
#include "game/player/view/bobs.h"
#include "game/player/view/camera_kick.h"
#include "game/player/view/gun_sway.h"
#include "game/player/view/ironsights.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

constexpr Vec3 kOpenGround{0, 0, 15};

class ViewMotionTest : public RangeTest {
protected:
    void SetUp() override {
        Enter();
        StandAt(kOpenGround);
    }

    CameraKick& kick() { return *The<CameraKick>(); }
    Ironsights& sights() { return *The<Ironsights>(); }
    GunSway& sway() { return *The<GunSway>(); }
    VerticalBob& verticalBob() { return *The<VerticalBob>(); }
    SmoothMouseLook& look() { return *walker().CameraObj->Get<SmoothMouseLook>(); }

    /// A value that the component keeps to itself.
    template <class C>
    static float Kept(C& component, std::string_view name) {
        // The field is looked up at run time, so the compiler does not notice when a field is
        // renamed and the name passed here no longer matches.
        return TypeOf<C>().FindField(name)->Get(&component).AsFloat();
    }
    /// Taps the sprint key, which keeps the sprint going while forward is held.
    void Sprint() {
        Hold("Left Shift", 0.1f);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return walker().canRun; }, 0.5f));
    }
    /// Whether the next frame starts the sound of a step on any ground.
    bool Steps() {
        // Notes the highest voice id before the frame, so that a sound still playing from an
        // earlier step is not taken for a new one. This relies on later voices having higher ids.
        int newest = 0;
        for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) newest = std::max(newest, voice.id);
        Step();
        const Footsteps& feet = *The<Footsteps>();
        for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) {
            if (voice.id <= newest) continue;
            for (const Footsteps::Clips* clips :
                 {&feet.dirtSteps, &feet.woodSteps, &feet.metalSteps, &feet.stoneSteps}) {
                if (std::ranges::find(*clips, voice.sound) != clips->end()) return true;
            }
        }
        return false;
    }
};

TEST_F(ViewMotionTest, SprintingForwardWidensTheViewAndWalkingNarrowsItAgain) {
    KeyDown("W");
    StepSeconds(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 75, 0.1f);
    Sprint();
    StepSeconds(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 85, 0.1f);
    KeyUp("W");
    StepSeconds(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 75, 0.1f);
}

TEST_F(ViewMotionTest, AtRestTheCameraBreathesHigherAndFasterInWater) {
    struct Breath {
        bool swimming;
        float height;
        float radiansPerSecond;
    };
    for (const auto& [swimming, height, radiansPerSecond] : {Breath{false, 0.015f, 1.25f}, {true, 0.08f, 1.65f}}) {
        SCOPED_TRACE(swimming);
        walker().swimming = swimming;
        // Lets the camera settle after the change of swimming, so that the change itself is not
        // measured as part of a breath.
        StepSeconds(1);
        // Over one whole breath the highest and the lowest point lie half a breath apart.
        float top = -1, bottom = 1, topTime = 0, bottomTime = 0;
        // A breath takes 2 pi / 1.25, about 5.03 seconds, on land and about 3.81 in water, so the
        // extremes should lie about 2.51 and 1.90 seconds apart.
        for (int frame = 0; frame < RoundToInt(2 * kPi / radiansPerSecond * options.fps); ++frame) {
            Step();
            const float offset = kick().dampOriginY - walker().midPos;
            if (offset > top) std::tie(top, topTime) = std::pair(offset, Time::Now());
            if (offset < bottom) std::tie(bottom, bottomTime) = std::pair(offset, Time::Now());
        }
        EXPECT_NEAR(top, height, height * 0.05f);
        EXPECT_NEAR(bottom, -height, height * 0.05f);
        EXPECT_NEAR(std::abs(topTime - bottomTime), kPi / radiansPerSecond, 0.2f);
    }
}

TEST_F(ViewMotionTest, EachCycleOfTheNodIsOneStepUnlessTheClimbIsSilenced) {
    KeyDown("W");
    StepSeconds(0.5f);
    for (const bool silenced : {false, true}) {
        SCOPED_TRACE(silenced);
        walker().noClimbingSfx = silenced;
        int cycles = 0;
        for (int frame = 0; frame < RoundToInt(2 * options.fps); ++frame) {
            const float before = Kept(verticalBob(), "timer");
            // Steps advances the frame itself, so the timer is read before and after it. A timer
            // that has fallen has wrapped round, which ends a cycle.
            const bool stepped = Steps();
            const bool cycled = Kept(verticalBob(), "timer") < before;
            cycles += cycled;
            // Checked in every frame and in both directions: a cycle without a sound fails, and so
            // does a sound without a cycle.
            ASSERT_EQ(stepped, cycled && !silenced) << frame;
        }
        // The walking nod runs at 12 radians a second.
        EXPECT_NEAR(cycles, 2 * 12 / (2 * kPi), 1);
    }
}

TEST_F(ViewMotionTest, TheGunRocksWithTheSwayOfTheStepsFurtherToTheOtherSideWhileSprinting) {
    // The rocking in every frame, against the sideways bob that drives it.
    const auto rocks = [&](float seconds) {
        float furthest = 0;
        for (int frame = 0; frame < RoundToInt(seconds * options.fps); ++frame) {
            Step();
            const float bob = The<HorizontalBob>()->dampOrg;
            // The gun's rotation as seen from the eye, so that a turn of the view itself drops
            // out. The angles are then taken from zero with a sign, so that 359 degrees counts as
            // -1.
            const Vec3 off = ToEuler(Inverse(eye().rotation()) * sway().transform().rotation());
            EXPECT_NEAR(AngleBetween(0, off.y), bob * Kept(sway(), "gunBobYaw"), 0.01f) << frame;
            EXPECT_NEAR(AngleBetween(0, off.z), -bob * Kept(sway(), "gunBobRoll"), 0.01f) << frame;
            furthest = std::max(furthest, std::abs(AngleBetween(0, off.y)));
        }
        // The callers check that this is well above zero, because a gun and a bob that both stand
        // still would pass the comparisons above.
        return furthest;
    };
    // The rig keeps the walking gun from yawing; at the full amount it yaws the other way to sprinting.
    sway().walkBobYawAmount = 1;
    KeyDown("W");
    EXPECT_GT(rocks(1), 0.3f);
    EXPECT_EQ(Kept(sway(), "gunBobYaw"), -16);
    EXPECT_EQ(Kept(sway(), "gunBobRoll"), 10);

    // Both change by 60 degrees a second, the yaw from -16 up to 12 and the roll up to 15.
    Sprint();
    // Read after Sprint, whose own frames may already have moved the yaw. A tenth of a second then
    // adds 6 degrees, while all 28 from -16 to 12 take about 0.47 seconds.
    const float climbing = Kept(sway(), "gunBobYaw");
    StepSeconds(0.1f);
    EXPECT_NEAR(Kept(sway(), "gunBobYaw") - climbing, 6, 0.5f);
    EXPECT_GT(rocks(1), 0.2f);
    EXPECT_NEAR(Kept(sway(), "gunBobYaw"), 12, 1);
    EXPECT_NEAR(Kept(sway(), "gunBobRoll"), 15, 1);

    KeyUp("W");
    StepSeconds(1);
    EXPECT_EQ(Kept(sway(), "gunBobYaw"), -16);
    EXPECT_NEAR(Kept(sway(), "gunBobRoll"), 15, 1);
}

TEST_F(ViewMotionTest, ALandingDipsTheGunFirstAndBringsItBackWithinALandingsTime) {
    player().Get<Rigidbody>()->MoveTo(kOpenGround + kUp * 4.1f);
    float lowest = 0, highest = 0, lowestTime = 0, start = 0, end = 0;
    for (int frame = 0; frame < RoundToInt(2 * options.fps); ++frame) {
        Step();
        const float dip = sights().jumpAmt;
        // Zero marks a dip that has not begun, so start keeps the first moving frame while end
        // moves on to the last.
        if (dip != 0 && start == 0) start = Time::Now();
        if (dip != 0) end = Time::Now();
        if (dip < lowest) std::tie(lowest, lowestTime) = std::pair(dip, Time::Now());
        highest = std::max(highest, dip);
    }
    ASSERT_GT(start, 0);
    // Down and up by 20 a second, in steps of a frame.
    const float frameStep = 20.0f / options.fps / 96;
    // Half of 0.35 seconds at 20 a second, over 96, is about 0.036. The dip moves in whole frames,
    // so it may miss that by one step, which at 60 frames a second is about 0.0035, and on the way
    // back it may pass zero by as much.
    EXPECT_NEAR(lowest, -0.35f / 2 * 20 / 96, frameStep * 1.01f);
    EXPECT_LE(highest, frameStep * 1.01f);
    EXPECT_NEAR(lowestTime - start, 0.35f / 2, 0.04f);
    EXPECT_LE(end - start, 0.35f);
}

TEST_F(ViewMotionTest, AtTheSurfaceOnlyASteepLookDownDives) {
    walker().swimming = true;
    walker().belowWater = false;
    KeyDown("W");
    // At -54 there is still no speed and at -56 it is 1 - 224 / 48, about -3.67, so the dive sets
    // in between the two.
    for (const auto& [pitch, speed] : {std::pair{-50.0f, 0.0f}, {-54.0f, 0.0f}, {-56.0f, 1 - 4 * 56 / 48.0f}}) {
        look().rotationY = pitch;
        Step(2);
        EXPECT_NEAR(walker().verticalSpeedAmt, speed, 0.01f) << pitch;
    }
}

}  // namespace
}  // namespace tessera
