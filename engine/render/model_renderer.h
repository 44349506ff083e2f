#pragma once

#include "engine/assets/model.h"
#include "engine/render/drawable.h"

namespace tessera {

/// Draws a model whose parts move: each follows the object of its name below this one, and is hidden with it.
class ModelRenderer : public Drawable {
public:
    struct Pose {
        /// From each part's space to the world's; all zero for a hidden part.
        std::vector<Mat4> parts;
        Bounds bounds;
    };

    Shared<Model> model;

    static void Describe(Type<ModelRenderer>& type);

    Pose CurrentPose() const;
    Bounds bounds() const override { return CurrentPose().bounds; }
    Shared<Texture> Skin() const override { return model ? model->skin() : nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
