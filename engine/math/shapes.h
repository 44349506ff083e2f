/*
 * Plain value types for rectangles, axis-aligned boxes and rays. `Rect` stores a corner and a size
 * and leaves out its far edges, while `Bounds` stores two corners and includes both.
 */
#pragma once

#include "engine/math/vector.h"

namespace tessera {

/// A rectangle from its corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return min() + size() * 0.5f; }
    bool empty() const { return width <= 0 || height <= 0; }

    // The far edges are excluded, so rectangles side by side never both claim a point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min(), other.min());
        // The inner `max` keeps the size from going negative: spans 0 to 10 and 20 to 30 give
        // width 0 at 20.
        return Between(low, glm::max(low, glm::min(max(), other.max())));
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes. The default one is empty and grows with `Include`.
struct Bounds {
    // Inverted infinities, so that the first point included becomes both corners.
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    // One axis is enough, since `Include` fills all three together. A single point is not empty.
    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return empty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3{} : max - min; }

    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    /// The box around this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    // `direction` may have any length; a zero one stays at the origin.
    Vec3 PointAt(float distance) const { return origin + Normalized(direction) * distance; }
};

}  // namespace tessera
