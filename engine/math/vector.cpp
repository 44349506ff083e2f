/*
 * Vector versions of normalizing, clamping, stepping and springing, with templates shared by the
 * 2D and 3D overloads, plus 3D swings, angles and tests. Lengths are checked before dividing, so
 * zero vectors give defined results.
 */
#include "engine/math/vector.h"

namespace tessera {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V Direction(V v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : V{};
}

template <class V>
V Shortened(V v, float maximum) {
    const float length = Length(v);
    // The test for 0 prevents a division by zero when `maximum` is negative.
    return length > maximum && length > 0 ? v / length * maximum : v;
}

template <class V>
V Stepped(V from, V to, float step) {
    const float distance = Distance(from, to);
    // Returns `to` itself, so that arrival is exact and can be tested with `==`.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    return Direction(v);
}

Vec3 Normalized(Vec3 v) {
    return Direction(v);
}

Vec2 ClampLength(Vec2 v, float maximum) {
    return Shortened(v, maximum);
}

Vec3 ClampLength(Vec3 v, float maximum) {
    return Shortened(v, maximum);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Stepped(from, to, step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Stepped(from, to, step);
}

Vec3 SpringTowards(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis springs and stops at its target on its own, with its own part of `velocity`;
        // `from` is a local copy.
        from[axis] = SpringTowards(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    }
    return from;
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float radians, float lengthStep) {
    const float length = MoveTowards(Length(from), Length(to), lengthStep);
    const Vec3 start = Normalized(from);
    const Vec3 goal = Normalized(to);
    // Starting from zero, the result points along the goal at once and only its length grows.
    if (start == Vec3() || goal == Vec3()) return (start == Vec3() ? goal : start) * length;
    // Rounding can push the dot product of unit vectors just past 1, where `acos` gives NaN.
    const float apart = std::acos(Clamp(Dot(start, goal), -1.0f, 1.0f));
    if (apart <= radians) return goal * length;
    // The swing lies in the plane of the two; straight opposites may swing through any plane.
    Vec3 across = Normalized(goal - start * Dot(start, goal));
    if (across == Vec3()) across = Normalized(Cross(start, std::abs(start.y) < 0.9f ? kUp : kRight));
    // `start` and `across` are perpendicular unit vectors, so the sum keeps length 1 until it is
    // scaled.
    return (start * std::cos(radians) + across * std::sin(radians)) * length;
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    // Both terms carry the same factor, the product of the lengths, so neither vector needs
    // normalizing.
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

Vec3 AlongPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    // A zero normal removes nothing and returns `v` unchanged.
    return v - normal * Dot(v, normal);
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    // The tolerance is a fixed distance of 1e-5, unlike the relative one for scalars.
    return SquaredLength(a - b) < kTinyLength * kTinyLength;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace tessera
