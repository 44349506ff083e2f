/*
 * Gathers the scene's light and air, then answers for one camera what can be seen and sets up
 * shaders to match. The View constructor derives the clip planes and fog coefficients once;
 * culling and uniforms share them, so both follow the same fog. The view-projection matrix holds
 * no translation, so world positions need the eye subtracted before they meet it or the planes.
 * UseLit picks the lamps for a box, builds the shader variant from them and hands over to Use.
 */
#include "engine/render/painting/view.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/blocks/block_world.h"
#include "engine/scene/running_list.h"

namespace tessera::detail {
namespace {

constexpr float kTiny = 1e-4f;
/// The outer share of a spot's cone, over which it fades.
constexpr float kSpotSoftness = 0.4f;
/// The sky is hidden as much as a thing at this distance.
constexpr float kVeilDistance = 16;
/// Stretches the distance to a box's farthest corner beyond the shaders' rounding of it.
constexpr float kFogMargin = 1.01f;

/// Fog as a cubic in the share of the way from `start` to `end`. Each exponential mode has one that follows it within
/// a few per cent, and spares every pixel an exponential.
struct FogShape {
    float start;
    float end;
    Vec3 curve;
};

// Each curve of enabled fog sums to 1, so the fog is complete at `end`, which culling relies on.
// Exponential fog of density 0.1 ends at 36; halfway there, 1.5 - 0.75 + 0.125 gives 0.875,
// against 0.835 for the true exponential. Disabled fog has a zero curve and hides nothing at any
// distance.
FogShape ShapeOf(const Fog& fog) {
    const float density = std::max(fog.density, kTiny);
    if (!fog.enabled) return {0, 1, {}};
    if (fog.mode == FogMode::Exponential) return {0, 3.6f / density, {3, -3, 1}};
    if (fog.mode == FogMode::ExponentialSquared) return {0, 1.75f / density, {0, 3, -2}};
    return {fog.start, fog.end, {1, 0, 0}};
}

// The first placed block world that has a world decides; with none, OfScene keeps its default.
std::optional<Vec3> BakedSun() {
    for (const Ref<BlockWorld>& placed : BlockWorld::All()) {
        if (placed->world) return placed->transform().DirectionToWorld(placed->world->daylight().sunFrom);
    }
    return std::nullopt;
}

/// The cone is `dot(toLamp, xyz) + w`, clamped to 0..1.
Vec4 ConeOf(const PlacedLight& lamp) {
    if (lamp.kind != LightKind::Spot) return {0, 0, 0, 1};
    // A spot of 60 degrees has cos 30 = 0.866 at its edge and cos 18 = 0.951 where the fade ends,
    // so the sharpness is about 11.8. The cone is then 0 at 30 degrees off the axis, 1 at 18, and
    // clamped further in. The direction is negated because toLamp points back at the lamp.
    const float half = Radians(lamp.spotAngle) / 2;
    const float sharpness = 1 / std::max(std::cos(half * (1 - kSpotSoftness)) - std::cos(half), kTiny);
    return Vec4(-lamp.direction, -std::cos(half)) * sharpness;
}

}  // namespace

Surroundings Surroundings::OfScene() {
    Surroundings found;
    found.toSun = BakedSun().value_or(found.toSun);
    if (const Ref<Atmosphere> atmosphere = Atmosphere::Active()) {
        found.ambient = atmosphere->ambient.rgb();
        found.fog = atmosphere->fog;
        found.sky = atmosphere->sky;
        // The atmosphere's own sun wins over the baked one, which wins over the default.
        found.toSun = atmosphere->sky.toSun.value_or(found.toSun);
    }
    found.toSun = Normalized(found.toSun);

    for (const Ref<Light>& light : RunningList<Light>::All()) {
        // Dark lights are dropped here, so they take up none of the limited places for lamps and
        // beams.
        if (light->intensity <= 0) continue;
        found.lights.push_back({light->kind, light->transform().position(), light->transform().forward(),
                                light->color.rgb() * light->intensity, light->range, light->spotAngle,
                                light->cullingMask});
    }
    return found;
}

// Keeps a reference to the surroundings, which must outlive the view.
View::View(Vec3 eye, Quat rotation, const Mat4& projection, LayerMask layers, const Surroundings& surroundings,
           int pixelsHigh)
    : eye_(eye),
      rotation_(rotation),
      projection_(projection),
      viewProjection_(projection * glm::mat4_cast(Inverse(rotation))),
      layers_(layers),
      surroundings_(surroundings),
      pixelsHigh_(pixelsHigh) {
    // Row w plus and minus rows x, y and z gives left, right, bottom, top, near and far, in that
    // order; other methods count on near at 4 and far at 5. The planes are not normalized, so a
    // true distance needs dividing by the normal's length.
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = glm::row(viewProjection_, 3) + glm::row(viewProjection_, axis);
        planes_[axis * 2 + 1] = glm::row(viewProjection_, 3) - glm::row(viewProjection_, axis);
    }
    const FogShape fog = ShapeOf(surroundings.fog);
    // Scale and offset from distance to share: fog from 10 to 30 gives (0.05, -0.5), so distance
    // 20 comes to 0.5. Where `end` is not beyond `start`, the floor turns the fog into a sharp
    // step.
    fogRange_ = Vec2(1, -fog.start) / std::max(fog.end - fog.start, kTiny);
    fogCurve_ = fog.curve;
}

bool View::Sees(const Bounds& box) const {
    if (box.empty()) return false;
    // Drops a box only when it lies wholly outside one plane, so a few just off the view's corners
    // still pass.
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return Inside(plane, box).y >= 0; });
}

float View::BeyondNear(Vec3 point) const {
    const Vec4 plane = planes_[4];
    return (Dot(Vec3(plane), point - eye_) + plane.w) / Length(Vec3(plane));
}

float View::NearReach() const {
    const Vec4 plane = planes_[4];
    const float near = -plane.w / Length(Vec3(plane));
    // In perspective, 1 / projection_[0][0] is half the view's width at distance 1. A square view
    // of 90 degrees with its near plane at 0.1 gives 0.1 * sqrt(3), about 0.17.
    return near * Length(Vec3(1 / projection_[0][0], 1 / projection_[1][1], 1));
}

bool View::Reaches(const Bounds& box) const {
    return Inside(planes_[5], box).x >= 0 && FogAt(FarthestFrom(box)) < 1;
}

float View::PixelsAcross(float size, float distance) const {
    if (pixelsHigh_ == 0) return kInfinity;
    // At 90 degrees projection_[1][1] is 1, so size 1 at distance 10 takes 36 of 720 pixels. An
    // orthographic projection has 1 at [3][3], and distance plays no part.
    const float across = size * projection_[1][1] * static_cast<float>(pixelsHigh_) / 2;
    return projection_[3][3] != 0 ? across : across / std::max(distance, kTiny);
}

float View::FogAt(float distance) const {
    const float x = Clamp01(distance * fogRange_.x + fogRange_.y);
    return Dot(fogCurve_, {x, x * x, x * x * x});
}

bool View::Fogs(const Bounds& box) const {
    return FogAt(FarthestFrom(box)) > 0;
}

Vec2 View::Inside(Vec4 plane, const Bounds& box) const {
    const float center = Dot(Vec3(plane), box.center() - eye_) + plane.w;
    // Half the size, projected on the normal, spares a visit to all eight corners. Centre -1 and
    // reach 1.5 give (-2.5, 0.5): the box straddles the plane.
    const float reach = Dot(glm::abs(Vec3(plane)), box.size() / 2.0f);
    return {center - reach, center + reach};
}

float View::FarthestFrom(const Bounds& box) const {
    const Vec3 farthest = glm::max(glm::abs(box.min - eye_), glm::abs(box.max - eye_));
    return Length(farthest) * kFogMargin;
}

float View::Veil() const {
    return FogAt(kVeilDistance);
}

Mat4 View::FromEye(Mat4 toWorld) const {
    toWorld[3] -= Vec4(eye_, 0);
    return toWorld;
}

Program& View::Use(Device& device, ShaderVariant variant) const {
    Program& program = device.Use(variant);
    program.Set("uViewProjection", viewProjection_);
    const Vec3 horizon = surroundings_.fog.color.rgb();
    program.Set("uFogColor", horizon);
    program.Set("uZenith", surroundings_.sky ? Lerp(surroundings_.sky->color.rgb(), horizon, Veil()) : horizon);
    program.Set("uFogRange", fogRange_);
    program.Set("uFogCurve", fogCurve_);
    return program;
}

Program& View::UseLit(Device& device, ShaderVariant variant, const Bounds& box, int layer) const {
    const std::vector<const PlacedLight*> lamps = LampsReaching(box, layer);
    // These fields choose the shader, so they are settled before Use.
    variant.lamps = Size(lamps);
    variant.spots = std::ranges::any_of(lamps, [](const PlacedLight* lamp) { return lamp->kind == LightKind::Spot; });
    variant.fogged = Fogs(box);
    Program& program = Use(device, variant);
    SetBeams(program, layer);
    if (!lamps.empty()) SetLamps(program, lamps);
    return program;
}

std::vector<const PlacedLight*> View::LampsReaching(const Bounds& box, int layer) const {
    // 0 for a lamp inside the box. Only range is tested, not a spot's cone.
    const auto gap = [&](const PlacedLight* lamp) {
        return Distance(glm::clamp(lamp->position, box.min, box.max), lamp->position);
    };
    std::vector<const PlacedLight*> lamps;
    for (const PlacedLight& light : surroundings_.lights) {
        if (light.kind != LightKind::Directional && light.layers.Has(layer) && gap(&light) < light.range) {
            lamps.push_back(&light);
        }
    }
    if (lamps.size() > kMaxLamps) {
        std::ranges::stable_sort(lamps, {}, gap);
        lamps.resize(kMaxLamps);
    }
    return lamps;
}

void View::SetBeams(Program& program, int layer) const {
    // The whole array is sent each time, zeros included, so no beam lingers from the solid drawn
    // before.
    std::array<Vec4, kMaxBeams * 2> values{};
    size_t next = 0;
    for (const PlacedLight& light : surroundings_.lights) {
        if (light.kind != LightKind::Directional || !light.layers.Has(layer) || next == values.size()) continue;
        values[next++] = Vec4(-light.direction, 0);
        values[next++] = Vec4(light.color, 0);
    }
    program.Set("uBeams", values);
}

void View::SetLamps(Program& program, const std::vector<const PlacedLight*>& lamps) const {
    std::vector<Vec4> values;
    for (const PlacedLight* lamp : lamps) {
        // The range cannot be 0 here, since LampsReaching admits only lamps whose range exceeds a
        // gap of at least 0.
        values.emplace_back(lamp->position - eye_, 1 / (lamp->range * lamp->range));
        values.emplace_back(lamp->color, 0);
        values.push_back(ConeOf(*lamp));
    }
    program.Set("uLamps", values);
}

}  // namespace tessera::detail
