#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tessera {

/// What all renderers have in common. One is drawn while it is running, by the cameras that see its object's layer.
///
/// It is drawn with its first material; any others are only there for the rules to read.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    /// The box in world space around what it draws.
    virtual Bounds bounds() const = 0;
    /// What it shows when its material has no texture.
    virtual Shared<Texture> Skin() const { return nullptr; }

    /// The first material, which other renderers may share; a plain one when it has none.
    Shared<Material> material() const;
    const std::vector<Shared<Material>>& materials() const { return materials_; }
    void SetMaterial(Shared<Material> material);
    void SetMaterials(std::vector<Shared<Material>> materials);

    /// Replaces its materials, once, with copies that change this renderer alone. There is at least one, and they stay
    /// usable after it is destroyed.
    const std::vector<Shared<Material>>& OwnMaterials();
    Shared<Material> OwnMaterial() { return OwnMaterials().front(); }

private:
    virtual Material PlainMaterial() const { return {}; }

    std::vector<Shared<Material>> materials_;
    bool ownsMaterials_ = false;
    mutable Shared<Material> plain_;
};

}  // namespace tessera
