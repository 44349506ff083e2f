/*
 * Copies an object tree into the scene and returns the counterpart of whatever was passed in, be
 * it an object or a component.
 */
#include "engine/scene/spawn.h"

#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/detail/tree_copy.h"

namespace tessera {

Ref<Entity> detail::Spawn(const Ref<Entity>& original, const std::optional<Pose>& pose, const Ref<Object>& parent) {
    if (!original) return {};
    if (pose && !IsFinite(pose->position)) {
        throw Error("{} cannot be spawned at a place that is no number", original->Label());
    }
    const Ref<Component> component = original.As<Component>();
    const Ref<Object> source = component ? component->object() : original.As<Object>();

    const TreeCopy tree(*source);
    const Ref<Object> copy = tree.CopyOf(source).As<Object>();
    copy->SetName(source->name() + "(Clone)");

    // It is put in place switched off, so that it wakes where it belongs.
    copy->SetActive(false);
    PerRun<LifeCycle>().AddRoots({&copy, 1});
    copy->SetParent(parent, Keep::Local);
    if (pose) {
        // The pose is in world space, so it is set after parenting. Set earlier, position 3 under
        // a plain parent at 10 would end up at 13.
        copy->transform().SetPosition(pose->position);
        copy->transform().SetRotation(pose->rotation);
    }
    const Ref<Entity> result = tree.CopyOf(original);
    // Switching on comes last, since this is where the copy wakes; an inactive source leaves it
    // off.
    copy->SetActive(source->active());
    return result;
}

}  // namespace tessera
