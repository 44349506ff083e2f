#include "engine/render/painting/sky_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/random.h"

namespace tessera::detail {
namespace {

constexpr Vec3 kCloudCell{16, 6, 16};
/// How many cells the clouds reach in each direction.
constexpr int kCloudCells = 36;
constexpr float kCloudOpacity = 0.9f;
/// The sky is hidden as much as a thing at this distance.
constexpr float kVeilDistance = 16;

float Noise(Int2 corner) {
    return Rng(static_cast<std::uint64_t>(corner.x) * 0x9E3779B1u +
               static_cast<std::uint64_t>(corner.y) * 0x85EBCA77C2B2u)
        .Fraction();
}

float SmoothNoise(Vec2 point) {
    const Int2 low = glm::floor(point);
    const Vec2 t = point - Vec2(low);
    return Lerp(Lerp(Noise(low), Noise(low + Int2(1, 0)), t.x), Lerp(Noise(low + Int2(0, 1)), Noise(low + 1), t.x),
                t.y);
}

bool IsCloud(Int2 cell, float cover) {
    const float thickness = 0.75f * SmoothNoise(Vec2(cell) / Vec2(4.3f, 3.1f)) + 0.25f * SmoothNoise(Vec2(cell) / 1.6f);
    // The noise gathers round a half, so the threshold need not run all the way from 1 to 0.
    return thickness > Lerp(0.78f, 0.22f, cover);
}

struct CloudMesh {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// In cells. It faces along the cross product of its two edges.
    void AddFace(Vec3 corner, Vec3 first, Vec3 second, Color shade) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& at : {corner, corner + first, corner + first + second, corner + second}) {
            vertices.push_back({at * kCloudCell, {}, PackColor(shade)});
        }
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) indices.push_back(base + index);
    }
};

Program& UseSkyShader(Device& device, const View& view, Shader shader) {
    const Sky& sky = *view.surroundings().sky;
    const Quat sun = Facing(view.surroundings().toSun);
    const float sunRadius = std::sin(Radians(Clamp(sky.sunSize, 0.1f, 90.0f)) / 2);

    Program& program = view.Use(device, {shader});
    program.Set("uZenith", sky.color.rgb());
    program.Set("uSunColor", sky.sunColor.rgba());
    program.Set("uToSun", sun * kForward);
    program.Set("uSunRight", sun * kRight / sunRadius);
    program.Set("uSunUp", sun * kUp / sunRadius);
    program.Set("uVeil", view.FogAt(kVeilDistance));
    return program;
}

/// Half the width and height of the view at a distance of 1. An orthographic camera gets an ordinary lens.
Vec2 LensOf(const View& view) {
    const Mat4& projection = view.projection();
    const Vec2 half(1 / projection[0][0], 1 / projection[1][1]);
    return projection[3][3] == 0 ? half : half / half.y * 0.6f;
}

}  // namespace

SkyPainter::SkyPainter() {
    const std::array<GpuVertex, 3> corners{{{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}}};
    backdrop_.Fill(corners, std::array{0u, 1u, 2u});
}

void SkyPainter::Paint(Device& device, const View& view) {
    const Sky& sky = *view.surroundings().sky;
    glDepthRangef(kSceneDepth, 1);
    if (sky.clouds > 0) PaintClouds(device, view);

    Mat4 toDirection = glm::mat4_cast(view.rotation());
    toDirection[0] *= LensOf(view).x;
    toDirection[1] *= LensOf(view).y;
    Program& program = UseSkyShader(device, view, sky.stars > 0 ? Shader::StarrySky : Shader::Sky);
    program.Set("uToDirection", toDirection);
    program.Set("uStars", sky.stars);
    device.Set({.writesDepth = false});
    device.Draw(backdrop_, backdrop_.all());
    glDepthRangef(0, kSceneDepth);
}

void SkyPainter::PaintClouds(Device& device, const View& view) {
    const Sky& sky = *view.surroundings().sky;
    const glm::dvec2 eye = glm::dvec2(view.eye().x, view.eye().z) - glm::dvec2(sky.wind) * Time::Exact();
    const Vec2 inCells = eye / static_cast<double>(kCloudCell.x);
    const Int2 center(FloorToInt(inCells.x), FloorToInt(inCells.y));
    if (built_ != std::pair(center, sky.clouds)) BuildClouds(center, sky.clouds);

    const Vec2 origin = (Vec2(center) - inCells) * kCloudCell.x;
    const float reach = (kCloudCells - 2) * kCloudCell.x;
    const Vec2 lens = LensOf(view);
    const Mat4 projection = glm::frustumLH_NO(-lens.x, lens.x, -lens.y, lens.y, 1.0f, reach * 4);

    Program& program = UseSkyShader(device, view, Shader::Clouds);
    program.Set("uViewProjection", projection * glm::mat4_cast(Inverse(view.rotation())));
    program.Set("uOrigin", Vec3(origin.x, sky.cloudHeight - view.eye().y, origin.y));
    program.Set("uCloudColor", sky.cloudColor.rgb());
    program.Set("uCloudFade", Vec2(kCloudOpacity * sky.cloudColor.a, 1 / (reach * reach)));
    device.Set({});
    device.Draw(clouds_, clouds_.all());
}

void SkyPainter::BuildClouds(Int2 center, float cover) {
    constexpr Color kBelow{0.89f, 0.92f, 0.97f};
    constexpr Color kAlongX{0.96f, 0.97f, 1};
    const auto isCloud = [&](int x, int z) {
        return x * x + z * z < kCloudCells * kCloudCells && IsCloud(center + Int2(x, z), cover);
    };

    CloudMesh mesh;
    for (int z = -kCloudCells; z <= kCloudCells; ++z) {
        for (int x = -kCloudCells; x <= kCloudCells; ++x) {
            if (!isCloud(x, z)) continue;
            const Vec3 low(x, 0, z);
            mesh.AddFace(low, kRight, kForward, kBelow);
            mesh.AddFace(low + kUp, kForward, kRight, kWhite);
            if (!isCloud(x - 1, z)) mesh.AddFace(low, kForward, kUp, kAlongX);
            if (!isCloud(x + 1, z)) mesh.AddFace(low + kRight, kUp, kForward, kAlongX);
            if (!isCloud(x, z - 1)) mesh.AddFace(low, kUp, kRight, kWhite);
            if (!isCloud(x, z + 1)) mesh.AddFace(low + kForward, kRight, kUp, kWhite);
        }
    }
    clouds_.Fill(mesh.vertices, mesh.indices);
    built_ = {center, cover};
}

}  // namespace tessera::detail
