/*
 * Turns the block in a cell into boxes, for drawing and for collision. A shape picks its constant
 * parts, `FacingOf` settles a side from the block or its neighbours, and `Posed` turns and flips
 * the parts to suit. Collision starts from the drawn parts and thickens sheets, except that fences
 * and empty shapes get boxes of their own.
 */
#include "engine/blocks/baking/block_parts.h"

namespace tessera::detail {
namespace {

// Every part is given as it stands when its block faces +z.
constexpr BlockPart kSlab{{0, 0, 0}, {16, 8, 16}};
constexpr BlockPart kStairFoot{{0, 0, 0}, {16, 8, 8}};
constexpr BlockPart kStairBack{{0, 0, 8}, {16, 16, 16}};
constexpr BlockPart kPillar{{3, 0, 3}, {13, 16, 13}};
constexpr BlockPart kPost{{6, 0, 6}, {10, 16, 10}};
constexpr BlockPart kFenceLowRail{{7, 4, 10}, {9, 7, 16}};
constexpr BlockPart kFenceHighRail{{7, 11, 10}, {9, 14, 16}};
constexpr BlockPart kFencePanel{{6, 0, 10}, {10, 16, 16}};
constexpr BlockPart kPane{{0, 0, 8}, {16, 16, 8}};
// One pixel off the wall at z = 16, so the two surfaces don't coincide.
constexpr BlockPart kDecal{{0, 0, 15}, {16, 16, 15}};
constexpr BlockPart kLiquid{{0, 0, 0}, {16, 14, 16}};
/// A part of its own, because it shows above a neighbouring surface: at the foot of a waterfall.
constexpr BlockPart kLiquidBrim{{0, 14, 0}, {16, 16, 16}};

// Each turn takes +z to +x. The count is the side's enum value, so the wall sides must be numbered
// in the order +z, +x, -z, -x. Mirroring swaps the roles of low and high: the stair back, z 8 to
// 16, lies at x 8 to 16 after one turn and at z 0 to 8 after two.
BlockPart Posed(BlockPart part, Side facing, bool upsideDown = false) {
    for (int turn = 0; turn < static_cast<int>(facing); ++turn) {
        part = {{part.low.z, part.low.y, kPixelsPerBlock - part.high.x},
                {part.high.z, part.high.y, kPixelsPerBlock - part.low.x}};
    }
    if (!upsideDown) return part;
    return {{part.low.x, kPixelsPerBlock - part.high.y, part.low.z},
            {part.high.x, kPixelsPerBlock - part.low.y, part.high.z}};
}

bool Joins(const BlockGrid& grid, Coord cell, Side side) {
    const BlockKind& neighbour = grid.KindAt(cell + NormalOf(side));
    return neighbour.shape == grid.KindAt(cell).shape || (neighbour.shape == BlockShape::Cube && !neighbour.foliage);
}

/// A pane that was given no facing lines up with its neighbours, and a decal finds a wall.
Side FacingOf(const BlockGrid& grid, Coord cell) {
    const Block block = grid.At(cell);
    const BlockShape shape = grid.KindAt(cell).shape;
    if (block.hasFacing) return block.facing();
    if (shape == BlockShape::Pane) {
        // The unturned pane runs along x and wins a tie; more joins along z turn it by a quarter.
        const int alongX = Joins(grid, cell, Side::PlusX) + Joins(grid, cell, Side::MinusX);
        const int alongZ = Joins(grid, cell, Side::PlusZ) + Joins(grid, cell, Side::MinusZ);
        return alongZ > alongX ? Side::PlusX : Side::PlusZ;
    }
    if (shape == BlockShape::Decal) {
        for (Side side : kWallSides) {
            if (grid.KindAt(cell + NormalOf(side)).shape == BlockShape::Cube) return side;
        }
    }
    return Side::PlusZ;
}

// Arms reach from z = 10, the face of the post, to the cell's border at 16, so those of two
// neighbours meet. The block's own facing plays no part.
void AddFence(const BlockGrid& grid, Coord cell, std::initializer_list<BlockPart> arm, std::vector<BlockPart>& parts) {
    parts.push_back(kPost);
    for (Side side : kWallSides) {
        if (!Joins(grid, cell, side)) continue;
        for (const BlockPart& part : arm) parts.push_back(Posed(part, side));
    }
}

}  // namespace

void ListDrawnParts(const BlockGrid& grid, Coord cell, std::vector<BlockPart>& parts) {
    parts.clear();
    const BlockKind& kind = grid.KindAt(cell);
    const auto add = [&](const BlockPart& part) {
        parts.push_back(Posed(part, FacingOf(grid, cell), grid.At(cell).upsideDown));
    };
    switch (kind.shape) {
        case BlockShape::Empty:
        case BlockShape::Plant: break;
        // A default part is the whole cell.
        case BlockShape::Cube: parts.emplace_back(); break;
        case BlockShape::Slab: add(kSlab); break;
        case BlockShape::Post: add(kPost); break;
        case BlockShape::Pillar: add(kPillar); break;
        case BlockShape::Pane: add(kPane); break;
        case BlockShape::Decal: add(kDecal); break;
        case BlockShape::Fence: AddFence(grid, cell, {kFenceLowRail, kFenceHighRail}, parts); break;
        case BlockShape::Stair:
            add(kStairFoot);
            add(kStairBack);
            break;
        case BlockShape::Liquid:
            parts.push_back(kLiquid);
            // Liquid stops at 14 pixels; under more liquid the brim closes the gap up to 16.
            if (grid.KindAt(cell + kCellAbove).shape == BlockShape::Liquid) parts.push_back(kLiquidBrim);
            break;
        case BlockShape::Boxes:
            for (const auto& box : kind.boxes) add({{box[0], box[1], box[2]}, {box[3], box[4], box[5]}});
            break;
    }
}

void ListSolidParts(const BlockGrid& grid, Coord cell, std::vector<BlockPart>& parts) {
    const BlockShape shape = grid.KindAt(cell).shape;
    parts.clear();
    if (shape == BlockShape::Fence) return AddFence(grid, cell, {kFencePanel}, parts);
    // Nothing is drawn for this shape, yet here it gives a full cell.
    if (shape == BlockShape::Empty) return parts.push_back({});
    ListDrawnParts(grid, cell, parts);
    for (BlockPart& part : parts) {
        // A sheet gains a pixel on both sides: a pane at z = 8 becomes 7 to 9. The clamp keeps one
        // on the cell's border from sticking out, which leaves it one pixel thick.
        const Int3 flat(glm::equal(part.low, part.high));
        part = {glm::max(part.low - flat, 0), glm::min(part.high + flat, kPixelsPerBlock)};
    }
}

}  // namespace tessera::detail
