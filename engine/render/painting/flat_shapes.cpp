/*
 * Builds quads for sprites, lines, particles and debug lines and hands them to a FlatPainter,
 * which batches and draws them. The helpers work out corners in world space from the view's eye or
 * rotation and pass them in the order that AddQuad expects. Nothing is kept between calls but what
 * waits in the painter.
 */
#include "engine/render/painting/flat_shapes.h"

#include "engine/blocks/block_world.h"
#include "engine/render/debug_lines.h"

namespace tessera::detail {
namespace {

/// For each unit of distance: about two pixels.
constexpr float kDebugLineWidth = 0.003f;
/// A particle fades out as it comes this close to the near plane, in its own sizes, and so never fills the picture
/// nor shows cut open by it. A cube reaches further round its middle than a flat square.
constexpr float kFadeNear = 0.35f;
constexpr float kFadeFar = 1;
// A cube's corners lie at most 0.87 sizes from its middle, so at 1 size it is gone before the
// plane can cut it.
constexpr float kCubeFadeNear = 1;
constexpr float kCubeFadeFar = 2;

Color LightAt(const View& view, Vec3 position) {
    const Vec3 light = BlockWorld::LightAt(position).rgb() * view.surroundings().ambient;
    return {light.r, light.g, light.b};
}

// One light sample at the middle of the bounds serves the whole drawable. Unlit and additive
// materials keep their plain tint.
Color TintOf(const View& view, const Drawable& drawable, const Material& material) {
    const bool lit = !material.unlit && material.blend != Blend::Additive;
    return material.Tint() * (lit ? LightAt(view, drawable.bounds().center()) : kWhite);
}

/// Half a unit to the side of a line at `point`, as the eye sees it.
Vec3 HalfAcross(const View& view, Vec3 point, Vec3 along) {
    // The cross product is at right angles to both the line and the line of sight, so a strip
    // widened along it turns its flat side to the eye. Callers multiply by a width: 0.2 gives 0.1
    // to either side.
    return Normalized(Cross(Normalized(along), Normalized(point - view.eye()))) * 0.5f;
}

void AddBillboard(FlatPainter& flats, const FlatStyle& style, const View& view, const ParticleSprite& particle,
                  Color color) {
    // A particle of size 2 is gone 0.7 units past the near plane, at half strength at 1.35 and
    // whole at 2.
    color.a *= InverseLerp(kFadeNear, kFadeFar, view.BeyondNear(particle.position) / particle.size);
    if (color.a <= 0) return;
    // Half the size, turned in the picture's plane: at size 2 and 90 degrees, `right` is (0, 1, 0)
    // and `up` is (-1, 0, 0) before the view's rotation.
    const Vec2 turn = Vec2(std::cos(Radians(particle.angle)), std::sin(Radians(particle.angle))) * (particle.size / 2);
    const Vec3 right = view.rotation() * Vec3(turn.x, turn.y, 0);
    const Vec3 up = view.rotation() * Vec3(-turn.y, turn.x, 0);
    const Vec3 at = particle.position;
    flats.AddQuad(style, {at - right + up, at + right + up, at + right - up, at - right - up}, color);
}

void AddStreak(FlatPainter& flats, const FlatStyle& style, const View& view, const ParticleSprite& particle,
               Color color) {
    const Vec3 head = particle.position;
    const Vec3 tail = head + particle.tail;
    // Taken at the head and used for both ends, so the streak has one width.
    const Vec3 side = HalfAcross(view, head, particle.tail) * particle.size;
    flats.AddQuad(style, {tail + side, head + side, head - side, tail - side}, color);
}

/// Only the three faces that look at the eye.
void AddCube(FlatPainter& flats, const FlatStyle& style, const View& view, const ParticleSprite& particle,
             Color color) {
    color.a *= InverseLerp(kCubeFadeNear, kCubeFadeFar, view.BeyondNear(particle.position) / particle.size);
    if (color.a <= 0) return;
    const Mat3 axes = glm::mat3_cast(AroundAxis(particle.axis, particle.angle));
    const float half = particle.size / 2;
    for (int axis = 0; axis < 3; ++axis) {
        // Of the two faces across this axis, takes the one on the eye's side of the middle.
        const Vec3 normal = axes[axis] * Sign(Dot(axes[axis], view.eye() - particle.position));
        const Vec3 at = particle.position + normal * half;
        const Vec3 u = axes[(axis + 1) % 3] * half;
        const Vec3 v = axes[(axis + 2) % 3] * half;
        // For unit vectors this runs from 0.6, facing away from the sun, to 1, facing it.
        const float shade = 0.8f + 0.2f * Dot(normal, view.surroundings().toSun);
        flats.AddQuad(style, {at - u + v, at + u + v, at + u - v, at - u - v}, color * Color{shade, shade, shade});
    }
}

}  // namespace

void AddSprite(FlatPainter& flats, const View& view, const PictureRenderer& sprite) {
    const Shared<Material> material = sprite.material();
    const FlatStyle style{sprite.sprite, material->blend == Blend::Additive, sprite.onTop};
    flats.AddQuad(style, sprite.Corners(view.rotation()), sprite.color * TintOf(view, sprite, *material));
}

void AddLine(FlatPainter& flats, const View& view, const StrokeRenderer& line) {
    const Shared<Material> material = line.material();
    const FlatStyle style{material->texture, material->blend == Blend::Additive};
    const Color tint = TintOf(view, line, *material);
    const std::vector<Vec3> points = line.WorldPoints();
    // With fewer than two points this is 0 or less, so no quad is added and `edge` does not divide
    // by it.
    const int last = Size(points) - 1;

    const auto edge = [&](int index, float side) {
        // Counted by points, not by length: the second of five points gets 0.25.
        const float share = static_cast<float>(index) / static_cast<float>(last);
        // At an inner point the direction runs from the point before to the one after, so the two
        // quads that meet there share their corners and leave no gap.
        const Vec3 along = points[std::min(index + 1, last)] - points[std::max(index - 1, 0)];
        const Vec3 across = HalfAcross(view, points[index], along) * Lerp(line.startWidth, line.endWidth, share);
        return FlatVertex{points[index] + across * side, Vec2(share, 0.5f - side / 2),
                          Lerp(line.startColor, line.endColor, share) * tint};
    };
    for (int i = 0; i < last; ++i) flats.AddQuad(style, {edge(i, 1), edge(i + 1, 1), edge(i + 1, -1), edge(i, -1)});
}

void AddParticles(FlatPainter& flats, const View& view, const ParticleEmitter& emitter,
                  std::span<const ParticleSprite> particles) {
    using Look = ParticleEmitter::Look;
    const auto add = emitter.look == Look::Cube ? AddCube : emitter.look == Look::Streak ? AddStreak : AddBillboard;
    const FlatStyle style{emitter.texture, emitter.additive};
    // Sampled once at the emitter, so its particles share one light wherever they have flown.
    const Color light = emitter.glow || emitter.additive ? kWhite : LightAt(view, emitter.transform().position());
    for (const ParticleSprite& particle : particles) {
        // The fades divide by the size, so empty particles must not get that far.
        if (particle.size > 0) add(flats, style, view, particle, particle.color * light);
    }
}

void AddDebugLines(FlatPainter& flats, const View& view) {
    for (const DebugLines::Line& line : DebugLines::All()) {
        const auto side = [&](Vec3 end) {
            // The width grows with the distance, to look even on the screen: 10 units away an end
            // is 0.03 wide, 0.015 to either side.
            return HalfAcross(view, end, line.to - line.from) * (Distance(end, view.eye()) * kDebugLineWidth);
        };
        flats.AddQuad({.onTop = true},
                      {line.from + side(line.from), line.to + side(line.to), line.to - side(line.to),
                       line.from - side(line.from)},
                      line.color);
    }
}

}  // namespace tessera::detail
