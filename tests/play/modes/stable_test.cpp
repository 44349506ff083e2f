/*
 * Brings the pony out through the "Mount" button, rides it with real key presses, and reads the
 * result from the behaviour's fields, its damage zone, its sound and the dust clones under it.
 * SetUp leaves the pony active, so each test starts mounted. A stomp comes from a jump on the
 * spot, while riding only kicks the view. The tests set duration or the kick amounts before the
 * input that uses them.
 */
#include "engine/audio/audio_source.h"
#include "game/player/mount/mounted_animal_behaviour.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// The paddock, with the pony brought out by a tap on its button and ridden with the keys.
class StableTest : public RangeTest {
protected:
    void SetUp() override {
        Enter("Stable");
        Tap("Mount");
        Step();
        ASSERT_TRUE(pony().object().active());
    }

    mountedAnimalBehaviour& pony() { return *The<mountedAnimalBehaviour>(); }
    MountedAnimal& stable() { return *The<MountedAnimal>(); }
    Object& zone() { return *pony().bounceDamageZone; }
    int DustClouds() {
        int clouds = 0;
        // The full name is compared, suffix included, and each match adds one, because a true
        // comparison counts as 1.
        for (const Ref<Object>& child : pony().object().children()) clouds += child->name() == "Stomp dust(Clone)";
        return clouds;
    }
    bool Thuds() { return pony().Get<AudioSource>()->playing(); }
    /// Jumps on the spot, and plays the frame of the press.
    void Stomp() {
        // The key must stay down across the step, or no frame would see it pressed.
        KeyDown("Space");
        Step();
        KeyUp("Space");
    }
};

TEST_F(StableTest, TheButtonsPutThePonyAwayAndBringOnlyTheChosenAnimalBack) {
    Tap("Dismount");
    Step();
    EXPECT_FALSE(pony().object().active());

    struct Choice {
        int activeAnimal;
        bool comes;
    };
    // The pony is away at this point. The two choices that bring nothing come first, since 1 would
    // leave it active and spoil their checks.
    for (const Choice choice : {Choice{2, false}, Choice{0, false}, Choice{1, true}}) {
        stable().activeAnimal = choice.activeAnimal;
        Tap("Mount");
        Step();
        EXPECT_EQ(pony().object().active(), choice.comes) << choice.activeAnimal;
    }
}

TEST_F(StableTest, RidingTipsTheViewUpByAFixedKickAndSwaysItALittleEitherWay) {
    pony().kickUpAmt = 10;
    pony().kickSideAmt = 5;
    const float pitch = eye().localEuler().x;
    KeyDown("W");
    Step();
    float lowest = 0;
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_EQ(pony().randYkick, 3);
        lowest = std::min(lowest, pony().randXkick);
        highest = std::max(highest, pony().randXkick);
    }
    // Starting from 0, the two extremes must pass 0.5 on both sides within the 60 frames, yet stay
    // inside 1.5.
    KeyUp("W");
    EXPECT_GE(lowest, -1.5f);
    EXPECT_LE(highest, 1.5f);
    EXPECT_LT(lowest, -0.5f);
    EXPECT_GT(highest, 0.5f);
    // Kicked up every frame, the view looks above where it did.
    EXPECT_GT(AngleBetween(eye().localEuler().x, pitch), 0.5f);
    EXPECT_EQ(DustClouds(), 0);
}

TEST_F(StableTest, AJumpOnTheSpotStompsAndTheZoneLastsForTheStomp) {
    pony().duration = 0.25f;
    pony().kickUpAmt = 2;
    Stomp();
    EXPECT_TRUE(zone().active());
    EXPECT_TRUE(Thuds());
    EXPECT_EQ(DustClouds(), 1);
    EXPECT_GE(pony().randYkick, 3);
    EXPECT_LE(pony().randYkick, 4);

    // The two looks, at 0.2 s and 0.3 s, fall on either side of the 0.25 s duration.
    StepSeconds(0.2f);
    EXPECT_TRUE(zone().active());
    StepSeconds(0.1f);
    EXPECT_FALSE(zone().active());
}

TEST_F(StableTest, AJumpWhileRidingDoesNotStomp) {
    KeyDown("D");
    StepSeconds(0.2f);
    Stomp();
    // Ten frames are watched, so a zone that woke late would be caught too.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(zone().active());
        Step();
    }
    KeyUp("D");
    EXPECT_FALSE(Thuds());
    EXPECT_EQ(DustClouds(), 0);
}

TEST_F(StableTest, AStompOfNoDurationThudsAndRaisesDustButWakesNoZone) {
    pony().duration = 0;
    Stomp();
    EXPECT_TRUE(Thuds());
    EXPECT_EQ(DustClouds(), 1);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(zone().active());
        Step();
    }
}

TEST_F(StableTest, DismountingMidStompLeavesTheZoneAsleepForTheNextRide) {
    // Two seconds outlast the remount, so a sleeping zone cannot be put down to the stomp having
    // run out.
    pony().duration = 2;
    Stomp();
    ASSERT_TRUE(zone().active());
    Tap("Dismount");
    Step();
    Tap("Mount");
    StepSeconds(0.1f);
    EXPECT_FALSE(zone().active());
}

}  // namespace
}  // namespace tessera
