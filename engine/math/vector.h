#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace tessera {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SquaredLength(Vec2 v) {
    return Dot(v, v);
}
inline float SquaredLength(Vec3 v) {
    return Dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// `v` without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maximum);
Vec3 ClampLength(Vec3 v, float maximum);

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Vec3 SpringTowards(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
/// Swings `from` round toward the direction of `to` by at most `radians`, and moves its length toward that of `to` by
/// at most `lengthStep`. A zero vector on either side only changes the length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float radians, float lengthStep);

/// In degrees, 0 to 180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
Vec3 AlongPlane(Vec3 v, Vec3 normal);
bool NearlyEqual(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);

}  // namespace tessera
