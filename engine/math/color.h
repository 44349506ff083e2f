#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

namespace tessera {

/// Channels from 0 to 1, alpha not multiplied in. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// One byte a channel, as textures and vertices hold it. What lies outside 0..1 is clamped, and NaN gives 0.
inline glm::u8vec4 PackColor(Color color) {
    const auto channel = [](float value) { return value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace tessera
