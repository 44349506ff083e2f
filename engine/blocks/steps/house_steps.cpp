/*
 * Builds three parts of a house, a walled room, a flight of stairs and a roof, by filling,
 * clearing and putting cells on a `BuildingSite`. Each step lists its fields in `Describe` and
 * does its work in `Build`, and `HouseSteps` hands out the three kinds. Most of the geometry is a
 * box cut down to one layer by `LayerOf`, so a wall is a side of the room's box and a corner is a
 * side of that side. Later writes replace earlier ones, so the order within a `Build` matters.
 */
#include "engine/blocks/steps/step_kinds.h"

namespace tessera::detail {
namespace {

// Axis 1 is the vertical one. The wall helpers rely on this check: for a vertical side `AlongWall`
// would give 2 - 1 = 1, and an opening would be laid out along the height.
void RequireWallSide(Side side) {
    if (AxisOf(side) == 1) throw Error("expected PlusX, MinusX, PlusZ or MinusZ, found {}", EnumName(side));
}

/// The one layer of a box that lies on that side.
CellBox LayerOf(CellBox box, Side side) {
    const int axis = AxisOf(side);
    // Only this axis collapses; the other two keep their extent. Applied twice with sides at right
    // angles, it leaves an upright column.
    box.low[axis] = box.high[axis] = IsPositive(side) ? box.high[axis] : box.low[axis];
    return box;
}

/// The axis that runs along a wall.
int AlongWall(Side side) {
    // Swaps axes 0 and 2: a wall facing along x runs along z, and the other way round.
    return 2 - AxisOf(side);
}

struct Doorway {
    Side side = Side::MinusZ;
    int offset = 0;  ///< From the middle of the wall.
    int width = 2;
    int height = 3;

    static void Describe(Type<Doorway>& type) {
        type.Field("side", &Doorway::side).Field("offset", &Doorway::offset).Shorthand("side");
        type.Field("width", &Doorway::width).Field("height", &Doorway::height);
    }
};

struct WindowRow {
    std::string block = "air";
    int every = 3;
    int sill = 1;  ///< Blocks of wall under a window.
    int width = 1;
    int height = 2;
    std::vector<Side> sides{kWallSides.begin(), kWallSides.end()};

    static void Describe(Type<WindowRow>& type) {
        type.Field("block", &WindowRow::block).Field("every", &WindowRow::every).Field("sill", &WindowRow::sill);
        type.Field("width", &WindowRow::width).Field("height", &WindowRow::height).Field("sides", &WindowRow::sides);
        type.Shorthand("block");
    }
};

/// Four walls round an empty space. The lowest layer of its box is the floor's.
struct RoomStep : BuildStep {
    Coord from, to;
    std::string floor, ceiling, base, corners;
    std::vector<Doorway> doors;
    std::optional<WindowRow> windows;

    static void Describe(Type<RoomStep>& type) {
        DescribeStep(type, "room").Field("from", &RoomStep::from).Field("to", &RoomStep::to);
        type.Field("floor", &RoomStep::floor).Field("ceiling", &RoomStep::ceiling).Field("base", &RoomStep::base);
        type.Field("corners", &RoomStep::corners).Field("doors", &RoomStep::doors).Field("windows", &RoomStep::windows);
    }

    void Build(BuildingSite& site) const override {
        const CellBox box = CellBox::Between(from, to);
        // Shrinks by the wall's thickness on x and z but keeps the full height, so floor and
        // ceiling fit between the walls.
        const CellBox inside = box.Grown({-1, 0, -1});
        // Starts one layer up, so without a `floor` the ground in the lowest layer stays as it
        // was.
        site.Clear({inside.low + kCellAbove, inside.high});
        if (!floor.empty()) site.Fill(LayerOf(inside, Side::Bottom), site.Mix(floor));
        if (!ceiling.empty()) site.Fill(LayerOf(inside, Side::Top), site.Mix(ceiling));
        for (Side side : kWallSides) BuildWall(site, LayerOf(box, side));
        // Neighbouring walls share their corner columns, so the corners come after all four walls.
        // Pairing each side with the next one round reaches every corner once.
        if (!corners.empty()) {
            for (Side side : kWallSides) site.Fill(LayerOf(LayerOf(box, side), Turned(side, 1)), site.Mix(corners));
        }
        if (windows) CutWindows(site, box, *windows);
        // Doors come last, so that a door still opens fully where a window was cut.
        for (const Doorway& door : doors) {
            RequireWallSide(door.side);
            site.Clear(Opening(box, door.side, door.offset, 0, {door.width, door.height}));
        }
    }

    void BuildWall(BuildingSite& site, const CellBox& wall) const {
        site.Fill(wall, site.Mix(subject));
        // The base takes two layers: the one level with the floor and the first above it.
        if (!base.empty()) site.Fill({wall.low, {wall.high.x, wall.low.y + 1, wall.high.z}}, site.Mix(base));
    }

    static CellBox Opening(const CellBox& box, Side side, int offset, int sill, Int2 size) {
        CellBox hole = LayerOf(box, side);
        const int along = AlongWall(side);
        // Centres the opening, rounding toward the low end. In a wall 9 long, a door 2 wide starts
        // at (9 - 2) / 2 = 3 and takes cells 3 and 4, leaving 3 cells before it and 4 after. A
        // positive offset moves it toward the plus end of the axis.
        hole.low[along] += (box.size()[along] - size.x) / 2 + offset;
        hole.high[along] = hole.low[along] + size.x - 1;
        // The 1 skips the floor's layer. With sill 1 and height 2 the hole takes the second and
        // third layers above it.
        hole.low.y += 1 + sill;
        hole.high.y = hole.low.y + size.y - 1;
        return hole;
    }

    /// As many as fit with a block of wall beside each corner, centred on the wall.
    static void CutWindows(BuildingSite& site, const CellBox& box, const WindowRow& row) {
        // Guards both the division and the loop step below.
        if (row.every < 1) throw Error("windows.every: expected at least 1");
        for (Side side : row.sides) {
            RequireWallSide(side);
            // The 4 is a corner and a block of wall at either end. For a wall 12 long with `every`
            // 3 and `width` 1, spare is 7 and span 6, so the offsets are -3, 0 and 3 and the
            // windows lie in cells 2, 5 and 8.
            const int spare = box.size()[AlongWall(side)] - 4 - row.width;
            // A wall too short for one window is left whole; the other sides still get theirs.
            if (spare < 0) continue;
            const int span = spare / row.every * row.every;
            for (int along = 0; along <= span; along += row.every) {
                site.Fill(Opening(box, side, along - span / 2, row.sill, {row.width, row.height}), site.Mix(row.block));
            }
        }
    }
};

/// A flight that climbs one block with each step, with headroom cut above it.
struct StairsStep : BuildStep {
    Spot at;
    Side facing = Side::PlusZ;
    int count = 1;
    int width = 1;  ///< It widens to the climber's right.
    int headroom = 3;
    std::string under;

    static void Describe(Type<StairsStep>& type) {
        DescribeStep(type, "stairs").Field("at", &StairsStep::at).Field("facing", &StairsStep::facing);
        type.Field("count", &StairsStep::count).Field("width", &StairsStep::width);
        type.Field("headroom", &StairsStep::headroom).Field("under", &StairsStep::under);
    }

    void Build(BuildingSite& site) const override {
        RequireWallSide(facing);
        const BlockMix treads = site.Mix(subject, ":stair");
        const BlockMix support = site.Mix(under.empty() ? subject : under);
        const Coord foot = site.CellOf(at);
        for (int step = 0; step < count; ++step) {
            // Step 0 lies at the foot itself. Facing PlusZ, step 2 lies two up and two along +z.
            const Coord left = foot + (NormalOf(facing) + kCellAbove) * step;
            const CellBox tread = CellBox::Between(left, left + NormalOf(Turned(facing, 1)) * (width - 1));
            // Fills from the foot's height to just under the tread. At step 0 that range holds no
            // layer.
            site.Fill({tread.low - kCellAbove * step, tread.high - kCellAbove}, support);
            site.Clear({tread.low + kCellAbove, tread.high + kCellAbove * headroom});
            tread.ForEach([&](Coord cell) { site.Put(cell, treads, facing); });
        }
    }
};

enum class Ridge { X, Z, Point };

/// Slopes of stairs that rise from the rim of a rectangle. The walls are expected one block inside that rim.
struct RoofStep : BuildStep {
    Coord from, to;
    Ridge ridge = Ridge::X;
    std::string gable;

    static void Describe(Type<RoofStep>& type) {
        DescribeStep(type, "roof").Field("from", &RoofStep::from).Field("to", &RoofStep::to);
        type.Field("ridge", &RoofStep::ridge).Field("gable", &RoofStep::gable);
    }

    void Build(BuildingSite& site) const override {
        const BlockMix stairs = site.Mix(subject, ":stair");
        const BlockMix slabs = site.Mix(subject, ":slab");
        const std::optional<BlockMix> wall = gable.empty() ? std::nullopt : std::optional(site.Mix(gable));
        // Only the lower of the two heights counts; the slopes decide how high the roof gets.
        const CellBox eaves = LayerOf(CellBox::Between(from, to), Side::Bottom);
        const CellBox walls = eaves.Grown({-1, 0, -1});
        // Clips only the cells that are visited. The slope is still measured from the whole rim,
        // so the world's edge cuts a roof off without changing its shape.
        eaves.Within(site.box()).ForEach([&](Coord cell) {
            const auto [rise, uphill, crest] = SlopeAt(eaves, cell);
            site.Put(cell + kCellAbove * rise, crest ? slabs : stairs, uphill);
            // Picks the ring one block inside the rim. A rise of 4 fills layers 1 to 3 above the
            // eaves; a rise of 1 leaves no layer to fill, as under the low edge of a slope.
            if (wall && walls.Contains(cell) && !walls.Grown({-1, 0, -1}).Contains(cell)) {
                site.Fill({cell + kCellAbove, cell + kCellAbove * (rise - 1)}, *wall);
            }
        });
    }

    struct Slope {
        int rise = std::numeric_limits<int>::max();
        Side uphill = Side::PlusZ;
        bool crest = false;  ///< Two slopes meet here.
    };

    // The nearest rim that counts sets the height, and uphill points away from it.
    Slope SlopeAt(const CellBox& eaves, Coord cell) const {
        Slope slope;
        for (Side side : kWallSides) {
            const int axis = AxisOf(side);
            // A ridge along x has slopes that climb along z only, so the x sides are skipped.
            // `Point` uses all four.
            if ((ridge == Ridge::X && axis == 0) || (ridge == Ridge::Z && axis == 2)) continue;
            const int climbed = IsPositive(side) ? cell[axis] - eaves.low[axis] : eaves.high[axis] - cell[axis];
            // The crest test still sees the old rise, so it is true only on a tie. With ridge X
            // and 5 rows the rises are 0, 1, 2, 1, 0 and the middle row ties; with 4 rows they are
            // 0, 1, 1, 0 and no row is a crest.
            if (climbed <= slope.rise) slope = {climbed, side, climbed == slope.rise};
        }
        return slope;
    }
};

}  // namespace

std::vector<StepKind> HouseSteps() {
    return {KindOfStep<RoomStep>("room", "from to"), KindOfStep<StairsStep>("stairs", "at facing count"),
            KindOfStep<RoofStep>("roof", "from to")};
}

}  // namespace tessera::detail
