/*
 * Folds a world's open cells into a coarser grid of bricks and converts between cells, bricks and
 * space, with bricks counted from the world's first cell.
 */
#include "engine/blocks/sight_bricks.h"

#include <utility>

namespace tessera {

// `openCells_` must stay declared before `openBricks_`, whose size comes from `BrickOf` and so
// from the cells already moved in.
SightBricks::SightBricks(CellArray<std::uint8_t> openCells)
    : openCells_(std::move(openCells)), openBricks_({Coord(0), BrickOf(openCells_.box().high)}) {
    const CellBox& cells = openCells_.box();
    cells.ForEach([&](Coord cell) { openBricks_[BrickOf(cell)] |= openCells_[cell]; });
    // The last bricks along an axis may reach past the world's cells.
    openBricks_.box().ForEach([&](Coord brick) {
        // With cells 0 to 9, brick 2 would end at cell 11, so it is open even if cells 8 and 9 are
        // not.
        if (glm::any(glm::greaterThan(cells.low + (brick + 1) * kSize - 1, cells.high))) openBricks_[brick] = 1;
    });
}

Bounds SightBricks::bounds() const {
    const CellBox& cells = openCells_.box();
    return {Vec3(cells.low), Vec3(cells.high + 1)};
}

Coord SightBricks::BrickOf(Coord cell) const {
    const Coord from = cell - openCells_.box().low;
    // Rounded down, also before the first cell.
    const auto down = [](int cells) { return cells >= 0 ? cells / kSize : -((kSize - 1 - cells) / kSize); };
    // Plain division would put cell -1 in brick 0; here -1 and -4 give -1, and -5 gives -2.
    return {down(from.x), down(from.y), down(from.z)};
}

Bounds SightBricks::BoundsOf(Coord brick) const {
    const Vec3 low(openCells_.box().low + brick * kSize);
    return {low, low + static_cast<float>(kSize)};
}

int SightBricks::NumberOf(Coord brick) const {
    const Coord size = bricks().size();
    return (brick.z * size.x + brick.x) * size.y + brick.y;
}

}  // namespace tessera
