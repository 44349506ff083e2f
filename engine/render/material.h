#pragma once

#include <map>

#include "engine/assets/texture.h"
#include "engine/math/color.h"

namespace tessera {

enum class Blend {
    Opaque,
    /// Opaque, with holes where the texture is clear.
    Cutout,
    Transparent,
    /// Adds its light to what is behind it, as a flame does.
    Additive,
};

/// How a surface looks.
class Material : public Asset {
public:
    static constexpr std::string_view kFolder = "materials";
    /// The name by which `color` is also known.
    static constexpr std::string_view kMainColor = "_Color";

    /// By default that of its file. A copy keeps it.
    std::string name;
    /// Multiplies the texture. A pure hue, like the red of a hit, also shows on dark textures and in the dark.
    Color color;
    /// Without one a model shows its own skin, and anything else is white.
    Shared<Texture> texture;
    /// How often the texture repeats.
    Vec2 tiling{1};
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    /// A transparent thing then shows only its outermost surface.
    bool writesDepth = false;

    static void Describe(Type<Material>& type);

    void SetNamedColor(std::string_view colorName, Color value);
    /// What is drawn: the product of all its colours.
    Color Tint() const;

private:
    void OnLoaded() override;

    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace tessera
