/*
 * Steps frames of a fixed length to check a timer that counts game time and frames separately,
 * beside a wait that counts real time.
 */
#include "game/core/timer.h"

#include "engine/scene/time.h"
#include "game/core/wait_for_real_seconds.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using TimerTest = SceneTest;

/// Sixteen of these frames add up to exactly one second.
constexpr double kSixteenth = 1.0 / 16;

TEST_F(TimerTest, IsOverFromItsEndTimeUntilItIsSetAgain) {
    Timer timer;
    EXPECT_TRUE(timer.Over());
    Step(16, kSixteenth);
    timer.Set(2);
    // 31 sixteenths are 1.9375 s; the next frame makes exactly 2.
    Step(31, kSixteenth);
    EXPECT_FALSE(timer.Over());
    Step(1, kSixteenth);
    EXPECT_TRUE(timer.set);
    // Asking clears the flag once the time is up, so the order of these checks matters.
    EXPECT_TRUE(timer.Over());
    EXPECT_FALSE(timer.set);
    EXPECT_TRUE(timer.Over());

    timer.Set();
    Step(31, kSixteenth);
    EXPECT_FALSE(timer.Over());
}

TEST_F(TimerTest, APauseHoldsGameTimeButNeitherFramesNorARealWait) {
    Time::SetScale(0);
    Timer timer(0.1f, 10);
    timer.Set();
    timer.SetFrame();
    const auto sleep = []() -> Routine { co_await WaitForRealSeconds(1); };
    const RoutineHandle sleeping = Object::Create("Sleeper")->transform().StartRoutine(sleep());

    Step(9, kSixteenth);
    // Nine of the ten frames have gone, paused or not.
    EXPECT_EQ(timer.frames(), 1);
    EXPECT_FALSE(timer.FrameOver());
    EXPECT_TRUE(sleeping.running());

    Step(1, kSixteenth);
    EXPECT_TRUE(timer.FrameOver());
    // 10 + 6 frames make the sleeper's one real second.
    Step(6, kSixteenth);
    EXPECT_FALSE(sleeping.running());
    EXPECT_FALSE(timer.Over());
}

}  // namespace
}  // namespace tessera
