/*
 * Describes the filter and the renderer, and lets the renderer take its shape and skin from the
 * filter on the same object. The filter is looked up at each call, so a changed mesh shows in the
 * next answer.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/running_list.h"

namespace tessera {

void MeshFilter::Describe(Type<MeshFilter>& type) {
    type.Field("mesh", &MeshFilter::mesh).Field("model", &MeshFilter::model);
}
TESSERA_CLASS(MeshFilter);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("receiveShadows", &MeshRenderer::receiveShadows).Field("useLightProbes", &MeshRenderer::useLightProbes);
}
TESSERA_CLASS(MeshRenderer);

void MeshRenderer::OnEnable() {
    RunningList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    RunningList<MeshRenderer>::Remove(*this);
}

Shared<Mesh> MeshRenderer::mesh() const {
    const Ref<MeshFilter> filter = Get<MeshFilter>();
    // Null without a filter, and also when the filter has neither mesh nor model.
    return filter ? filter->ShownMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Shared<Mesh> shown = mesh();
    return shown ? shown->bounds().Transformed(transform().matrix()) : Bounds();
}

Shared<Texture> MeshRenderer::Skin() const {
    // A renderer that is no longer alive looks up nothing and has no skin.
    const Ref<MeshFilter> filter = alive() ? Get<MeshFilter>() : nullptr;
    return filter && filter->model ? filter->model->skin() : nullptr;
}

}  // namespace tessera
