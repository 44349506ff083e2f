/*
 * Checks how a box of cells is grouped into bricks four cells wide, counted from the box's lowest
 * corner, and which bricks and cells are open.
 */
#include "engine/blocks/sight_bricks.h"

#include <gtest/gtest.h>

namespace tessera {
namespace {

TEST(SightBricksTest, ABrickIsOpenWhereAnyOfItsCellsIsOrWhereItReachesPastTheWorld) {
    // Eight cells across and deep, five high, and one open cell.
    const CellBox cells{{-4, -2, 0}, {3, 2, 7}};
    const Coord open{-3, -1, 1};
    CellArray<std::uint8_t> openCells(cells);
    openCells[open] = 1;
    const SightBricks sight(std::move(openCells));

    // Five cells of height need two bricks, and the upper one reaches three cells past the top.
    EXPECT_EQ(sight.bricks().size(), Coord(2, 2, 2));
    EXPECT_EQ(sight.BrickOf(open), Coord(0, 0, 0));
    EXPECT_EQ(sight.BrickOf({3, 2, 7}), Coord(1, 1, 1));
    // One cell before the corner must round down to brick -1, not towards zero into brick 0.
    EXPECT_EQ(sight.BrickOf({-5, -2, 0}), Coord(-1, 0, 0));
    EXPECT_EQ(sight.BoundsOf({1, 0, 1}).min, Vec3(0, -2, 4));

    EXPECT_TRUE(sight.IsOpenBrick({0, 0, 0}));
    EXPECT_FALSE(sight.IsOpenBrick({1, 0, 1})) << "all of its cells are closed";
    EXPECT_TRUE(sight.IsOpenBrick({1, 1, 0})) << "it reaches past the top";
    EXPECT_FALSE(sight.IsOpenBrick({2, 0, 0})) << "out of the world";

    EXPECT_TRUE(sight.IsOpenCell(open));
    EXPECT_FALSE(sight.IsOpenCell(open + Coord(1, 0, 0)));
    EXPECT_FALSE(sight.IsOpenCell({-5, -1, 1})) << "out of the world";
}

}  // namespace
}  // namespace tessera
