/*
 * Places things made elsewhere or at random: stored structures, repeated lists of steps, and
 * blocks or structures strewn over the ground. Stamps and repeats run their nested steps on an
 * inner site with its own pose. The strewing steps share one search, `Strew`, which hands every
 * place it accepts to a callback that does the building. Search and callback draw from the same
 * random numbers, so a change in what a callback draws moves all later places.
 */
#include "engine/blocks/steps/step_kinds.h"
#include "engine/math/random.h"

namespace tessera::detail {
namespace {

// Runs the steps of a stored structure in the given pose. The local handle is held until the run
// is over, since the steps belong to the structure.
void Stamp(const BuildingSite& site, std::string_view name, const StampPose& pose, const Named<std::string>& swap) {
    const Shared<Structure> structure = Assets::Load<Structure>(name);
    InFile(Assets::JsonFile(Structure::kFolder, name), [&] { site.Inner(pose, swap).Run(structure->steps); });
}

struct StampStep : BuildStep {
    Spot at;
    int turn = 0;  ///< Degrees, clockwise seen from above.
    bool mirror = false;
    Named<std::string> swap;

    static void Describe(Type<StampStep>& type) {
        DescribeStep(type, "stamp").Field("at", &StampStep::at).Field("turn", &StampStep::turn);
        type.Field("mirror", &StampStep::mirror).Field("swap", &StampStep::swap);
    }

    void Build(BuildingSite& site) const override {
        if (turn % 90 != 0) throw Error("turn: expected a multiple of 90");
        // The pose counts quarter turns, and the check above keeps this division exact. 450
        // becomes 5 and -90 becomes -1; they are not wrapped here.
        Stamp(site, subject, {site.CellOf(at), turn / 90, mirror}, swap);
    }
};

struct RepeatStep : BuildStep {
    int count = 0;
    Coord by;
    BuildSteps steps;

    static void Describe(Type<RepeatStep>& type) {
        type.Extends<BuildStep>().Field("repeat", &RepeatStep::count).Field("by", &RepeatStep::by);
        type.Field("steps", &RepeatStep::steps);
    }

    void Build(BuildingSite& site) const override {
        // The first copy is not shifted, so `count` is the number of copies. With `by` 4 along x
        // and a count of 3, the origins are 0, 4 and 8.
        for (int i = 0; i < count; ++i) site.Inner({.origin = by * i}).Run(steps);
    }
};

/// Finds random free places on the ground of a rectangle.
struct StrewingStep : BuildStep {
    // The corners may come in either order; `Strew` sorts them.
    Int2 from, to;
    int count = 0;  ///< At most: it stops when the rectangle seems full.
    // The least distance between places, measured without height; 0 turns the test off.
    float spacing = 0;
    std::string on;
    std::vector<std::array<int, 4>> avoid;  ///< Rectangles, each from x, z to x, z.

    template <class Step>
    static Type<Step>& DescribeStrewing(Type<Step>& type, const char* verb) {
        DescribeStep(type, verb).Field("from", &StrewingStep::from).Field("to", &StrewingStep::to);
        type.Field("count", &StrewingStep::count).Field("spacing", &StrewingStep::spacing);
        return type.Field("on", &StrewingStep::on).Field("avoid", &StrewingStep::avoid);
    }

    std::optional<BlockMix> Grounds(BuildingSite& site) const {
        return on.empty() ? std::nullopt : std::optional(site.Mix(on));
    }

    // Gives the cell above the ground in a column, or nothing if it is avoided, occupied or on the
    // wrong ground.
    std::optional<Coord> FreeCellAt(const BuildingSite& site, Int2 column,
                                    const std::optional<BlockMix>& grounds) const {
        const Coord cell = site.CellOf({column});
        const bool avoided = std::ranges::any_of(
            avoid, [&](const auto& area) { return CellBox::OfColumns(area).ContainsColumn(cell.x, cell.z); });
        const Coord below = cell - kCellAbove;
        // With `on`, the block below only has to belong to that mix; without it, the block must
        // fill its cell.
        const bool grounded = grounds ? site.Holds(below, *grounds) : site.KindAt(below).fillsCell();
        if (avoided || !grounded || site.KindAt(cell).shape != BlockShape::Empty) return std::nullopt;
        return cell;
    }

    template <class Place>
    void Strew(BuildingSite& site, Place place) const {
        // A rejected place costs a try too, so the search ends even if nothing is free: a count of
        // 5 allows 200 tries.
        constexpr int kTriesEach = 40;
        const std::optional<BlockMix> grounds = Grounds(site);
        const Int2 low = glm::min(from, to), high = glm::max(from, to);
        // The subject is stirred in, so that two steps over one rectangle do not try the same places.
        Rng rng(site.Hash({low.x, static_cast<int>(subject.size()), low.y}));
        std::vector<Coord> taken;
        for (int tries = count * kTriesEach; tries > 0 && Size(taken) < count; --tries) {
            // The + 1 lets the far edge be drawn, as the upper bound is left out.
            const Int2 column{rng.Range(low.x, high.x + 1), rng.Range(low.y, high.y + 1)};
            const std::optional<Coord> cell = FreeCellAt(site, column, grounds);
            const auto crowds = [&](Coord other) { return Length(Flat(Vec3(other - *cell))) < spacing; };
            // `crowds` reads `*cell`, so the test for an empty cell has to come first. A place at
            // exactly `spacing` is accepted.
            if (!cell || (spacing > 0 && std::ranges::any_of(taken, crowds))) continue;
            taken.push_back(*cell);
            place(*cell, rng);
        }
    }
};

struct ScatterStep : StrewingStep {
    int clump = 1;  ///< Up to this many of one block grow together.

    static void Describe(Type<ScatterStep>& type) {
        DescribeStrewing(type, "scatter").Field("clump", &ScatterStep::clump);
    }

    void Build(BuildingSite& site) const override {
        // Only the names and their weights are needed. One name is picked for each place, so a
        // clump is all of one block.
        const WeightedNames choice = site.Mix(subject).choice;
        const std::optional<BlockMix> grounds = Grounds(site);
        // The square root lets the area grow in step with the clump: 9 blocks scale the offsets by
        // 3. The lower bound keeps it defined for a clump of 0 or less.
        const float reach = std::sqrt(static_cast<float>(std::max(clump, 1)));
        Strew(site, [&](Coord cell, Rng& rng) {
            const BlockMix block = site.Mix(choice.names()[site.Pick(choice, cell)]);
            site.Put(cell, block);
            // Starts at 1 because the first block is already down. A neighbour that is not free is
            // dropped, not tried again. Neighbours are not held to `spacing` or to the rectangle.
            for (int i = 1; i < clump; ++i) {
                const Int2 column = Int2(cell.x, cell.z) + Int2(glm::round(rng.InCircle() * reach));
                if (const auto beside = FreeCellAt(site, column, grounds)) site.Put(*beside, block);
            }
        });
    }
};

/// Scatters structures, each turned and mirrored at random.
struct StampsStep : StrewingStep {
    Named<std::string> swap;

    static void Describe(Type<StampsStep>& type) { DescribeStrewing(type, "stamps").Field("swap", &StampsStep::swap); }

    void Build(BuildingSite& site) const override {
        const WeightedNames choice(subject);
        // A misspelt name is an error even when chance never picks it.
        for (const std::string& name : choice.names()) Assets::Load<Structure>(name);
        Strew(site, [&](Coord cell, Rng& rng) {
            // The braces fix the order of the draws, turn before mirror. The turn is 0 to 3
            // quarter turns.
            Stamp(site, choice.names()[site.Pick(choice, cell)], {cell, rng.Range(0, 4), rng.Chance(0.5f)}, swap);
        });
    }
};

}  // namespace

std::vector<StepKind> PlacingSteps() {
    return {KindOfStep<StampStep>("stamp", "at"), KindOfStep<RepeatStep>("repeat", "by steps"),
            KindOfStep<ScatterStep>("scatter", "from to count"), KindOfStep<StampsStep>("stamps", "from to count")};
}

}  // namespace tessera::detail
