/*
 * Runs build steps against the grid through a movable frame: `ToGrid` and `FromGrid` convert
 * between a structure's coordinates and the grid's. `Run` gives each step its own copy of the
 * site, and `Inner` derives one for a stamped structure by composing its pose with the current
 * one. All copies refer to one grid, so a step sees what earlier ones built. Blocks come from
 * `Mix`, which applies the swaps, and are placed by `Put`, which turns them into the grid's
 * directions.
 */
#include "engine/blocks/steps/building_site.h"

#include <glm/gtc/noise.hpp>

namespace tessera {
namespace {

constexpr int kDeepestNesting = 12;
/// Gradient noise seldom leaves two thirds of its range.
constexpr float kNoiseGain = 1.5f;

Vec3 NoiseOffset(int seed) {
    return Vec3(17.31f, 5.77f, 41.13f) * static_cast<float>(seed % 997 + 1);
}

}  // namespace

Value Codec<Spot>::Write(const Spot& spot) {
    return spot.height ? ToValue(Coord(spot.column.x, *spot.height, spot.column.y)) : ToValue(spot.column);
}

void Codec<Spot>::Read(const Value& source, Spot& target, Reader& reader) {
    const auto numbers = FromValue<std::vector<int>>(source, reader);
    if (numbers.size() != 2 && numbers.size() != 3) source.Reject("[x, y, z] or [x, z]");
    // The first and last numbers are x and z in both forms: [5, 9, -2] gives column (5, -2) and
    // height 9.
    target = {{numbers.front(), numbers.back()}, numbers.size() == 3 ? std::optional(numbers[1]) : std::nullopt};
}

void BuildingSite::Run(const BuildSteps& steps) const {
    AtPlace("steps", [&] {
        for (size_t i = 0; i < steps.size(); ++i) {
            AtPlace(i, [&] {
                const BuildStep& step = *steps[i].step;
                // A fresh copy keeps this step's seed and limit from reaching the next. A step
                // without `replacing` keeps the limit inherited from the step that stamped its
                // structure.
                BuildingSite site = *this;
                // Added as unsigned so that large seeds wrap; signed overflow would be undefined.
                site.seed_ = static_cast<int>(static_cast<unsigned>(seed_) + static_cast<unsigned>(step.seed));
                if (!step.replacing.empty()) site.replacing_ = site.Mix(step.replacing);
                step.Build(site);
            });
        }
    });
}

BuildingSite BuildingSite::Inner(const StampPose& pose, const Named<std::string>& swaps) const {
    if (depth_ == kDeepestNesting) throw Error("nested too deeply; does a structure stamp itself?");
    BuildingSite inner = *this;
    ++inner.depth_;
    inner.origin_ = ToGrid(pose.origin);
    // Subtracting `origin_` leaves a bare direction. On an unturned site, one quarter without
    // mirroring makes `right_` (0, 0, -1) and `forward_` (1, 0, 0).
    const auto axis = [&](Side side) { return ToGrid(NormalOf(Turned(side, pose.quarters))) - origin_; };
    inner.right_ = axis(pose.mirrored ? Side::MinusX : Side::PlusX);
    inner.forward_ = axis(Side::PlusZ);
    // In front, so that the structure's own swaps apply first and the outer ones then see their
    // result.
    if (!swaps.empty()) inner.swaps_.insert(inner.swaps_.begin(), swaps);
    return inner;
}

std::string BuildingSite::Swapped(std::string word) const {
    for (const Named<std::string>& swaps : swaps_) {
        const std::string name = word.substr(0, word.find(':'));
        const auto swap = std::ranges::find(swaps, name, &Named<std::string>::value_type::first);
        // The pieces after the name stay, except for air: swapping "stone" for "brick" turns
        // "stone:slab" into "brick:slab". Each layer looks up one name once, so two names may
        // trade places.
        if (swap != swaps.end()) word = swap->second == "air" ? "air" : swap->second + word.substr(name.size());
    }
    return word;
}

BlockMix BuildingSite::Mix(std::string_view text, std::string_view suffix) {
    BlockMix mix{WeightedNames(text), {}};
    for (const std::string& name : mix.choice.names()) {
        mix.blocks.push_back(ParseBlock(grid_, Swapped(name + std::string(suffix))));
    }
    return mix;
}

void BuildingSite::Put(Coord cell, const BlockMix& mix, std::optional<Side> facing) {
    if (replacing_ && !Holds(cell, *replacing_)) return;
    Block block = mix.blocks[Pick(mix.choice, cell)];
    // Sides are in the structure's directions until here: after one quarter turn, +z is stored as
    // +x.
    if (facing || block.hasFacing) block = block.Facing(ToGrid(facing.value_or(block.facing())));
    grid_.Set(ToGrid(cell), block);
}

void BuildingSite::Fill(const CellBox& cells, const BlockMix& mix) {
    // Clipping first bounds the loop by the world, however large the box.
    cells.Within(box()).ForEach([&](Coord cell) { Put(cell, mix); });
}

CellBox BuildingSite::box() const {
    // A turn can swap the corners, so `Between` sorts them again.
    return CellBox::Between(FromGrid(grid_.box().low), FromGrid(grid_.box().high));
}

bool BuildingSite::Holds(Coord cell, const BlockMix& anyOf) const {
    const Block found = grid_.At(ToGrid(cell));
    // Facing is ignored, but a reshaped block is a kind of its own, so "stone" does not match a
    // slab of it.
    return std::ranges::any_of(anyOf.blocks, [&](Block block) { return block.kind == found.kind; });
}

int BuildingSite::GroundAt(Int2 column) const {
    const Coord cell = ToGrid(Coord(column.x, 0, column.y));
    return grid_.GroundAt(cell.x, cell.z) - origin_.y;
}

Coord BuildingSite::CellOf(const Spot& spot) const {
    return {spot.column.x, spot.height ? *spot.height : GroundAt(spot.column), spot.column.y};
}

float BuildingSite::Noise(Coord cell, float size) const {
    // Sampled at the grid's cell, which is why stamps differ. A raw 0.8 becomes 1.2 and is cut to
    // 1.
    return Clamp(glm::perlin(Vec3(ToGrid(cell)) / size + NoiseOffset(seed_)) * kNoiseGain, -1.0f, 1.0f);
}

float BuildingSite::Noise(Int2 column, float size) const {
    const Vec3 at = Vec3(ToGrid(Coord(column.x, 0, column.y))) / size + NoiseOffset(seed_);
    return Clamp(glm::perlin(Vec2(at.x, at.z)) * kNoiseGain, -1.0f, 1.0f);
}

Coord BuildingSite::FromGrid(Coord cell) const {
    const Coord offset = cell - origin_;
    // `right_` and `forward_` are level, perpendicular and one cell long, so two dot products undo
    // `ToGrid`. With (0, 0, -1), (1, 0, 0) and origin 0, cell (2, 5, 3) goes to (3, 5, -2) and
    // back.
    return {offset.x * right_.x + offset.z * right_.z, offset.y, offset.x * forward_.x + offset.z * forward_.z};
}

Side BuildingSite::ToGrid(Side side) const {
    const Coord normal = ToGrid(NormalOf(side)) - origin_;
    // The search needs no check for failure, because quarter turns and mirroring map each side's
    // normal onto another side's.
    return *std::ranges::find(kSides, normal, NormalOf);
}

}  // namespace tessera
