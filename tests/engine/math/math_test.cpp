#include <set>

#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

TEST(Rotation, YawIsClockwiseAndPitchLooksDown) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-6f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(kDown, 1e-6f));
    EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp, 1e-6f));
    EXPECT_THAT(FromEuler({45, 90, 30}) * kForward, IsNear(Normalized(kRight + kDown), 1e-6f));
}

TEST(Rotation, AnglesReadBackFromZeroTo360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 200, 30}, {10, 200, 30}}, {{-20, -90, -1}, {340, 270, 359}}, {{-1e-6f, 360, -1e-5f}, {0, 0, 0}},
        {{90, 40, 0}, {90, 40, 0}},     {{-90, 40, 0}, {270, 40, 0}},
    };
    for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.01f));
}

TEST(Rotation, FacingCopesWithZeroVerticalAndOppositeDirections) {
    const Quat old = FromEuler({0, 30, 0});
    EXPECT_EQ(Facing({}, kUp, old), old);
    for (const Vec3& direction : {kUp, kDown, kBack, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_THAT(Facing(direction * 7.0f) * kForward, IsNear(direction, 1e-5f));
        EXPECT_THAT(TurnBetween(-direction, direction) * -direction, IsNear(direction, 1e-5f));
    }
}

TEST(Rotation, ADirectionSwingsRoundByItsLimitAndItsLengthStepsApart) {
    // A quarter turn at a tenth of a radian a step takes sixteen steps, the last one short.
    Vec3 turret = kForward * 2.0f;
    int steps = 0;
    for (; Angle(turret, kRight) > 0 && steps < 100; ++steps) turret = TurnTowards(turret, kRight * 3.0f, 0.1f, 0.5f);
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(turret, kRight * 3.0f) << "it lands exactly, length and all";
    EXPECT_NEAR(Angle(TurnTowards(kForward, kRight, 0.1f, 0), kForward), Degrees(0.1f), 1e-4f);

    // Straight back it still turns by the limit, and about an axis across the two.
    const Vec3 swung = TurnTowards(kForward, kBack, 0.5f, 0);
    EXPECT_NEAR(Angle(swung, kForward), Degrees(0.5f), 1e-3f);
    EXPECT_NEAR(Length(swung), 1, 1e-5f);
    EXPECT_EQ(TurnTowards({}, kRight * 4.0f, 1, 0.5f), kRight * 0.5f);
    EXPECT_EQ(TurnTowards(kUp, {}, 1, 0.25f), kUp * 0.75f);
}

TEST(Scalar, RoundingTakesHalvesToEvenAndSaturates) {
    const std::pair<float, int> cases[] = {{0.5f, 0},        {1.5f, 2},         {2.5f, 2}, {-2.5f, -2},
                                           {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Scalar, InterpolationClampsAndStepsLandExactly) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 3), 4);
    EXPECT_EQ(Lerp(kUp, kRight, -1), kUp);
    EXPECT_EQ(MoveTowards(0.1f, 0.3f, 0.25f), 0.3f);
    EXPECT_EQ(MoveTowards(Vec3(), Vec3(0.1f, 0.2f, 0.3f), 1), Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_NEAR(Angle(TurnTowards({}, FromEuler({0, 90, 0}), 30), Quat()), 30, 1e-3);
    EXPECT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(Normalized(Vec3()), Vec3());
}

TEST(Vector, RotateTowardsSwingsByAtMostItsAngleAndStepsTheLength) {
    const Vec3 swung = RotateTowards(kForward, kRight * 3.0f, Radians(30), 0.5f);
    EXPECT_NEAR(Angle(swung, kForward), 30, 1e-3);
    EXPECT_NEAR(Angle(swung, kRight), 60, 1e-3);
    EXPECT_NEAR(Length(swung), 1.5f, 1e-5);
    EXPECT_TRUE(NearlyEqual(RotateTowards(kForward, kRight * 2.0f, Radians(120), 5), kRight * 2.0f)) << "it lands";
    EXPECT_NEAR(Angle(RotateTowards(kForward, -kForward, Radians(45), 0), kForward), 45, 1e-3)
        << "from straight behind";
    EXPECT_EQ(RotateTowards(Vec3(), kUp * 2.0f, 1, 0.5f), kUp * 0.5f);
}

TEST(Scalar, ASpringArrivesWithoutOvershootAndRestsInAPause) {
    float value = 0, velocity = 0;
    EXPECT_EQ(SpringTowards(value, 1, velocity, 0.1f, 0), 0);
    for (int frame = 0; frame < 60; ++frame) {
        value = SpringTowards(value, 1, velocity, 0.1f, 1.0f / 60);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST(Rng, IntegersExcludeTheirMaximumAndAnEmptyRangeGivesItsMinimum) {
    Rng rng(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(rng.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(0.3f, 0.3f), 0.3f);
}

TEST(Text, NumbersPrintShortest) {
    EXPECT_EQ(ToText(100.0f), "100");
    EXPECT_EQ(ToText(37.5f), "37.5");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(-0.0f), "0");
    EXPECT_EQ(ToText(true), "True");
}

TEST(Text, AFormValueKeepsPlainLettersAndEscapesEveryByteOfTheRest) {
    EXPECT_EQ(FormEscape("Tell us, 100%!"), "Tell+us%2C+100%25%21");
    EXPECT_EQ(FormEscape("a-b_c.d~e\nf"), "a-b_c.d~e%0Af");
    EXPECT_EQ(FormEscape("Ура"), "%D0%A3%D1%80%D0%B0");
}

}  // namespace
}  // namespace tessera
