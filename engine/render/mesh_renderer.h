#pragma once

#include "engine/assets/model.h"
#include "engine/render/drawable.h"

namespace tessera {

/// The shape that its object's `MeshRenderer` draws.
class MeshFilter : public Component {
public:
    Shared<Mesh> mesh;
    /// In place of a mesh: a model in one piece, with its skin.
    Shared<Model> model;

    static void Describe(Type<MeshFilter>& type);

    Shared<Mesh> ShownMesh() const { return mesh || !model ? mesh : model->mesh(); }
};

/// Draws the shape of its object's `MeshFilter`.
class MeshRenderer : public Drawable {
public:
    /// Off, it is lit as if it stood in the open, wherever it is.
    bool receiveShadows = true;
    /// Off, it takes no light from the block world, only the ambient light.
    bool useLightProbes = true;

    static void Describe(Type<MeshRenderer>& type);

    Shared<Mesh> mesh() const;
    Bounds bounds() const override;
    Shared<Texture> Skin() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
