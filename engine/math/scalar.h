#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tessera {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180.0f);
}
constexpr float Degrees(float radians) {
    return radians * (180.0f / kPi);
}

/// Well defined for crossed limits too: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Interpolation factors are clamped to 0..1 throughout.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// Steps by at most `step` and lands exactly.
float MoveTowards(float from, float to, float step);
/// Eases toward `to` like a critically damped spring that needs about `smoothTime`; `velocity` carries its state.
float SpringTowards(float from, float to, float& velocity, float smoothTime, float deltaTime,
                    float maxSpeed = kInfinity);

/// `value` wrapped into [0, length).
float Wrap(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
bool NearlyEqual(float a, float b);

/// The shortest turn between two angles, in degrees within (-180, 180].
float AngleBetween(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float step);
float SpringTowardsAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// Drops the fraction. Like the three below it saturates, and gives 0 for NaN.
int ToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
float Round(float value);

}  // namespace tessera
