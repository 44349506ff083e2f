#include "engine/blocks/sight_bricks.h"

namespace tessera {

SightBricks::SightBricks(CellArray<std::uint8_t> openCells)
    : openCells_(std::move(openCells)), openBricks_({Coord(0), (openCells_.box().size() - 1) / kSize}) {
    const CellBox& cells = openCells_.box();
    cells.ForEachColumn([&](int x, int z) {
        const Coord column = (Coord(x, cells.low.y, z) - cells.low) / kSize;
        for (int y = cells.low.y; y <= cells.high.y; ++y) {
            openBricks_[{column.x, (y - cells.low.y) / kSize, column.z}] |= openCells_[{x, y, z}];
        }
    });
    // The last bricks along an axis may reach past the world's cells.
    const CellBox& bricks = openBricks_.box();
    bricks.ForEach([&](Coord brick) {
        if (glm::any(glm::greaterThan(cells.low + (brick + 1) * kSize - 1, cells.high))) openBricks_[brick] = 1;
    });
}

Coord SightBricks::BrickOf(Coord cell) const {
    return Coord(glm::floor(Vec3(cell - openCells_.box().low) / static_cast<float>(kSize)));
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
