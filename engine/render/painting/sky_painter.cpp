/*
 * Fills the part of the depth range behind the scene with clouds, a backdrop and the sun, in that
 * order. All are placed by the direction of view and not by the camera's position, except that the
 * clouds drift past and keep their height. The cloud mesh is built around the cell under the eye
 * and reused until its plan changes; it is cut into slices by angle so that those out of view can
 * be skipped. Paint sets the depth range for the sky and gives the scene its own back at the end.
 */
#include "engine/render/painting/sky_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/random.h"

namespace tessera::detail {
namespace {

// The x size also serves for z in PaintClouds, so the two must stay equal.
constexpr Vec3 kCloudCell{16, 6, 16};
/// How many cells the clouds reach in each direction.
constexpr int kCloudCells = 36;
/// The circle of clouds is cut into this many slices, so that those behind the eye are not drawn.
constexpr int kCloudSlices = 32;
constexpr float kCloudOpacity = 0.9f;
constexpr int kGlowPixels = 128;
/// The width of the glow round the sun, in suns.
constexpr float kGlowWidth = 8;
constexpr float kSunDistance = 100;
constexpr float kSkyDistance = 4000;

// The corner itself is the seed, so a place gets the same value whenever the clouds are rebuilt.
// Negative corners wrap round as unsigned numbers.
float Noise(Int2 corner) {
    return Rng(static_cast<std::uint64_t>(corner.x) * 0x9E3779B1u +
               static_cast<std::uint64_t>(corner.y) * 0x85EBCA77C2B2u)
        .Fraction();
}

// Blends the values at the four corners around the point. Rounding down keeps `t` between 0 and 1
// for negative points too.
float SmoothNoise(Vec2 point) {
    const Int2 low = glm::floor(point);
    const Vec2 t = point - Vec2(low);
    return Lerp(Lerp(Noise(low), Noise(low + Int2(1, 0)), t.x), Lerp(Noise(low + Int2(0, 1)), Noise(low + 1), t.x),
                t.y);
}

// Broad shapes carry three quarters of the weight and small ones roughen their edges. A cover of
// 0.5 gives a threshold of 0.5.
bool IsCloud(Int2 cell, float cover) {
    const float thickness = 0.75f * SmoothNoise(Vec2(cell) / Vec2(4.3f, 3.1f)) + 0.25f * SmoothNoise(Vec2(cell) / 1.6f);
    // The noise gathers round a half, so the threshold need not run all the way from 1 to 0.
    return thickness > Lerp(0.78f, 0.22f, cover);
}

struct CloudMesh {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    /// In cells. It faces along the cross product of its two edges.
    void AddFace(Vec3 corner, Vec3 first, Vec3 second, Color shade) {
        // Indices count from the vertices already there: the second face uses 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& at : {corner, corner + first, corner + first + second, corner + second}) {
            vertices.push_back({at * kCloudCell, {}, PackColor(shade)});
            bounds.Include(at * kCloudCell);
        }
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) indices.push_back(base + index);
    }
};

Shared<Texture> PaintGlow() {
    const Shared<Texture> glow = Texture::Create(kGlowPixels, kGlowPixels);
    glow->SetSmooth(true);
    for (int y = 0; y < kGlowPixels; ++y) {
        for (int x = 0; x < kGlowPixels; ++x) {
            // Falls to 0 at the circle inside the square, so the corners stay clear. The first
            // term is the wide haze and the second the bright core: halfway out they give about
            // 0.063 and 0.006.
            const float within = Clamp01(1 - Length((Vec2(x, y) + 0.5f) * (2.0f / kGlowPixels) - 1.0f));
            glow->SetPixel(x, y, kWhite.WithAlpha(0.25f * within * within + 0.75f * std::pow(within, 7.0f)));
        }
    }
    return glow;
}

// The half steps aim at the middle of the cell, so that cell (0, 0) has a direction as well; it
// falls in slice 20. The limit catches a full turn, which would give slice 32.
int SliceOf(int x, int z) {
    const float turn = (std::atan2(static_cast<float>(z) + 0.5f, static_cast<float>(x) + 0.5f) + kPi) / (2 * kPi);
    return std::min(static_cast<int>(turn * kCloudSlices), kCloudSlices - 1);
}

/// Half the width and height of the view at a distance of 1. An orthographic camera gets an ordinary lens.
Vec2 LensOf(const View& view) {
    // A zero in the last corner of the matrix marks a perspective camera. An orthographic view of
    // 16 by 9 keeps its shape and becomes about 1.07 by 0.6.
    const Mat4& projection = view.projection();
    const Vec2 half(1 / projection[0][0], 1 / projection[1][1]);
    return projection[3][3] == 0 ? half : half / half.y * 0.6f;
}

// The near plane is at 1, so the lens gives its sides directly. The far plane is the sky's own, so
// the clouds are not cut off at the camera's.
Mat4 SkyProjection(const View& view) {
    const Vec2 lens = LensOf(view);
    return glm::frustumLH_NO(-lens.x, lens.x, -lens.y, lens.y, 1.0f, kSkyDistance);
}

/// The view turned as the camera is, from the origin, far into clear air: where the sun and the clouds are drawn.
View SkyView(const View& view) {
    static const Surroundings clearAir;
    return {{}, view.rotation(), SkyProjection(view), {}, clearAir};
}

}  // namespace

SkyPainter::SkyPainter() : glow_(PaintGlow()) {
    // One triangle that reaches past the screen: its long edge runs through the corner (1, 1), so
    // the whole screen is covered.
    const std::array<GpuVertex, 3> corners{{{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}}};
    backdrop_.Fill(corners, std::array{0u, 1u, 2u});
}

void SkyPainter::Paint(Device& device, FlatPainter& flats, const View& view) {
    const Sky& sky = *view.surroundings().sky;
    device.SetDepthRange(kSceneDepth, 1);
    // The clouds come first and leave their depths, against which the backdrop and the sun are
    // then drawn.
    if (sky.clouds > 0) PaintClouds(device, view);

    Mat4 toDirection = glm::mat4_cast(view.rotation());
    // With its first two columns scaled by the lens, the matrix takes (x, y, 1), with x and y from
    // -1 to 1 across the screen, to a direction in the world.
    toDirection[0] *= LensOf(view).x;
    toDirection[1] *= LensOf(view).y;
    Program& program = view.Use(device, {sky.stars > 0 ? Shader::StarrySky : Shader::Sky});
    program.Set("uToDirection", toDirection);
    program.Set("uStars", sky.stars * (1 - view.Veil()));
    // Writing depth here would overwrite what the sun and its glow are tested against.
    device.Set({.writesDepth = false});
    device.Draw(backdrop_, backdrop_.all());

    PaintSun(device, flats, view);
    device.SetDepthRange(0, kSceneDepth);
}

void SkyPainter::PaintSun(Device& device, FlatPainter& flats, const View& view) const {
    const Sky& sky = *view.surroundings().sky;
    const View fromOrigin = SkyView(view);
    const Quat facing = Facing(view.surroundings().toSun);
    // The size is the angle across the sun in degrees, so half of it gives the radius at a
    // distance of 1: 10 degrees give about 0.087. The limit of 90 keeps the tangent at 1 or less.
    const float radius = std::tan(Radians(Clamp(sky.sunSize, 0.0f, 90.0f)) / 2);
    const Color color = Lerp(sky.sunColor, kWhite, 0.4f).WithAlpha(sky.sunColor.a * (1 - view.Veil()));
    // Its glow would be blended over much of the sky for nothing.
    if (color.a <= 0) return;

    const auto paint = [&](const Shared<Texture>& texture, float half, float depth) {
        const auto corner = [&](float x, float y) { return facing * Vec3(x * half, y * half, 1) * kSunDistance; };
        // Both ends of the range are the same, so the whole quad gets one depth. It is flushed at
        // once, before the next call changes the range.
        device.SetDepthRange(depth, depth);
        flats.AddQuad({.texture = texture}, {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}, color);
        flats.Flush();
    };
    // The glow lies over the clouds, and the sun itself behind them.
    flats.Begin(fromOrigin);
    paint(glow_, radius * kGlowWidth, kSceneDepth);
    paint(nullptr, radius, 1);
}

void SkyPainter::PaintClouds(Device& device, const View& view) {
    const Sky& sky = *view.surroundings().sky;
    // Moving the eye against the wind is the same as moving the clouds with it. Doubles are used
    // because the drift grows with time and a float would lose the small steps.
    const glm::dvec2 eye = glm::dvec2(view.eye().x, view.eye().z) - glm::dvec2(sky.wind) * Time::Exact();
    const Vec2 inCells = eye / static_cast<double>(kCloudCell.x);
    const Int2 center(FloorToInt(inCells.x), FloorToInt(inCells.y));
    const CloudPlan plan{center, sky.clouds, view.eye().y > sky.cloudHeight};
    // A rebuild is due when the eye enters another cell, the cover changes, or the eye crosses the
    // height of the clouds.
    if (built_ != plan) BuildClouds(plan);

    // From the eye back to the corner of its cell: at 5.25 cells the centre is 5 and the origin is
    // -4. This makes the drift smooth between rebuilds.
    const Vec2 origin = (Vec2(center) - inCells) * kCloudCell.x;
    // Two cells short of the mesh's rim, which leaves room for the fade to end before cells come
    // and go there.
    const float reach = (kCloudCells - 2) * kCloudCell.x;

    const Vec3 offset(origin.x, sky.cloudHeight - view.eye().y, origin.y);

    Program& program = view.Use(device, {Shader::Clouds});
    program.Set("uViewProjection", SkyProjection(view) * glm::mat4_cast(Inverse(view.rotation())));
    program.Set("uOrigin", offset);
    program.Set("uCloudColor", sky.cloudColor.rgb());
    program.Set("uCloudFade", Vec2(kCloudOpacity * sky.cloudColor.a * (1 - view.Veil()), 1 / (reach * reach)));
    device.Set({});
    const View fromOrigin = SkyView(view);
    // Neighbours in view share a draw.
    IndexRange run;
    for (const CloudSlice& slice : slices_) {
        if (!fromOrigin.Sees({slice.bounds.min + offset, slice.bounds.max + offset})) {
            device.Draw(clouds_, std::exchange(run, {}));
        } else {
            // Slices lie one after another in the index buffer, so a run grows by adding counts:
            // 30 indices from 60 and the next 12 become 42 from 60. A hidden slice ends the run.
            run = {run.count > 0 ? run.first : slice.range.first, run.count + slice.range.count};
        }
    }
    // The last run has no hidden slice after it to draw it.
    device.Draw(clouds_, run);
}

void SkyPainter::BuildClouds(const CloudPlan& plan) {
    constexpr Color kBelow{0.89f, 0.92f, 0.97f};
    constexpr Color kAlongX{0.96f, 0.97f, 1};
    const auto isCloud = [&](int x, int z) {
        // The circle is measured from the middle cell, but the noise is read at the cell's place
        // in the world, so clouds keep their shapes when the middle moves.
        return x * x + z * z < kCloudCells * kCloudCells && IsCloud(plan.center + Int2(x, z), plan.cover);
    };

    std::array<CloudMesh, kCloudSlices> meshes;
    for (int z = -kCloudCells; z <= kCloudCells; ++z) {
        for (int x = -kCloudCells; x <= kCloudCells; ++x) {
            if (!isCloud(x, z)) continue;
            CloudMesh& mesh = meshes[SliceOf(x, z)];
            const Vec3 low(x, 0, z);
            // Only the faces that look toward the middle cell can be seen.
            if (!plan.fromAbove) mesh.AddFace(low, kRight, kForward, kBelow);
            if (plan.fromAbove) mesh.AddFace(low + kUp, kForward, kRight, kWhite);
            // A side is needed just where the neighbour nearer the middle is empty. That neighbour
            // is always within the circle, so the rim does not add walls of its own.
            if (x > 0 && !isCloud(x - 1, z)) mesh.AddFace(low, kForward, kUp, kAlongX);
            if (x < 0 && !isCloud(x + 1, z)) mesh.AddFace(low + kRight, kUp, kForward, kAlongX);
            if (z > 0 && !isCloud(x, z - 1)) mesh.AddFace(low, kUp, kRight, kWhite);
            if (z < 0 && !isCloud(x, z + 1)) mesh.AddFace(low + kForward, kRight, kUp, kWhite);
        }
    }
    CloudMesh all;
    slices_.clear();
    for (const CloudMesh& mesh : meshes) {
        const auto base = static_cast<std::uint32_t>(all.vertices.size());
        // The start is taken before this mesh is appended. Joining the meshes in order is what
        // lets PaintClouds merge neighbouring ranges.
        slices_.push_back({{Size(all.indices), Size(mesh.indices)}, mesh.bounds});
        all.vertices.insert(all.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (const std::uint32_t index : mesh.indices) all.indices.push_back(base + index);
    }
    clouds_.Fill(all.vertices, all.indices);
    built_ = plan;
}

}  // namespace tessera::detail
