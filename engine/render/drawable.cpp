/*
 * Holds a renderer's materials and copies them on request. They may be shared until OwnMaterials
 * replaces them with copies; both setters clear the flag, so the next call copies again.
 */
#include "engine/render/drawable.h"

namespace tessera {

void Drawable::Describe(Type<Drawable>& type) {
    const auto first = [](const Drawable& self) { return AtOrEmpty(self.materials_, 0); };
    type.Field("material", first, &Drawable::SetMaterial);
    type.Field("materials", &Drawable::materials, &Drawable::SetMaterials);
    type.State(
        "materialColor", [](const Drawable& self) { return self.material()->color; },
        [](Drawable& self, Color color) { self.OwnMaterial()->color = color; });
}

Shared<Material> Drawable::material() const {
    if (!materials_.empty() && materials_.front()) return materials_.front();
    if (!plain_) plain_ = std::make_shared<Material>(PlainMaterial());
    // Set on every call, so that the kept plain material follows a change of skin.
    plain_->texture = Skin();
    return plain_;
}

void Drawable::SetMaterial(Shared<Material> material) {
    if (!materials_.empty()) {
        // Even an empty material replaces the first, which keeps the others in their places. On an
        // empty list it adds nothing.
        materials_.front() = std::move(material);
    } else if (material) {
        materials_.push_back(std::move(material));
    }
    ownsMaterials_ = false;
}

void Drawable::SetMaterials(std::vector<Shared<Material>> materials) {
    materials_ = std::move(materials);
    ownsMaterials_ = false;
}

const std::vector<Shared<Material>>& Drawable::OwnMaterials() {
    if (ownsMaterials_ && !materials_.empty()) return materials_;
    if (materials_.empty()) materials_.emplace_back();
    for (Shared<Material>& material : materials_) {
        // Empty entries become plain materials, so that callers can use every entry without a
        // check.
        material = std::make_shared<Material>(material ? *material : PlainMaterial());
        if (!material->texture) material->texture = Skin();
    }
    ownsMaterials_ = true;
    return materials_;
}

}  // namespace tessera
