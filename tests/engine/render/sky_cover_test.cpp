/*
 * Checks when a world of blocks may be said to hide the whole sky from a view. Each test builds a
 * plan with a hollow in solid bricks, sets an eye and a direction in a View, and asks SkyCover
 * about the plan's Sight(). A wrong yes would leave a hole where sky belongs, so the doubtful
 * cases expect a no.
 */
#include "engine/render/painting/sky_cover.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "tests/engine/blocks/world_test.h"

namespace tessera::detail {
namespace {

using SkyCoverTest = WorldTest;

/// A hollow in solid bricks, from x = 6 to 17, y = 4 to 7 and z = 6 to 13: its walls are thick enough to fill bricks of
/// the search.
constexpr std::string_view kCave =
    R"({"fill": "bricks", "from": [0, 0, 0], "to": [23, 13, 23]}, {"fill": "air", "from": [6, 4, 6], "to": [17, 7, 13]})";
/// Up from the hollow's roof to the sky, to the right of the eye.
constexpr std::string_view kShaft = R"({"fill": "air", "from": [12, 8, 9], "to": [12, 15, 9]})";
/// Sealed, the hollow is not drawn unless it is named.
constexpr std::string_view kOpen = R"("view": {"inside": [[8, 5, 9]]},)";
// The middle of block (8, 5, 9), the very block that kOpen names.
constexpr Vec3 kEye{8.5f, 5.5f, 9.5f};

TEST_F(SkyCoverTest, TheSkyIsHiddenOnlyWhenEveryLineOfSightEndsOnADrawnBlock) {
    struct Case {
        std::string name;
        std::string steps;
        std::string more;
        Vec3 eye = kEye;
        Vec3 toward = kRight;
        Fog fog{.enabled = false};
        bool orthographic = false;
        // Has no default, so a case must state it. Initializers by name have to follow the order
        // of these fields.
        bool hides;
    };
    const std::string room(kCave), holed = fmt::format("{}, {}", kCave, kShaft), open(kOpen);
    // The hollow ends at x = 18. From the eye that wall is 9.5 away, past a fog that ends at 6, so
    // it cannot be counted on to be drawn. From x = 17.95 it is 0.05 away, nearer than the near
    // plane at 0.1. The cases with a shaft need no view setting, since the hollow is not sealed.
    const Case cases[] = {
        {.name = "in a sealed room", .steps = room, .more = open, .hides = true},
        {.name = "seeing the shaft", .steps = holed, .toward = Normalized(Vec3(1, 1, 0)), .hides = false},
        {.name = "with the shaft behind", .steps = holed, .toward = kLeft, .hides = true},
        {.name = "looking down at the floor", .steps = holed, .toward = Normalized(Vec3(0.3f, -1, 0)), .hides = true},
        {.name = "where the fog ends before the far wall",
         .steps = room,
         .more = open,
         .fog = {.start = 1, .end = 6},
         .hides = false},
        {.name = "from outside the world",
         .steps = room,
         .more = open,
         .eye = {8.5f, 30, 9.5f},
         .toward = kDown,
         .hides = false},
        {.name = "so near the wall that the near plane may cut it",
         .steps = room,
         .more = open,
         .eye = {17.95f, 5.5f, 9.5f},
         .hides = false},
        {.name = "in a room that no camera is meant to see into", .steps = room, .hides = false},
        {.name = "with parallel lines of sight", .steps = room, .more = open, .orthographic = true, .hides = false},
    };
    for (const Case& check : cases) {
        const auto plan = Plan(check.steps, check.more);
        Surroundings surroundings;
        surroundings.fog = check.fog;
        const Mat4 projection = check.orthographic ? glm::orthoLH_NO(-4.0f, 4.0f, -2.0f, 2.0f, 0.1f, 100.0f)
                                                   : glm::perspectiveLH_NO(Radians(60), 16.0f / 9, 0.1f, 100.0f);
        const View view(check.eye, Facing(check.toward), projection, LayerMask::All(), surroundings);
        // A new one for each case, so that no answer can rest on an earlier search.
        SkyCover cover;
        EXPECT_EQ(cover.Hides(plan->Sight(), Mat4(1), view), check.hides) << check.name;
    }
}

TEST_F(SkyCoverTest, AMovedWorldIsSearchedWhereItStands) {
    const auto plan = Plan(fmt::format("{}, {}", kCave, kShaft));
    // The world is turned about its origin first and then moved, so its blocks begin at x = 100.
    const Mat4 toWorld = glm::rotate(glm::translate(Mat4(1), Vec3(100, 0, 0)), Radians(90), kUp);
    // Directions must turn with the world but not move with it, so only the rotation is kept.
    const Mat3 turn(toWorld);
    const Surroundings clearAir;
    const auto hides = [&](Vec3 eye, Vec3 toward) {
        const View view(eye, Facing(toward), glm::perspectiveLH_NO(Radians(60), 16.0f / 9, 0.1f, 100.0f),
                        LayerMask::All(), clearAir);
        return SkyCover().Hides(plan->Sight(), toWorld, view);
    };
    const Vec3 eye = toWorld * Vec4(kEye, 1);
    EXPECT_FALSE(hides(eye, turn * Normalized(Vec3(1, 1, 0)))) << "the shaft";
    EXPECT_TRUE(hides(eye, turn * kLeft)) << "away from the shaft";
    // At x = 8.5 this eye is well short of the moved blocks, though it would be inside the hollow
    // had they stayed.
    EXPECT_FALSE(hides(kEye, kLeft)) << "the eye is out of the world";
}

TEST_F(SkyCoverTest, AHallWithMoreBricksInViewThanTheSearchLooksThroughShowsTheSky) {
    // Sealed, with walls four blocks thick; seen from a corner along the diagonal, nearly all of it is in view.
    const auto hides = [](int side) {
        // The hollow runs from 4 to side - 5. For 60 that is 52 blocks, or 13 of the search's
        // bricks of four, and 13 * 13 = 169. For 300 it is 292 blocks, or 73 bricks, and 73 * 73 =
        // 5,329.
        const auto plan = Assets::Make<WorldPlan>(Value::FromJson(fmt::format(
            R"({{"size": [{0}, 13, {0}], "palettes": ["building"], "view": {{"inside": [[4, 5, 4]]}}, "steps": [
                {{"fill": "bricks", "from": [0, 0, 0], "to": [{1}, 12, {1}]}},
                {{"fill": "air", "from": [4, 4, 4], "to": [{2}, 7, {2}]}}]}})",
            side, side - 1, side - 5)));
        const Surroundings clearAir;
        // The far plane is at 1000 because the larger hall is over 400 blocks along its diagonal,
        // and its far corner must not be cut off.
        const View view({4.5f, 5.5f, 4.5f}, Facing(Normalized(Vec3(1, 0, 1))),
                        glm::perspectiveLH_NO(Radians(60), 16.0f / 9, 0.1f, 1000.0f), LayerMask::All(), clearAir);
        return SkyCover().Hides(plan->Sight(), Mat4(1), view);
    };
    EXPECT_TRUE(hides(60)) << "a hall of 169 open bricks";
    EXPECT_FALSE(hides(300)) << "a hall of 5,329 open bricks";
}

}  // namespace
}  // namespace tessera::detail
