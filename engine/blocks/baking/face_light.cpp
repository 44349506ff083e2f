#include "engine/blocks/baking/face_light.h"

#include "engine/blocks/baking/block_face.h"

namespace tessera::detail {
namespace {

/// A corner's brightness by the number of cubes that crowd it.
constexpr std::array kOcclusion = {1.0f, 0.78f, 0.66f, 0.54f};
/// A corner with no more than this share of sun is in full shadow, and the reverse: crisper edges, and more merging.
constexpr float kShadowEdge = 0.25f;
/// Sun rays start just off the middle of their face.
constexpr float kRayStart = 0.48f;

}  // namespace

FaceLight::FaceLight(const LightField& field, const BlockGrid& grid, const CellBox& chunk)
    : field_(field), grid_(grid), rays_(chunk.Grown(Coord(1))) {}

LightSample FaceLight::Sample(Coord front, Side side) {
    LightSample sample = field_.In(front);
    if (!field_.FacesSun(side)) return sample;
    SunRays& rays = rays_[front];
    const auto bit = static_cast<uint8_t>(1 << static_cast<int>(side));
    if (!(rays.cast & bit)) {
        rays.cast |= bit;
        if (field_.SunReaches(CentreOf(front) - Vec3(NormalOf(side)) * kRayStart)) rays.lit |= bit;
    }
    sample.sun = (rays.lit & bit) != 0;
    return sample;
}

Vec3 FaceLight::Corner(Coord front, Side side, Coord alongU, Coord alongV) {
    LightSample sum = Sample(front, side);
    int samples = 1;
    size_t cubes = 0;
    const auto gather = [&](Coord cell) {
        const BlockKind& kind = grid_.KindAt(cell);
        if (kind.isOpaqueCube() && kind.glow <= 0) ++cubes;
        if (kind.castsShadow()) return false;
        sum.Add(Sample(cell, side), 1);
        ++samples;
        return true;
    };
    const bool openU = gather(front + alongU);
    const bool openV = gather(front + alongV);
    // Light must not seep through the edge where two walls meet.
    if (openU || openV) {
        gather(front + alongU + alongV);
    } else if (cubes == 2) {
        ++cubes;
    }
    LightSample mean;
    mean.Add(sum, 1.0f / static_cast<float>(samples));
    mean.sun = InverseLerp(kShadowEdge, 1 - kShadowEdge, mean.sun);
    return field_.Shade(mean, side) * kOcclusion[cubes];
}

std::array<Vec3, 4> FaceLight::Smooth(Coord front, Side side) {
    Coord u(0), v(0);
    u[AxesOf(side).u] = 1;
    v[AxesOf(side).v] = 1;
    return {Corner(front, side, -u, -v), Corner(front, side, u, -v), Corner(front, side, -u, v),
            Corner(front, side, u, v)};
}

Vec3 FaceLight::Flat(Coord front, Side side) {
    return field_.Shade(Sample(front, side), side);
}

}  // namespace tessera::detail
