/*
 * Scalar helpers for interpolating, stepping, springing, wrapping angles and converting to int.
 * The angle functions reduce to `AngleBetween`, which rests on `Wrap`, and the int conversions all
 * end in `ToInt`.
 */
#include "engine/math/scalar.h"

namespace tessera {

float InverseLerp(float from, float to, float value) {
    // Works for descending ranges too: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

float SpringTowards(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return from;
    constexpr float kShortestTime = 0.0001f;
    smoothTime = std::max(smoothTime, kShortestTime);

    // The exact motion of a critically damped spring over the frame.
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * deltaTime);
    // Capping the distance caps the speed; `from - offset` then stands in for the target in the
    // result.
    const float offset = Clamp(from - to, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + rate * offset) * deltaTime;
    const float result = from - offset + (offset + drift) * decay;
    velocity = (velocity - rate * drift) * decay;

    // Passing the target lands on it and drops the velocity, so the value does not swing back.
    const bool overshot = (to > from) == (result > to);
    if (overshot) velocity = 0;
    return overshot ? to : result;
}

float Wrap(float value, float length) {
    // `floor` rounds down for negatives as well, so -30 in 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which must read as 0. NaN fails both
    // tests and gives 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With a length of 3, the value 4 gives 2.
    return length - std::abs(Wrap(value, 2 * length) - length);
}

bool NearlyEqual(float a, float b) {
    // The tolerance is relative, so 1e-9 does not count as equal to 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float AngleBetween(float from, float to) {
    // From 350 to 10 wraps to 20; from 10 to 350 wraps to 340, which becomes -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return from + AngleBetween(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float step) {
    const float turn = AngleBetween(from, to);
    return std::abs(turn) <= step ? to : from + Sign(turn) * step;
}

float SpringTowardsAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return SpringTowards(from, from + AngleBetween(from, to), velocity, smoothTime, deltaTime);
}

int ToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as a double, since a float rounds the largest int up to 2147483648, which would
    // overflow the cast.
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return ToInt(Round(value));
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

}  // namespace tessera
