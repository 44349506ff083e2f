/*
 * Keeps enabled renderers on the running list and works out, from the scene's present transforms,
 * where a model's parts stand.
 */
#include "engine/render/model_renderer.h"

#include "engine/scene/running_list.h"

namespace tessera {

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
    type.Extends<Drawable>().Field("model", &ModelRenderer::model);
}
TESSERA_CLASS(ModelRenderer);

void ModelRenderer::OnEnable() {
    RunningList<ModelRenderer>::Add(*this);
}

void ModelRenderer::OnDisable() {
    RunningList<ModelRenderer>::Remove(*this);
}

ModelRenderer::Pose ModelRenderer::CurrentPose() const {
    Pose pose;
    if (!model) return pose;
    for (const Model::Part& part : model->parts()) {
        // A part with no name, or whose object is not found, moves with this object.
        const Ref<Object> limb = part.name.empty() ? nullptr : object().FindBelow(part.name);
        // A limb counts as hidden just while this object is active; an inactive model still gets a
        // full pose and bounds.
        if (limb && !limb->activeInScene() && object().activeInScene()) {
            pose.parts.emplace_back(0.0f);
        } else {
            pose.parts.push_back((limb ? limb->transform() : transform()).matrix());
            pose.bounds.Include(part.bounds.Transformed(pose.parts.back()));
        }
    }
    return pose;
}

}  // namespace tessera
