/*
 * Covers the solid or the liquid blocks of a grid with few boxes, grouped by surface. Cells that
 * are filled whole go through `CubeMerger`, other shapes through `ListParts`; `Joined` then fuses
 * touching boxes and converts pixels to blocks. Until that last step coordinates are integers, so
 * edges can be compared exactly.
 */
#include "engine/blocks/baking/box_merger.h"

#include <algorithm>
#include <map>

#include "engine/blocks/baking/block_parts.h"

namespace tessera::detail {
namespace {

/// Boxes in pixels of the grid, by surface.
using PartsBySurface = std::map<std::string, std::vector<BlockPart>>;

/// Covers the whole solid cells with boxes, each grown as far as it will go.
class CubeMerger {
public:
    explicit CubeMerger(const BlockGrid& grid) : grid_(grid), marks_(grid.box(), kNothing) {
        for (const BlockKind& kind : grid.kinds()) {
            // Kinds with the same surface share the index of the first one as their mark: surfaces
            // stone, dirt, stone give 0, 1, 0, so cells of both stone kinds can share a box.
            const auto first = std::ranges::find(grid.kinds(), kind.surface, &BlockKind::surface);
            kindMarks_.push_back(kind.fillsCell() ? static_cast<int16_t>(first - grid.kinds().begin()) : kNothing);
        }
        grid.box().ForEach([&](Coord cell) {
            const int16_t mark = kindMarks_[grid.At(cell).kind];
            // `IsBuried` asks `kindMarks_`, which is complete by now, and not `marks_`, which this
            // loop is still filling.
            if (mark != kNothing) marks_[cell] = IsBuried(cell) ? kBuried : mark;
        });
    }

    void AddTo(PartsBySurface& parts) {
        // Cells that are not buried go first and swallow buried ones as they grow; the second pass
        // boxes the buried cells left over.
        for (const bool buried : {false, true}) {
            grid_.box().ForEachColumn([&](int x, int z) {
                for (Coord cell(x, grid_.CeilingAt(x, z) - 1, z); cell.y >= grid_.box().low.y; --cell.y) {
                    if (marks_[cell] == kNothing || (marks_[cell] == kBuried) != buried) continue;
                    const CellBox box = Take(cell);
                    // `Take` has wiped the mark, so the surface comes from the grid. Cell bounds
                    // are inclusive, hence the + 1: cells 2 to 4 become pixels 32 to 80.
                    parts[grid_.KindAt(cell).surface].push_back(
                        {box.low * kPixelsPerBlock, (box.high + 1) * kPixelsPerBlock});
                }
            });
        }
    }

private:
    static constexpr int16_t kNothing = -1;
    static constexpr int16_t kBuried = -2;

    bool IsBuried(Coord cell) const {
        return std::ranges::all_of(kSides, [&](Side side) {
            const Coord next = cell + NormalOf(side);
            // Beyond the grid, the sides and the underside count as covered; the top does not.
            if (!grid_.box().Contains(next)) return side != Side::Top;
            return kindMarks_[grid_.At(next).kind] != kNothing;
        });
    }

    /// A box grows sideways only to take in more of its own surface; downwards it also takes what is buried.
    bool Accepts(const CellBox& layer, int16_t mark, bool needsOwn) const {
        bool fits = true, hasOwn = false;
        layer.ForEach([&](Coord cell) {
            // Cells outside the grid read as `kNothing`, which ends the growth there.
            const int16_t found = marks_.Get(cell, kNothing);
            fits = fits && (found == mark || found == kBuried);
            hasOwn = hasOwn || found == mark;
        });
        return fits && (hasOwn || !needsOwn);
    }

    // Grows a box from its start one layer at a time, first along x, then z, then down. In a grid
    // of 3 x 3 x 3 cells of one surface only the 9 top ones are not buried; from the low corner of
    // that layer the box takes those, then the 18 below.
    CellBox Take(Coord start) {
        const int16_t mark = marks_[start];
        CellBox box{start, start};
        for (Side side : {Side::PlusX, Side::PlusZ, Side::Bottom}) {
            for (;;) {
                const int axis = AxisOf(side);
                CellBox layer = box;
                layer.low[axis] = layer.high[axis] = IsPositive(side) ? box.high[axis] + 1 : box.low[axis] - 1;
                if (!Accepts(layer, mark, side != Side::Bottom)) break;
                box = {glm::min(box.low, layer.low), glm::max(box.high, layer.high)};
            }
        }
        box.ForEach([&](Coord cell) { marks_[cell] = kNothing; });
        return box;
    }

    const BlockGrid& grid_;
    std::vector<int16_t> kindMarks_;
    CellArray<int16_t> marks_;
};

void JoinAlong(std::vector<BlockPart>& parts, int axis) {
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    const auto section = [&](const BlockPart& p) { return std::array{p.low[a], p.high[a], p.low[b], p.high[b]}; };
    std::ranges::stable_sort(parts, {}, [&](const BlockPart& p) { return std::pair(section(p), p.low[axis]); });
    size_t kept = 0;
    for (const BlockPart& part : parts) {
        if (kept > 0 && section(parts[kept - 1]) == section(part) && parts[kept - 1].high[axis] == part.low[axis]) {
            parts[kept - 1].high[axis] = part.high[axis];
        } else {
            parts[kept++] = part;
        }
    }
    parts.resize(kept);
}

template <class Wanted>
PartsBySurface ListParts(const BlockGrid& grid, Wanted wanted) {
    PartsBySurface bySurface;
    std::vector<BlockPart> parts;
    grid.box().ForEachColumn([&](int x, int z) {
        for (Coord cell(x, grid.CeilingAt(x, z) - 1, z); cell.y >= grid.box().low.y; --cell.y) {
            const BlockKind& kind = grid.KindAt(cell);
            if (!wanted(kind)) continue;
            ListSolidParts(grid, cell, parts);
            const Coord corner = cell * kPixelsPerBlock;
            for (const BlockPart& part : parts) {
                bySurface[kind.surface].push_back({corner + part.low, corner + part.high});
            }
        }
    });
    return bySurface;
}

std::vector<SurfaceBoxes> Joined(PartsBySurface bySurface) {
    std::vector<SurfaceBoxes> result;
    for (auto& [surface, parts] : bySurface) {
        // Each pass can make the equal sections that the next one needs: a 2 x 2 square of slabs
        // becomes two strips along x, then one box along z.
        for (int axis : {1, 0, 2}) JoinAlong(parts, axis);
        SurfaceBoxes& group = result.emplace_back(SurfaceBoxes{surface, {}});
        constexpr float kPixel = 1.0f / kPixelsPerBlock;
        for (const BlockPart& part : parts) {
            group.boxes.push_back({Vec3(part.low) * kPixel, Vec3(part.high) * kPixel});
        }
    }
    return result;
}

}  // namespace

std::vector<SurfaceBoxes> MergeSolids(const BlockGrid& grid) {
    PartsBySurface parts = ListParts(grid, [](const BlockKind& kind) { return kind.isSolid() && !kind.fillsCell(); });
    // Sharing the map lets a slab at 16 to 24 fuse with a lone cube below it at 0 to 16 when their
    // surface is the same.
    CubeMerger(grid).AddTo(parts);
    return Joined(std::move(parts));
}

std::vector<SurfaceBoxes> MergeLiquids(const BlockGrid& grid) {
    // Where one liquid is two cells deep, the lower cell gives 0 to 14 and a brim 14 to 16, the
    // upper one 16 to 30: joined, one box 30 pixels high.
    return Joined(ListParts(grid, [](const BlockKind& kind) { return kind.shape == BlockShape::Liquid; }));
}

}  // namespace tessera::detail
