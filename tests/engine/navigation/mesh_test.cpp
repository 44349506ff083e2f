/*
 * Builds navigation meshes over block worlds and colliders and checks where paths, rays and
 * nearest points lead. BuildGround makes its mesh from what is already in the scene, so other
 * objects are built before it. A path blocked on the way comes back as partial and ends as near
 * the goal as it can, while a start off the mesh makes it invalid. One test compares the mesh with
 * a plain walk over the grid's cells.
 */
#include "engine/blocks/block_world.h"
#include "engine/blocks/world_plan.h"
#include "engine/math/random.h"
#include "tests/engine/navigation/navigation_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both points stand on the ground in the column of the doorway, on either side of the row z = 20
// that the tests block.
constexpr Vec3 kSouth{10.5f, 1, 10};
constexpr Vec3 kNorth{10.5f, 1, 30};

TEST_F(NavigationTest, WhatCanBePassed) {
    const auto across = [](const char* block, int low, int high) {
        // The text begins with a comma because it is appended to the ground's own step. Doubled
        // braces come out of fmt as single ones.
        return fmt::format(R"(, {{"fill": "{}", "from": [0, {}, 20], "to": [39, {}, 20]}})", block, low, high);
    };
    const std::string door(kWallWithDoor);
    const struct {
        const char* what;
        std::string steps;
        bool passable;
        const char* mesh = "{}";
    } cases[] = {
        {"a step", across("stone", 1, 1), true},
        {"a wall of two", across("stone", 1, 2), false},
        {"a fence", across("stone:fence", 1, 1), false},
        {"a door", door, true},
        {"a low door", door + across("stone", 2, 2), false},
        {"a door, for a vehicle", door, false, R"({"clearance": 1})"},
        {"a gap", across("air", 0, 0), false},
        {"a plank over a gap", across("air", 0, 0) + R"(, {"fill": "stone", "at": [16, 0, 20]})", true},
        {"water", across("water", 1, 1), false},
        {"a ford", across("water", 1, 1), true, R"({"wadeThrough": ["Water"]})"},
    };
    for (const auto& test : cases) {
        Restart();
        BuildGround(test.steps, test.mesh);
        EXPECT_EQ(StatusOf(kSouth, kNorth), test.passable ? PathStatus::Complete : PathStatus::Partial) << test.what;
    }
}

TEST_F(NavigationTest, OnlyCollidersThatStayAreInTheWay) {
    const std::pair<const char*, bool> cases[] = {
        {R"("components": {"BoxCollider": {"size": [60, 6, 1]}})", false},
        {R"("euler": [0, 10, 0], "components": {"BoxCollider": {"size": [60, 6, 0.1]}})", false},
        {R"("components": {"BoxCollider": {"size": [60, 6, 1], "isTrigger": true}})", true},
        {R"("components": {"BoxCollider": {"size": [60, 6, 1]}, "Rigidbody": {}})", true},
        {R"("components": {"BoxCollider": {"size": [60, 6, 1]}, "NavMeshAgent": {}})", true},
        {R"("layer": 9, "components": {"BoxCollider": {"size": [60, 6, 1]}})", true},
    };
    for (const auto& [wall, passable] : cases) {
        Restart();
        // A wall 60 long centred on x = 20 reaches beyond both edges of the ground, so there is no
        // way round it.
        Build(fmt::format(R"({{"position": [20, 1, 20], {}}})", wall));
        BuildGround("", R"({"layers": {"except": [9]}})");
        EXPECT_EQ(StatusOf(kSouth, kNorth) == PathStatus::Complete, passable) << wall;
    }
}

TEST_F(NavigationTest, ARampLeadsUpAndATurnedBoxHasNoFloorInside) {
    // A negative pitch tips the far end up. Half the length, 5, rises by 2.1, so the top surface
    // runs from just under the ground at z = 11.5 to 5.0 at z = 20.5, level with the stone behind
    // it.
    Build(R"([{"position": [10, 2.8, 16], "euler": [-25, 0, 0], "components": {"BoxCollider": {"size": [3, 0.2, 10]}}},
              {"position": [30, 3, 8], "euler": [0, 30, 0], "components": {"BoxCollider": {"size": 6}}}])");
    BuildGround(R"(, {"fill": "stone", "from": [0, 1, 20], "to": [39, 4, 39]})");
    EXPECT_EQ(StatusOf(kSouth, {10, 5, 30}), PathStatus::Complete);
    // The point is in the middle of a box 6 wide, at least 3 from floor outside it. Finding
    // something within 2.5 would mean a floor inside the box.
    EXPECT_FALSE(Navigation::NearestPoint({30, 1, 8}, 2.5f));
}

TEST_F(NavigationTest, PathsKeepClearOfCornersAndEndAsNearAsTheyCan) {
    BuildGround(fmt::format("{}{}", kWallWithDoor, R"(, {"fill": "stone", "from": [28, 1, 28], "to": [33, 5, 33]})"));
    const NavigationPath path = Navigation::FindPath({4, 1, 19}, {4, 1, 22});
    // The wall fills z = 20 to 21 and the doorway x = 10 to 11. The corners keep a third of a
    // block clear of both.
    EXPECT_THAT(path.corners, ElementsAre(IsNear(Vec3(4, 1, 19), 0.01f), IsNear(Vec3(10.33f, 1, 19.67f), 0.01f),
                                          IsNear(Vec3(10.33f, 1, 21.33f), 0.01f), IsNear(Vec3(4, 1, 22), 0.01f)));

    const NavigationPath toRoof = Navigation::FindPath(kSouth, {33, 6, 31});
    EXPECT_EQ(toRoof.status, PathStatus::Partial);
    // The roof cannot be reached. Its edge is at x = 34, and the nearest ground lies a third of a
    // block beyond that.
    EXPECT_THAT(toRoof.corners.back(), IsNear(Vec3(34.33f, 1, 31), 0.01f));

    // A goal high in the air counts as the ground below it.
    EXPECT_THAT(Navigation::FindPath(kSouth, {26, 25, 30}).corners.back(), IsNear(Vec3(26, 1, 30), 0.01f));
    EXPECT_THAT(Navigation::FindPath(kSouth, {-200, 1, 5}).corners.back(), IsNear(Vec3(0.33f, 1, 5), 0.01f));
    EXPECT_EQ(StatusOf({-20, 1, 5}, kSouth), PathStatus::Invalid);
    // A goal that is not a number must be turned down and not searched for.
    EXPECT_EQ(StatusOf(kSouth, Vec3(std::nanf(""))), PathStatus::Invalid);
}

TEST_F(NavigationTest, PointsRaysAndEdges) {
    // No mesh exists yet, so a query must simply find nothing.
    EXPECT_FALSE(Navigation::NearestPoint(kSouth, 5));
    BuildGround(kWallWithDoor);
    EXPECT_THAT(Navigation::NearestPoint({5, 4, 5}, 4).value(), IsNear(Vec3(5, 1, 5), 0.001f));
    // The ground is 3 below the point, within reach of 4 but not of 2.9.
    EXPECT_FALSE(Navigation::NearestPoint({5, 4, 5}, 2.9f));

    EXPECT_FALSE(Navigation::CastRay(kSouth, kNorth));
    for (const NavigationHit& hit :
         {Navigation::CastRay({25, 2, 17}, {25, 2, 30}).value(), Navigation::ClosestEdge({25, 2, 17}).value()}) {
        EXPECT_THAT(hit.position, IsNear(Vec3(25, 1, 19.67f), 0.01f));
        EXPECT_THAT(hit.normal, IsNear(kBack, 0.01f));
        // The distance is measured flat, 19.67 - 17. The points are 1 above the mesh, and counting
        // that height would give 2.85.
        EXPECT_NEAR(hit.distance, 2.67f, 0.01f);
    }
}

/// The cells that a walker of one by two blocks can reach from `start`.
std::vector<Coord> WalkTheGrid(const BlockGrid& grid, Coord start) {
    const auto free = [&](Coord cell, int above) { return grid.At(cell + kCellAbove * above).isAir(); };
    std::vector<Coord> reached{start};
    // The list is both the result and the queue. It is read by index because push_back may move
    // its elements, and cells already in it are not added again, which ends the loop.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const Side side : kWallSides) {
            for (const int rise : {-1, 0, 1}) {
                const Coord to = reached[i] + NormalOf(side) + kCellAbove * rise;
                const bool stands = !free(to, -1) && free(to, 0) && free(to, 1);
                // A change of height needs a third free cell in the lower of the two columns, or
                // the head would hit the block above while stepping up or down.
                const bool fits = rise == 0 || free(rise > 0 ? reached[i] : to, 2);
                if (stands && fits && !Contains(reached, to)) reached.push_back(to);
            }
        }
    }
    return reached;
}

TEST_F(NavigationTest, AJumbleOfStoreysCanBeWalkedWhereverItsBlocksAllow) {
    Rng rng(2);
    std::string steps;
    for (int i = 0; i < 500; ++i) {
        // Braces evaluate their draws from left to right, so the fixed seed is spent in the same
        // order on each run.
        const Coord low{rng.Range(0, 40), rng.Range(1, 8), rng.Range(0, 40)};
        const bool carve = rng.Chance(0.25f);
        // Stone slabs are one block thick, while carved pieces are two high, enough to walk
        // through.
        const Coord high = low + Coord{rng.Range(0, 5), carve, rng.Range(0, 5)};
        steps += fmt::format(R"(, {{"fill": "{}", "from": {}, "to": {}}})", carve ? "air" : "stone",
                             ToValue(low).ToJson(), ToValue(high).ToJson());
    }
    BuildGround(steps);

    const BlockGrid& grid = BlockWorld::All().front()->world->grid();
    const std::vector<Coord> cells = WalkTheGrid(grid, {20, grid.GroundAt(20, 20), 20});
    // If the start were walled in, the loop below would check next to nothing and still pass.
    ASSERT_GT(cells.size(), 1000u);
    const auto floorOf = [](Coord cell) { return Vec3(cell) + Vec3(0.5f, 0, 0.5f); };
    for (const Coord& cell : cells) {
        const NavigationPath path = Navigation::FindPath(floorOf(cells.front()), floorOf(cell));
        // A path that falls short is also returned, so the test looks at where it ends. Corners
        // keep clear of walls, hence the tolerance of 0.3.
        ASSERT_THAT(path.corners.back(), IsNear(floorOf(cell), 0.3f));
    }
}

TEST_F(NavigationTest, AMeshThatCannotBeMadeSaysWhy) {
    Build(R"({"components": {"NavigationMesh": {}}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing to walk on")));
    Build(R"({"components": {"BoxCollider": {"size": [9000, 1, 9000]}, "NavigationMesh": {}}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large")));
    // Neither mesh was made, so the agent has nothing to walk on. Asking it for a path and playing
    // a frame must still work.
    EXPECT_FALSE(AddAgent(kSouth)->HeadFor(kNorth));
    Step();
}

}  // namespace
}  // namespace tessera
