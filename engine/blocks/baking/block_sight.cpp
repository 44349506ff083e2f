/*
 * Finds the cells a camera can see into by flooding through cells that are not opaque cubes. The
 * flood starts from the sky, from the cells in `view.inside` and, if the rim is shown, from the
 * grid's sides and underside; `open_` records what it reaches.
 */
#include "engine/blocks/baking/block_sight.h"

namespace tessera::detail {

BlockSight::BlockSight(const BlockGrid& grid, const WorldView& view)
    : view_(view), area_(view.nearArea()), open_(grid.box()) {
    const CellBox& box = grid.box();
    std::vector<Coord> front;
    const auto reach = [&](Coord cell) {
        // Marking before pushing lets a cell enter `front` only once.
        if (!box.Contains(cell) || open_[cell] || grid.KindAt(cell).isOpaqueCube()) return;
        open_[cell] = true;
        front.push_back(cell);
    };
    const CellBox inner = box.Grown(Coord(-1));
    box.ForEachColumn([&](int x, int z) {
        // The empty sky is most of a world: only its lowest cells, and those beside a neighbour, need to flood.
        const int beside = grid.CeilingAround(x, z);
        for (int y = box.high.y; y > beside; --y) open_[{x, y, z}] = true;
        // `beside` may lie above the box, where `reach` would drop the cell.
        reach({x, std::min(beside, box.high.y), z});
        if (!view.rim) return;
        // Border columns start the flood at full height, inner ones only at their lowest cell.
        const int rimTop = inner.ContainsColumn(x, z) ? box.low.y : box.high.y;
        for (int y = box.low.y; y <= rimTop; ++y) reach({x, y, z});
    });
    for (Coord cell : view.inside) reach(cell);
    while (!front.empty()) {
        const Coord cell = front.back();
        front.pop_back();
        for (Side side : kSides) reach(cell + NormalOf(side));
    }
}

bool BlockSight::IsNear(Coord cell) const {
    return !area_ || area_->ContainsColumn(cell.x, cell.z);
}

}  // namespace tessera::detail
