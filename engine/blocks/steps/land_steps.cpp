#include "engine/blocks/steps/step_kinds.h"

namespace tessera::detail {
namespace {

/// The cover of the land, and what lies under it.
class Strata {
public:
    Strata(BuildingSite& site, std::string_view cover, std::string_view soil, std::string_view rock)
        : site_(site),
          bottom_(site.box().low.y),
          cover_(site.Mix(cover)),
          soil_(site.Mix(soil)),
          rock_(site.Mix(rock)),
          air_(site.Mix("air")) {}

    /// Raises or lowers a column, so that its highest block is at that height.
    void SetTop(Int2 column, int top) {
        const int ground = site_.GroundAt(column);
        const auto at = [&](int y) { return Coord(column.x, y, column.y); };
        const int lowest = std::max(std::min(ground - 1, top), bottom_);
        site_.Fill({at(lowest), at(top - kSoilDepth - 1)}, rock_);
        site_.Fill({at(std::max(lowest, top - kSoilDepth)), at(top - 1)}, soil_);
        site_.Put(at(top), cover_);
        site_.Fill({at(top + 1), at(ground - 1)}, air_);
    }

private:
    static constexpr int kSoilDepth = 2;

    BuildingSite& site_;
    int bottom_;
    BlockMix cover_, soil_, rock_, air_;
};

struct LandStep : BuildStep {
    std::string soil = "dirt";
    std::string rock = "stone";

    template <class Step>
    static Type<Step>& DescribeLand(Type<Step>& type, const char* verb) {
        return DescribeStep(type, verb).Field("soil", &LandStep::soil).Field("rock", &LandStep::rock);
    }
};

/// The middle of the square, `coarse` wide, that a column lies in. Land made of such squares needs few triangles.
Int2 Coarsened(Int2 column, int coarse) {
    if (coarse < 1) throw Error("coarse: expected at least 1");
    return Int2(glm::floor(Vec2(column) / static_cast<float>(coarse))) * coarse + coarse / 2;
}

/// An ellipse on the land whose rim wanders by the share `rough` of its radius.
struct Outline {
    Coord centre;
    Vec2 radius;
    float rough;

    /// 0 in the centre and 1 on the rim.
    float DistanceOf(const BuildingSite& site, Int2 column) const {
        const float bumpSize = std::max(std::min(radius.x, radius.y) * 0.8f, 3.0f);
        const float distance = Length(Vec2(column - Int2(centre.x, centre.z)) / radius);
        return distance + rough * std::min(distance, 1.0f) * site.Noise(column, bumpSize);
    }

    /// The world's columns up to `margin` blocks beyond it.
    CellBox Extent(const BuildingSite& site, int margin) const {
        if (!(radius.x > 0 && radius.y > 0)) throw Error("radius: expected a number above 0");
        const Coord reach = CellAt(Vec3(radius.x, 0, radius.y) * (1 + rough)) + margin + 1;
        return CellBox{centre - reach, centre + reach}.Within(site.box());
    }
};

/// Land that rolls between the lowest and the highest layer of a box, and may rise toward its rim.
struct TerrainStep : LandStep {
    Coord from, to;
    float scale = 24;  ///< About the distance from one rise to the next.
    float rim = 0;     ///< The width of the rising border.
    float rimHeight = 10;
    int coarse = 1;

    static void Describe(Type<TerrainStep>& type) {
        DescribeLand(type, "terrain").Field("from", &TerrainStep::from).Field("to", &TerrainStep::to);
        type.Field("scale", &TerrainStep::scale).Field("rim", &TerrainStep::rim);
        type.Field("rimHeight", &TerrainStep::rimHeight).Field("coarse", &TerrainStep::coarse);
    }

    void Build(BuildingSite& site) const override {
        if (!(scale >= 1)) throw Error("scale: expected at least 1");
        const CellBox box = CellBox::Between(from, to);
        Strata strata(site, subject, soil, rock);
        box.Within(site.box()).ForEachColumn([&](int x, int z) {
            const Int2 at = Coarsened({x, z}, coarse);
            const float roll = 0.5f + 0.5f * site.Noise(at, scale);
            const int toEdge = std::min({at.x - box.low.x, box.high.x - at.x, at.y - box.low.z, box.high.z - at.y});
            const float border = rim > 0 ? SmoothStep(1, 0, static_cast<float>(toEdge) / rim) : 0;
            const float rise =
                roll * static_cast<float>(box.high.y - box.low.y) + border * rimHeight * (0.7f + 0.6f * roll);
            strata.SetTop({x, z}, box.low.y + RoundToInt(rise));
        });
    }
};

/// Raises the land, and never lowers it.
struct HillStep : LandStep {
    Spot at;
    Vec2 radius{8};
    float height = 4;
    float rough = 0.2f;
    float plateau = 0;  ///< The share of the radius that is flat; much of it gives cliffs.
    int coarse = 1;

    static void Describe(Type<HillStep>& type) {
        DescribeLand(type, "hill").Field("at", &HillStep::at).Field("radius", &HillStep::radius);
        type.Field("height", &HillStep::height).Field("rough", &HillStep::rough).Field("plateau", &HillStep::plateau);
        type.Field("coarse", &HillStep::coarse);
    }

    void Build(BuildingSite& site) const override {
        Strata strata(site, subject, soil, rock);
        const Outline foot{site.CellOf(at), radius, rough};
        foot.Extent(site, coarse).ForEachColumn([&](int x, int z) {
            const Int2 column(x, z);
            const float distance = foot.DistanceOf(site, Coarsened(column, coarse));
            const int rise = RoundToInt(SmoothStep(height, 0, InverseLerp(plateau, 1, distance)));
            const int top = foot.centre.y - 1 + rise;
            if (rise > 0 && top >= site.GroundAt(column)) strata.SetTop(column, top);
        });
    }
};

/// Makes a rectangle of the land flat, and eases the land round it toward that height.
struct LevelStep : LandStep {
    Coord from, to;
    float blend = 4;

    static void Describe(Type<LevelStep>& type) {
        DescribeLand(type, "level").Field("from", &LevelStep::from).Field("to", &LevelStep::to);
        type.Field("blend", &LevelStep::blend);
    }

    void Build(BuildingSite& site) const override {
        Strata strata(site, subject, soil, rock);
        const CellBox flat = CellBox::Between(from, to);
        const int reach = CeilToInt(blend);
        flat.Grown({reach, 0, reach}).Within(site.box()).ForEachColumn([&](int x, int z) {
            const Coord cell(x, flat.low.y, z);
            const float distance = Length(Vec3(cell - glm::clamp(cell, flat.low, flat.high)));
            const float width = blend * (0.8f + 0.2f * site.Noise(Int2(x, z), 7));
            if (distance > std::max(width, 0.0f)) return;
            const auto old = static_cast<float>(site.GroundAt({x, z}) - 1);
            const float share = distance > 0 ? distance / width : 0;
            strata.SetTop({x, z}, RoundToInt(SmoothStep(static_cast<float>(flat.low.y), old, share)));
        });
    }
};

/// A basin whose highest layer of liquid is at the height of `at`, with a shore that holds it in.
struct PondStep : BuildStep {
    Coord at;
    Vec2 radius{5};
    float depth = 2;
    float rough = 0.2f;
    std::string bed = "sand";

    static void Describe(Type<PondStep>& type) {
        DescribeStep(type, "pond").Field("at", &PondStep::at).Field("radius", &PondStep::radius);
        type.Field("depth", &PondStep::depth).Field("rough", &PondStep::rough).Field("bed", &PondStep::bed);
    }

    void Build(BuildingSite& site) const override {
        constexpr float kShoreWidth = 1.5f;
        Strata strata(site, bed, bed, bed);
        const BlockMix liquid = site.Mix(subject);
        const float shore = 1 + kShoreWidth / std::min(radius.x, radius.y);
        const Outline rim{at, radius, rough};
        rim.Extent(site, CeilToInt((shore - 1) * std::max(radius.x, radius.y))).ForEachColumn([&](int x, int z) {
            const Int2 column(x, z);
            const float distance = rim.DistanceOf(site, column);
            if (distance < 1) {
                const int floor = at.y - CeilToInt(depth * (1 - distance * distance));
                strata.SetTop(column, floor);
                site.Fill({{column.x, floor + 1, column.y}, {column.x, at.y, column.y}}, liquid);
            } else if (distance < shore && site.GroundAt(column) <= at.y + 1 &&
                       site.KindAt({column.x, at.y, column.y}).shape != BlockShape::Liquid) {
                strata.SetTop(column, at.y);
            }
        });
    }
};

}  // namespace

std::vector<StepKind> LandSteps() {
    return {KindOfStep<TerrainStep>("terrain", "from to"), KindOfStep<HillStep>("hill", "at radius height"),
            KindOfStep<LevelStep>("level", "from to"), KindOfStep<PondStep>("pond", "at radius")};
}

}  // namespace tessera::detail
