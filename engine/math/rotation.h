#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace tessera {

/// A rotation; the identity by default. `rotation * vector` turns a vector.
using Quat = glm::quat;

/// From degrees of pitch (x, positive looks down), yaw (y, clockwise from above) and roll (z), applied as roll, then
/// pitch, then yaw.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// Points +z along `forward`. A zero direction gives `fallback`.
Quat Facing(Vec3 forward, Vec3 up = kUp, Quat fallback = {});
/// The shortest rotation that takes one direction to another.
Quat TurnBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// In degrees, 0 to 180.
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Turns by at most `degrees` and lands exactly.
Quat TurnTowards(Quat from, Quat to, float degrees);
/// Swings a direction round toward another by at most `radians`, and brings its length at most `lengthChange` nearer
/// to that of `to`. From or to a zero vector it only moves in a straight line; from the opposite direction it swings
/// about any axis across the two.
Vec3 TurnTowards(Vec3 from, Vec3 to, float radians, float lengthChange);

}  // namespace tessera
