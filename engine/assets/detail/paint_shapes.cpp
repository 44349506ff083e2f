/*
 * Turns the geometry of a paint step into bounds and a distance function that is negative inside.
 * `PaintOnce` visits only pixels within the bounds, so these must enclose everything the distance
 * function would cover.
 */
#include "engine/assets/detail/paint_step.h"

namespace tessera::detail {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // A segment may have no length, as in the first round of `Line`; the test avoids dividing by
    // zero.
    const float span = SquaredLength(to - from);
    return Distance(point, Lerp(from, to, span > 0 ? Dot(point - from, to - from) / span : 0));
}

Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
    Bounds bounds;
    for (const Vec2& point : points) bounds.Include(Vec3(point, 0));
    return Rect::Between(Vec2(bounds.min) - margin, Vec2(bounds.max) + margin);
}

PaintShape RoundedBox(Rect rect, float radius) {
    // At half the shorter side, the largest radius allowed, a square becomes a circle; `ShapeOf`
    // draws circles that way.
    radius = Clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    return {rect, [=](Vec2 point) {
                // For an 8 by 8 box at the origin with radius 2, the centre gives 0 - 2 - 2 = -4,
                // and (9, 4) gives 3 + 0 - 2 = 1.
                const Vec2 beyond = glm::abs(point - rect.center()) - rect.size() / 2.0f + radius;
                return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
            }};
}

PaintShape Polygon(const std::vector<Vec2>& corners) {
    return {BoundsOf(corners, 0), [corners](Vec2 point) {
                float distance = kInfinity;
                bool inside = false;
                // Starting from the last corner closes the outline; there must be at least one.
                Vec2 from = corners.back();
                for (const Vec2& to : corners) {
                    distance = std::min(distance, DistanceToSegment(point, from, to));
                    // Each crossing of a ray flips `inside`. Comparing both ends with the same `>`
                    // counts a shared corner once and rules out level edges, which would divide by
                    // zero.
                    if ((from.y > point.y) != (to.y > point.y)) {
                        inside ^= point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
                    }
                    from = to;
                }
                return inside ? -distance : distance;
            }};
}

PaintShape Line(std::vector<Vec2> points, float width, bool soft) {
    // A crisp line of even width has to run between two rows of pixels.
    const float shift = !soft && RoundToInt(width) % 2 == 0 ? 1.0f : 0.5f;
    // With width 2, y = 3 moves to 4 and covers rows 3 and 4; a shift of 0.5 would touch three
    // rows.
    for (Vec2& point : points) point += shift;
    return {BoundsOf(points, width / 2), [points, width](Vec2 point) {
                float distance = kInfinity;
                Vec2 from = points.front();
                for (const Vec2& to : points) {
                    distance = std::min(distance, DistanceToSegment(point, std::exchange(from, to), to));
                }
                return distance - width / 2;
            }};
}

PaintShape BoxAt(Int2 corner, Int2 size) {
    return RoundedBox(Rect::Between(corner, corner + size), 0);
}

}  // namespace

PaintShape ShapeOf(const PaintStep& step, const Texture& canvas) {
    if (step.rect) return RoundedBox(*step.rect, step.radius);
    if (step.circle) return RoundedBox(BoundsOf({Vec2(*step.circle)}, step.circle->z), step.circle->z);
    if (!step.polygon.empty()) return Polygon(step.polygon);
    if (!step.line.empty()) return Line(step.line, step.width, canvas.smooth());
    // Rows and stamps keep their own size only when no shape is given; otherwise they are
    // stretched over it.
    if (!step.rows.empty()) return BoxAt(step.at, AtPlace("rows", [&] { return MeasureRows(step.rows); }));
    if (step.stamp) return BoxAt(step.at, step.stamp->size());
    return RoundedBox(Rect::Between({}, canvas.size()), step.radius);
}

}  // namespace tessera::detail
