/*
 * Walks, sprints, jumps, crouches, leans and falls through the range with real keys, and measures
 * the results from the player's position and the bottom of its capsule. Pace and Peak play the
 * frames themselves, so time passes in every call and a key held before one stays held through it.
 * Most timing checks come in pairs, one just before the expected moment and one just after. Later
 * tests move the ground instead of the player: the world is shifted back to the origin, or a
 * platform carries the player along.
 */
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/widgets/controls/slider.h"
#include "game/core/data.h"
#include "game/core/layers.h"
#include "game/levels/power_up.h"
#include "game/player/movement/footsteps.h"
#include "game/player/movement/movement.h"
#include "game/player/movement/world_recenter.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

// Places in the range.
constexpr Vec3 kBeforeSteps{-20, 0, 17};
constexpr Vec3 kOnDeck{-20, 7, 36};
constexpr Vec3 kBeforePassage{-13, 0, 9};
constexpr Vec3 kBeforeStairs{-13, 0, 26};
constexpr Vec3 kBesideWall{10.4f, 0, 15};
constexpr Vec3 kBeforeLowWall{17, 0, 10};

class WalkingTest : public RangeTest {
protected:
    float feet() { return walker().capsule->bounds().min.y; }

    /// The ground covered in the next second.
    float Pace() {
        const Vec3 from = position();
        StepSeconds(1);
        return Length(Flat(position() - from));
    }

    /// The highest that the feet get in that time.
    float Peak(float seconds) {
        float peak = feet();
        // Time is turned into whole frames at the current rate: half a second at 60 frames a
        // second is 30 steps. The peak starts at the present height, so it never comes out below
        // it.
        for (int frame = 0; frame < RoundToInt(seconds * options.fps); ++frame) {
            Step();
            peak = std::max(peak, feet());
        }
        return peak;
    }
};

TEST_F(WalkingTest, WalksAtOnePaceInEveryDirectionAndStopsDead) {
    StandAt({0, 0, 15});
    // The last way holds two keys, and must be no faster than one; unchecked, the diagonal would
    // be about 1.4 times the pace.
    const std::vector<std::vector<std::string>> ways{{"W"}, {"S"}, {"A"}, {"D"}, {"W", "D"}};
    for (const auto& keys : ways) {
        for (const std::string& key : keys) KeyDown(key);
        EXPECT_NEAR(Pace(), 3.85f, 0.3f) << keys.back();
        for (const std::string& key : keys) KeyUp(key);
        Step(4);
        EXPECT_LT(Pace(), 0.01f);
    }
}

TEST_F(WalkingTest, SprintsUntilWindedAndRecoversAfterSixSeconds) {
    const Slider& stamina = *The<UIManager>()->m_StaminaBar;
    KeyDown("W");
    Step(3);
    const float start = Time::Now();
    // A tap this short leaves the sprint running after the key is up, unlike the long press at the
    // end of the test.
    Hold("Left Shift", 0.1f);
    StepSeconds(0.6f);
    EXPECT_NEAR(Pace(), 8.7f, 0.4f) << "a tap keeps sprinting";
    ASSERT_TRUE(StepUntil([&] { return !walker().canRun; }, 1.5f));
    const float winded = Time::Now();
    EXPECT_NEAR(winded - start, 2.5f, 0.1f);
    // Another tap while winded must not start a new sprint.
    Hold("Left Shift", 0.2f);
    EXPECT_FALSE(walker().canRun);

    // Empty until six seconds after the sprint ended, then full at once.
    KeyUp("W");
    // The wait is reckoned from the moment of being winded, so the time already spent in the tap
    // above is taken off. The looks then fall at 5.9 and 6.1 seconds.
    StepSeconds(winded + 5.9f - Time::Now());
    EXPECT_EQ(stamina.fraction(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(stamina.fraction(), 1);
    KeyDown("W");
    KeyDown("Left Shift");
    StepSeconds(0.6f);
    EXPECT_TRUE(walker().canRun);
    KeyUp("Left Shift");
    Step(3);
    EXPECT_FALSE(walker().canRun) << "a long press ends with its release";
}

TEST_F(WalkingTest, TheSpeedPowerUpQuickensEveryPaceAndSprintsWithoutTiring) {
    PowerUp::speed() = 1;
    StandAt({0, 0, 8});
    KeyDown("W");
    // A quarter is added to each pace: 3.85 becomes about 4.8, and the sprint's 9 becomes 11.25.
    EXPECT_NEAR(Pace(), 3.85f * 1.25f, 0.3f);
    Hold("Left Shift", 0.1f);
    StepSeconds(1);
    EXPECT_TRUE(walker().canRun);
    EXPECT_NEAR(The<Movement>()->speed, 9 * 1.25f, 0.1f);
    EXPECT_EQ(The<UIManager>()->m_StaminaBar->fraction(), 1) << "no stamina is spent";
}

TEST_F(WalkingTest, JumpsOnceForEachPressAndNotRightAfterLanding) {
    Press("Space");
    EXPECT_NEAR(Peak(0.5f), 1.75f, 0.15f);
    ASSERT_TRUE(StepUntil([&] { return !walker().jumping; }));
    // Three frames after landing is still too soon, so the next press is ignored. The half second
    // spent measuring it is enough for the one after to work.
    Step(3);
    Press("Space");
    EXPECT_LT(Peak(0.5f), 0.2f);
    Press("Space");
    EXPECT_GT(Peak(0.5f), 1.5f);
}

TEST_F(WalkingTest, OnlyALowStanceFitsThePassageAndNothingStandsUpInIt) {
    for (const std::string stance : {"Left Ctrl", "C"}) {
        SCOPED_TRACE(stance);
        StandAt(kBeforePassage);
        Hold("W", 1.5f);
        // Upright, the player is stopped at the mouth of the passage, short of 12.
        EXPECT_LT(position().z, 12);

        Press(stance);
        Hold("W", 1);
        EXPECT_GT(position().z, 13.5f);
        Press(stance);
        // Neither the stance key nor a jump may raise the player under the low roof, so the eye
        // must stay below 1.3.
        Press("Space");
        EXPECT_TRUE(walker().crouched || walker().prone);
        EXPECT_LT(eye().position().y, 1.3f);

        // Walks out at the far end first, where the same stance key has room to work.
        Hold("W", 1.5f);
        Press(stance);
        EXPECT_LT(Peak(1), 0.1f) << "standing up is no jump";
        EXPECT_NEAR(eye().position().y, 2.02f, 0.1f);
    }
}

TEST_F(WalkingTest, LookingUpWhileProneTakesNoMoveInput) {
    StandAt({0, 0, 15});
    Press("C");
    StepSeconds(1);
    ASSERT_TRUE(walker().prone);
    SmoothMouseLook& look = *walker().CameraObj->Get<SmoothMouseLook>();
    KeyDown("W");
    KeyDown("D");
    for (const auto& [pitch, moves] : {std::pair{20.0f, true}, {30.0f, false}}) {
        // The pitch is set directly, with no mouse movement. At 20 degrees a prone player still
        // crawls; at 30 both inputs are held at zero.
        look.rotationY = pitch;
        StepSeconds(0.2f);
        EXPECT_EQ(walker().inputY != 0, moves) << pitch;
        EXPECT_EQ(walker().inputX != 0, moves) << pitch;
    }
}

TEST_F(WalkingTest, LeansButNotIntoAWall) {
    StandAt(kBesideWall);
    // Q leans away from the wall by the full 0.75. E leans towards it and must leave the eye where
    // it was.
    for (const auto& [key, offset] : {std::pair{"Q", -0.75f}, {"E", 0.0f}}) {
        KeyDown(key);
        StepSeconds(1);
        EXPECT_NEAR(eye().position().x - position().x, offset, 0.15f) << key;
        KeyUp(key);
    }
}

TEST_F(WalkingTest, ClimbsStepsWithoutBeingLaunchedAtAnyFrameRate) {
    for (const int fps : {20, 60, 144}) {
        SCOPED_TRACE(fps);
        options.fps = fps;
        // The new rate is set before the restart, and the range has to be entered again because
        // the restart ends the run that SetUp began.
        Restart();
        Enter();
        for (const auto& [start, seconds, top] : {std::tuple{kBeforeSteps, 5.0f, 7.0f}, {kBeforeStairs, 2.2f, 3.0f}}) {
            StandAt(start);
            KeyDown("W");
            // The peak is watched for the whole climb, since a player thrown into the air could be
            // back at the right height by the end.
            EXPECT_LT(Peak(seconds), top + 0.15f);
            KeyUp("W");
            EXPECT_NEAR(feet(), top, 0.1f);
        }
    }
}

TEST_F(WalkingTest, WallsStopTheWalkAndLetItSlideAlong) {
    StandAt(kBeforeLowWall);
    KeyDown("W");
    EXPECT_LT(Peak(1), 0.1f) << "two blocks are no step";
    EXPECT_LT(Pace(), 0.01f);

    StandAt(kBesideWall);
    KeyDown("D");
    // W is still down, so this is a diagonal walk. The wall takes the sideways part and leaves
    // about 3.85 / 1.41 = 2.7 along it.
    EXPECT_GT(Pace(), 2.3f);
    EXPECT_NEAR(position().x, 10.5f, 0.05f);
}

TEST_F(WalkingTest, AHighFallHurtsAndAFatalOneIsUndoneByNewHealth) {
    const float full = player().hitPoints;
    // A drop of 5 costs nothing, while the one from the deck, which is 7 high, costs about 13.
    StandAt({0, 5, 15});
    StepSeconds(0.5f);
    EXPECT_EQ(player().hitPoints, full);

    StandAt(kOnDeck);
    KeyDown("W");
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints < full; }));
    KeyUp("W");
    EXPECT_NEAR(player().hitPoints, full - 13, 1);

    player().hitPoints = 0;
    StepSeconds(0.2f);
    // With no health left the body is free to topple. New health must lock its rotation again and
    // stand it upright.
    EXPECT_EQ(walker().rigidbody()->freezeRotation, Axes::None);
    player().hitPoints = full;
    StepSeconds(0.2f);
    EXPECT_EQ(walker().rigidbody()->freezeRotation, Axes::All);
    EXPECT_NEAR(walker().transform().up().y, 1, 0.001f);
}

TEST_F(WalkingTest, OnlyADropOfMoreThanTwoIsFeltOnLanding) {
    const Ref<ClipPlayer> clips = eye().Get<ClipPlayer>();
    ASSERT_TRUE(clips);
    StandAt({0, 0, 15});
    for (const auto& [height, felt] : {std::pair{1.8f, false}, {2.5f, true}}) {
        // The body's own position is taken to be 1.1 above the feet, so the feet drop by just the
        // height under test.
        player().Get<Rigidbody>()->MoveTo({0, height + 1.1f, 15});
        // StepUntil gives false when its time runs out, so the lower drop passes by never playing
        // the clip within 1.5 seconds.
        EXPECT_EQ(StepUntil([&] { return clips->IsPlaying("CameraLand"); }, 1.5f), felt) << height;
    }
}

TEST_F(WalkingTest, ALeapFromTheDeckDoesNotClearTheRangesWall) {
    StandAt(kOnDeck);
    KeyDown("A");
    StepSeconds(0.3f);
    Press("Space");
    StepSeconds(3);
    EXPECT_GT(position().x, -23);
}

TEST_F(WalkingTest, FeetKnowTheGround) {
    for (const auto& [place, surface] : {std::pair{Vec3(0, 0, -6), "Wood"}, {{0, 0, 15}, "Dirt"}, {kOnDeck, "Metal"}}) {
        StandAt(place);
        EXPECT_EQ(The<Footsteps>()->materialType, surface);
        EXPECT_EQ(walker().landfx, The<Footsteps>()->LandingOn(surface));
    }
}

TEST_F(WalkingTest, BreathRunsOutUnderWater) {
    const float full = player().hitPoints;
    // The dive is set up through the walker's fields, so no water is needed.
    walker().holdingBreath = true;
    const float dive = Time::Now();
    walker().diveStartTime = dive;
    // The warning comes at 10 s, the first hit at 15 s, and another every 1.75 s.
    struct Moment {
        float under;
        bool drowning;
        int lost;
    };
    for (const auto& [under, drowning, lost] : {Moment{9.9f, false, 0},
                                                {10.1f, true, 0},
                                                {14.9f, true, 0},
                                                {15.1f, true, 7},
                                                {16.65f, true, 7},
                                                {16.85f, true, 14},
                                                {18.4f, true, 14},
                                                {18.6f, true, 21}}) {
        // Each wait runs up to a moment counted from the dive, so rounding to whole frames does
        // not add up. Every hit costs 7: at 15, 16.75 and 18.5 seconds.
        StepSeconds(dive + under - Time::Now());
        EXPECT_EQ(walker().drowning, drowning) << under;
        EXPECT_EQ(player().hitPoints, full - lost) << under;
    }
}

TEST_F(WalkingTest, TheWorldIsRecentredUnderAPlayerWhoWalksOn) {
    The<WorldRecenter>()->threshold = 6;
    const Vec3 spawn = Data::PlayerSpawnPoint();
    Hold("W", 2);
    EXPECT_LT(position().z, 3);
    // Taking off the world's own shift gives the distance really walked. A player at 1.6 in a
    // world moved to -6 has gone 7.6, about two seconds at walking pace.
    EXPECT_NEAR(position().z - ObjectNamed("World")->transform().position().z, 7.6f, 0.5f);
    // A continue must still bring the player back to the same place in the world.
    EXPECT_NEAR(Length(Data::PlayerSpawnPoint() - spawn - ObjectNamed("World")->transform().position()), 0, 0.001f);
    EXPECT_NEAR(feet(), 0, 0.05f);
}

TEST_F(WalkingTest, AShiftOfTheWorldLeavesTheFadesAndWaitsOutAPause) {
    const Ref<Object> fade = Object::Create("Fade");
    fade->SetLayer(Layer::kOverlay);
    fade->transform().SetPosition({3, 4, 5});
    const Ref<Object> world = ObjectNamed("World");
    StandAt({0, 0, 15});
    Time::SetScale(0);
    The<WorldRecenter>()->threshold = 6;
    // At 15 the player is far past the threshold of 6, so only the stopped clock holds the shift
    // back.
    Step(3);
    EXPECT_EQ(world->transform().position(), Vec3(0));

    Time::SetScale(1);
    Step();
    EXPECT_NEAR(world->transform().position().z, -15, 0.1f);
    // The world moved by -15, but an object on the overlay layer must keep its exact place.
    EXPECT_EQ(fade->transform().position(), Vec3(3, 4, 5));
}

TEST_F(WalkingTest, RidesAPlatformAndComesBackUnderTheRigWhenItStepsOff) {
    const Ref<Object> raft = Object::Create("Raft");
    raft->SetLayer(Layer::kPlatform);
    raft->Add<BoxCollider>()->SetSize({4, 0.3f, 4});
    // Centred at 0.15 and 0.3 thick, the raft has its top at 0.3, which is where the player is
    // put.
    raft->transform().SetPosition({0, 0.15f, 15});
    StandAt({0, 0.3f, 15});
    ASSERT_EQ(player().object().parent(), raft);

    const float before = position().x;
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty moves of 0.02 add up to 1.2, and the player has to be carried just as far with no
        // key pressed.
        raft->transform().Move({0.02f, 0, 0});
        Step();
    }
    EXPECT_NEAR(position().x - before, 1.2f, 0.1f);

    // The raft reaches 2 units from its middle, and two seconds of walking go well past that edge.
    Hold("W", 2);
    const Ref<Object> rig = walker().mainObj;
    ASSERT_TRUE(rig);
    // Stepping off must hand the player back to the rig, and the weapons must share that parent.
    EXPECT_EQ(player().object().parent(), rig);
    EXPECT_EQ(ObjectNamed("FPS Weapons")->parent(), rig);
    EXPECT_NEAR(feet(), 0, 0.05f);
}

}  // namespace
}  // namespace tessera
