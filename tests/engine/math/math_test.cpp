/*
 * Pins down the conventions of the math and text helpers, mostly at their edges: zero or opposite
 * vectors, angles at the wrap, halves, overflow and empty ranges. The tests call the functions
 * directly and need no scene. Results are compared exactly where a function must land on its
 * target, and with a tolerance where rounding comes in.
 */
#include <set>

#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

TEST(RotationTest, YawIsClockwiseAndPitchLooksDown) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-6f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(kDown, 1e-6f));
    EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp, 1e-6f));
    // Roll is applied first, then pitch, then yaw. Roll leaves forward alone, pitch tips it
    // halfway down, and yaw swings it to the right. With yaw before pitch the result would be
    // plain right.
    EXPECT_THAT(FromEuler({45, 90, 30}) * kForward, IsNear(Normalized(kRight + kDown), 1e-6f));
}

TEST(RotationTest, AnglesReadBackFromZeroTo360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 200, 30}, {10, 200, 30}}, {{-20, -90, -1}, {340, 270, 359}}, {{-1e-6f, 360, -1e-5f}, {0, 0, 0}},
        {{90, 40, 0}, {90, 40, 0}},     {{-90, 40, 0}, {270, 40, 0}},
    };
    for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.01f));
}

TEST(RotationTest, FacingCopesWithZeroVerticalAndOppositeDirections) {
    const Quat old = FromEuler({0, 30, 0});
    EXPECT_EQ(Facing({}, kUp, old), old);
    for (const Vec3& direction : {kUp, kDown, kBack, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_THAT(Facing(direction * 7.0f) * kForward, IsNear(direction, 1e-5f));
        // Opposite directions have no cross product to turn about, so an axis must be found in
        // another way.
        EXPECT_THAT(TurnBetween(-direction, direction) * -direction, IsNear(direction, 1e-5f));
    }
}

TEST(RotationTest, ADirectionTurnsAndGrowsByAtMostItsSteps) {
    EXPECT_THAT(TurnTowards(kForward, kRight * 3.0f, 30, 0.5f), IsNear(FromEuler({0, 30, 0}) * kForward * 1.5f, 1e-5f));
    EXPECT_THAT(TurnTowards(kForward, kRight * 3.0f, 90, 5), IsNear(kRight * 3.0f, 1e-5f));
    EXPECT_NEAR(Angle(TurnTowards(kForward, kBack, 10, 0), kForward), 10, 1e-3f) << "opposite directions still turn";
    // A zero vector has no direction to turn from, so it takes the target's at once and only its
    // length is stepped.
    EXPECT_EQ(TurnTowards(Vec3(), kUp * 2.0f, 10, 0.5f), kUp * 0.5f);
}

TEST(ScalarTest, RoundingTakesHalvesToEvenAndSaturates) {
    // Casting the last three straight to int would be undefined behaviour.
    const std::pair<float, int> cases[] = {{0.5f, 0},        {1.5f, 2},         {2.5f, 2}, {-2.5f, -2},
                                           {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(ScalarTest, InterpolationClampsAndStepsLandExactly) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 3), 4);
    EXPECT_EQ(Lerp(kUp, kRight, -1), kUp);
    EXPECT_EQ(MoveTowards(0.1f, 0.3f, 0.25f), 0.3f);
    EXPECT_EQ(MoveTowards(Vec3(), Vec3(0.1f, 0.2f, 0.3f), 1), Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_NEAR(Angle(TurnTowards({}, FromEuler({0, 90, 0}), 30), Quat()), 30, 1e-3);
    // The short way from 350 to 10 is 20 degrees across the wrap. Half of it gives 360, which is
    // not folded back to 0.
    EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(Normalized(Vec3()), Vec3());
}

TEST(ScalarTest, ASpringArrivesWithoutOvershootAndRestsInAPause) {
    float value = 0, velocity = 0;
    // A frame without time must leave the value alone and not divide by zero. The velocity is
    // passed by reference and carries the motion from call to call.
    EXPECT_EQ(SpringTowards(value, 1, velocity, 0.1f, 0), 0);
    for (int frame = 0; frame < 60; ++frame) {
        value = SpringTowards(value, 1, velocity, 0.1f, 1.0f / 60);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST(RngTest, IntegersExcludeTheirMaximumAndAnEmptyRangeGivesItsMinimum) {
    Rng rng(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(rng.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(0.3f, 0.3f), 0.3f);
}

TEST(TextTest, NumbersPrintShortest) {
    EXPECT_EQ(ToText(100.0f), "100");
    EXPECT_EQ(ToText(37.5f), "37.5");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(-0.0f), "0");
    EXPECT_EQ(ToText(true), "True");
}

TEST(TextTest, AFormValueKeepsPlainLettersAndEscapesEveryByteOfTheRest) {
    EXPECT_EQ(FormEscape("Tell us, 100%!"), "Tell+us%2C+100%25%21");
    EXPECT_EQ(FormEscape("a-b_c.d~e\nf"), "a-b_c.d~e%0Af");
    // Each of these letters is two bytes in UTF-8, and each byte gets its own escape.
    EXPECT_EQ(FormEscape("Ура"), "%D0%A3%D1%80%D0%B0");
}

}  // namespace
}  // namespace tessera
