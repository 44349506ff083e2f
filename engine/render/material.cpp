/*
 * Describes a material's fields, names it after its asset if it has no name, and folds its main
 * and named colours into one tint.
 */
#include "engine/render/material.h"

namespace tessera {

void Material::Describe(Type<Material>& type) {
    type.Field("name", &Material::name).Field("color", &Material::color).Field("colors", &Material::colors_);
    type.Field("texture", &Material::texture).Field("tiling", &Material::tiling);
    type.Field("blend", &Material::blend).Field("unlit", &Material::unlit);
    type.Field("twoSided", &Material::twoSided).Field("writesDepth", &Material::writesDepth);
}

void Material::OnLoaded() {
    if (name.empty()) name = assetName();
}

// An unknown name gets a new entry, which from then on also multiplies the tint.
void Material::SetNamedColor(std::string_view colorName, Color value) {
    (colorName == kMainColor ? color : colors_[std::string(colorName)]) = value;
}

Color Material::Tint() const {
    Color tint = color;
    // Without named colours the tint is just the main one.
    for (const auto& [colorName, value] : colors_) tint = tint * value;
    return tint;
}

}  // namespace tessera
