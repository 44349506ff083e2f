/*
 * Builds, compares and blends rotations, converting between quaternions, Euler angles and
 * directions. Most functions normalize their input directions first and give the degenerate cases,
 * zero, parallel or opposite vectors, a branch of their own. The turning functions measure the
 * angle left, then either land on the goal or go part of the way.
 */
#include "engine/math/rotation.h"

namespace tessera {
namespace {

/// Rounding leaves tiny negatives, which must not read back as 359.9999.
float ReadBack(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < kNoise ? 0 : Wrap(static_cast<float>(degrees), 360);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Projects x onto the plane across `direction`, or y when `direction` lies within about 26
    // degrees of the x axis, where the projection of x would shrink toward nothing.
    return Normalized(AlongPlane(std::abs(direction.x) < 0.9f ? kRight : kUp, direction));
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const auto around = [](Vec3 axis, float angle) {
        return angle == 0 ? Quat() : glm::angleAxis(Radians(angle), axis);
    };
    return around(kUp, degrees.y) * around(kRight, degrees.x) * around(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Negated because a positive pitch looks down. Looking up by 30 degrees reads back as 330.
    const float pitch = ReadBack(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-4) return {pitch, ReadBack(std::atan2(-right.z, right.x)), 0};
    return {pitch, ReadBack(std::atan2(forward.x, forward.z)), ReadBack(std::atan2(right.y, up.y))};
}

Quat AroundAxis(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat Facing(Vec3 forward, Vec3 up, Quat fallback) {
    forward = Normalized(forward);
    if (forward == Vec3()) return fallback;
    const Vec3 right = Normalized(Cross(up, forward));
    // `up` runs along `forward` or is zero, so it cannot settle the roll.
    if (right == Vec3()) return TurnBetween(kForward, forward);
    // The up column is recomputed, since the given `up` need not be perpendicular to `forward`.
    return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat TurnBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(Cross(from, to));
    if (axis != Vec3()) return AroundAxis(axis, Angle(from, to));
    // No axis comes from parallel, opposite or zero vectors. Only opposites need a turn.
    return Dot(from, to) < 0 ? AroundAxis(AnyPerpendicular(from), 180) : Quat();
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so `abs` picks the shorter way: a turn
    // of 270 degrees measures 90.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flips the sign of `to` when it is the farther of its two equal forms, which keeps the blend
    // on the short way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat TurnTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    // The test for 0 matters when `degrees` is negative, as the division would otherwise be by
    // zero.
    return angle <= degrees || angle == 0 ? to : Slerp(from, to, degrees / angle);
}

Vec3 TurnTowards(Vec3 from, Vec3 to, float radians, float lengthChange) {
    const float fromLength = Length(from);
    const float toLength = Length(to);
    if (fromLength == 0 || toLength == 0) return MoveTowards(from, to, lengthChange);
    const Vec3 start = from / fromLength;
    const Vec3 goal = to / toLength;
    const float length = MoveTowards(fromLength, toLength, lengthChange);
    const float angle = Radians(Angle(start, goal));
    if (angle <= radians) return goal * length;
    Vec3 axis = Cross(start, goal);
    // Opposite directions have no cross product to turn about.
    if (Length(axis) < 1e-6f) axis = AnyPerpendicular(start);
    return AroundAxis(axis, Degrees(radians)) * start * length;
}

}  // namespace tessera
