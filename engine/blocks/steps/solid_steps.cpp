/*
 * Builds plain solids, namely boxes, balls, cylinders, cones and shapes drawn as text, by deciding
 * cell by cell what to put. The round ones walk a box that surely holds the shape, clipped to the
 * world, and test the distance of each cell from the centre. Hollows and gaps are skipped, not
 * cleared, so whatever was there stays.
 */
#include "engine/blocks/steps/step_kinds.h"

namespace tessera::detail {
namespace {

/// How far apart the bumps of a rough ball are.
constexpr float kBumpSize = 2.7f;

/// A box, or one cell.
struct FillStep : BuildStep {
    std::optional<Coord> from, to;
    std::optional<Spot> at;

    static void Describe(Type<FillStep>& type) {
        DescribeStep(type, "fill").Field("from", &FillStep::from).Field("to", &FillStep::to).Field("at", &FillStep::at);
    }

    void Build(BuildingSite& site) const override {
        // A single cell needs `at` alone; any mix with `from` or `to`, or only one of those two,
        // is an error.
        if (at && !from && !to) return site.Put(site.CellOf(*at), site.Mix(subject));
        if (at || !from || !to) throw Error("\"fill\" needs either \"at\", or \"from\" and \"to\"");
        site.Fill(CellBox::Between(*from, *to), site.Mix(subject));
    }
};

struct SphereStep : BuildStep {
    Spot at;
    // One radius for each axis, so the ball may be an ellipsoid.
    Vec3 radius{1};
    float rough = 0;  ///< The share of the radius by which the surface wanders.
    float shell = 0;  ///< Above 0 only a shell this thick is built.

    static void Describe(Type<SphereStep>& type) {
        DescribeStep(type, "sphere").Field("at", &SphereStep::at).Field("radius", &SphereStep::radius);
        type.Field("rough", &SphereStep::rough).Field("shell", &SphereStep::shell);
    }

    void Build(BuildingSite& site) const override {
        const BlockMix mix = site.Mix(subject);
        const Coord centre = site.CellOf(at);
        // Reaches as far as the largest bump, with one cell more for the fraction lost in whole
        // cells.
        const Coord reach = CellAt(radius * (1 + rough)) + 1;
        CellBox{centre - reach, centre + reach}.Within(site.box()).ForEach([&](Coord cell) {
            const Vec3 offset(cell - centre);
            const float distance = Length(offset / radius);
            // Written as a negation so that NaN fails too: a radius of 0 divides 0 by 0 at the
            // centre.
            if (!(distance <= 1 + rough)) return;
            // Noise is sampled only where it can matter. With rough 0.2, a cell at distance 0.7 is
            // inside whatever the bumps do, so a solid ball skips it; a shell needs it for its
            // inner surface as well.
            const float limit = distance > 1 - rough || shell > 0 ? 1 + rough * site.Noise(cell, kBumpSize) : 1;
            // The hollow is a smaller ellipsoid with the same limit, so both surfaces wander
            // together. Radius 5 with shell 2 leaves an inner radius of 3. The lower bound keeps
            // the divisor above 0 when the shell is thicker than the radius.
            const bool inHollow = shell > 0 && Length(offset / glm::max(radius - shell, 0.01f)) <= limit;
            if (distance <= limit && !inHollow) site.Put(cell, mix);
        });
    }
};

/// An upright cylinder or cone, or with `along` one that lies on its side.
struct CylinderStep : BuildStep {
    Spot at;
    float radius = 1;
    std::optional<float> topRadius;
    int height = 1;
    float shell = 0;
    Side along = Side::Top;

    static void Describe(Type<CylinderStep>& type) {
        DescribeStep(type, "cylinder").Field("at", &CylinderStep::at).Field("radius", &CylinderStep::radius);
        type.Field("topRadius", &CylinderStep::topRadius).Field("height", &CylinderStep::height);
        type.Field("shell", &CylinderStep::shell).Field("along", &CylinderStep::along);
    }

    void Build(BuildingSite& site) const override {
        const BlockMix mix = site.Mix(subject);
        const Coord base = site.CellOf(at);
        for (int layer = 0; layer < height; ++layer) {
            // Runs from 0 at the base to 1 at the last layer. From radius 4 to 0 over 5 layers,
            // layer 2 has share 0.5 and radius 2. A height of 1 gives share 0, so `topRadius` has
            // no effect.
            const float share = static_cast<float>(layer) / static_cast<float>(std::max(height - 1, 1));
            const float outer = Lerp(radius, topRadius.value_or(radius), share);
            const Coord centre = base + NormalOf(along) * layer;
            // The reach is 0 along the cylinder's own axis, so every layer is a disc one cell
            // thick.
            const Coord reach = (1 - glm::abs(NormalOf(along))) * CeilToInt(outer);
            CellBox{centre - reach, centre + reach}.Within(site.box()).ForEach([&](Coord cell) {
                const float distance = Length(Vec3(cell - centre));
                // With radius 4 and shell 1, only cells farther than 3 and up to 4 from the axis
                // are built.
                if (distance <= outer && (shell <= 0 || distance > outer - shell)) site.Put(cell, mix);
            });
        }
    }
};

/// Blocks drawn as characters: layers from the bottom up, rows along +z, characters along +x.
struct LayersStep : BuildStep {
    std::vector<std::vector<std::string>> layers;
    Named<std::string> key;
    // The default has a height, so the drawing starts at the origin and not on the ground.
    Spot at{{0, 0}, 0};

    static void Describe(Type<LayersStep>& type) {
        type.Extends<BuildStep>().Field("layers", &LayersStep::layers).Field("key", &LayersStep::key);
        type.Field("at", &LayersStep::at);
    }

    void Build(BuildingSite& site) const override {
        std::map<char, BlockMix> mixes;
        for (const auto& [letter, text] : key) {
            // Counts bytes, as the rows are read byte by byte too; a letter outside ASCII takes
            // several in UTF-8 and is refused.
            if (letter.size() != 1) throw Error("key: \"{}\" is not one character", letter);
            mixes.emplace(letter.front(), site.Mix(text));
        }
        const Coord corner = site.CellOf(at);
        for (size_t y = 0; y < layers.size(); ++y) {
            for (size_t z = 0; z < layers[y].size(); ++z) {
                const std::string& row = layers[y][z];
                for (size_t x = 0; x < row.size(); ++x) {
                    // Tested before the key, so a dot or a space leaves its cell alone even if the
                    // key lists it.
                    if (row[x] == '.' || row[x] == ' ') continue;
                    const auto mix = mixes.find(row[x]);
                    if (mix == mixes.end()) throw Error("layers[{}][{}]: '{}' is not in the key", y, z, row[x]);
                    site.Put(corner + Coord(x, y, z), mix->second);
                }
            }
        }
    }
};

}  // namespace

std::vector<StepKind> SolidSteps() {
    return {KindOfStep<FillStep>("fill", ""), KindOfStep<SphereStep>("sphere", "at radius"),
            KindOfStep<CylinderStep>("cylinder", "at radius height"), KindOfStep<LayersStep>("layers", "key")};
}

}  // namespace tessera::detail
