#pragma once

#include <compare>
#include <string>

namespace tessera::detail {

inline constexpr int kMaxBeams = 2;
inline constexpr int kMaxLamps = 4;

enum class Shader { Blocks, Water, Solid, Flat, Screen, Sky, StarrySky, Clouds };

/// One build of a shader. The software driver runs both sides of every branch, so what is rarely needed is compiled in
/// only where it is.
struct ShaderVariant {
    Shader shader = Shader::Solid;
    bool cutout = false;
    /// This many point and spot lights, no more: each one costs every pixel.
    int lamps = 0;
    /// Whether any of those lamps is a spot, whose cone costs every pixel.
    bool spots = false;
    /// Whether any of it may stand in the fog. What is wholly nearer than where the fog starts keeps its colour.
    bool fogged = true;
    /// Whether a model's tint is at all a pure hue, which is shown otherwise than by multiplying.
    bool pure = false;
    /// Whether a flat shape reads a texture. A plain one is just the colour of its corners.
    bool textured = true;

    friend auto operator<=>(const ShaderVariant&, const ShaderVariant&) = default;
};

/// Textures, and what the shaders put out, have alpha multiplied in. Positions are relative to the camera.
std::string SourceOf(ShaderVariant variant);

}  // namespace tessera::detail
