/*
 * Copies a tree in two passes: first all objects and components, noted by the id of their
 * original, then the component fields, written out as values and read back through the copy
 * itself. As each counterpart exists by then, a reference inside the tree leads to the copy, while
 * one to something outside stays as it was.
 */
#include "engine/scene/detail/tree_copy.h"

#include "engine/scene/detail/life_cycle.h"

namespace tessera {
namespace {

class LivingOnly : public Reader {
    Ref<Entity> Resolve(const Value& source, const Wanted& wanted) override {
        // Going through the plain pointer turns a reference to something destroyed into an empty
        // one.
        return Reader::Resolve(source, wanted).get();
    }
};

}  // namespace

TreeCopy::TreeCopy(const Object& original) {
    const Ref<Object> root = CopyShape(original, {});
    try {
        for (const Ref<Component>& component : originals_) {
            Instance(*CopyOf(component)).Read(Instance(*component).Write(), *this);
        }
    } catch (...) {
        // No destructor runs for an object whose constructor raises an error, so the half-filled
        // copy must be destroyed here.
        DestroyNow(root);
        throw;
    }
}

Ref<Entity> TreeCopy::CopyOf(const Ref<Entity>& original) const {
    const auto found = original ? copies_.find(original->id()) : copies_.end();
    return found == copies_.end() ? original : found->second;
}

Ref<Entity> TreeCopy::Resolve(const Value& source, const Wanted& wanted) {
    return CopyOf(Reader::Resolve(source, wanted));
}

Ref<Object> TreeCopy::CopyShape(const Object& original, const Ref<Object>& parent) {
    const Ref<Object> copy = LifeCycle::MakeObject(original.name(), parent);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.active());
    copies_[original.id()] = copy;

    for (const Ref<Component>& component : original.components()) {
        // `MakeObject` has already given the copy its transform, so the original's is matched with
        // that one and no second is made.
        const bool isTransform = component == original.components().front();
        copies_[component->id()] =
            isTransform ? copy->transform() : *LifeCycle::MakeComponent(*copy, component->type());
        originals_.push_back(component);
    }
    for (const Ref<Object>& child : original.children()) CopyShape(*child, copy);
    return copy;
}

void CopyRemains(Component& dead, Component& blank) {
    const Instance from(dead);
    const Instance to(blank);
    LivingOnly reader;
    for (const auto& field : dead.type().fields()) {
        if (field->plain) to.Set(*field, from.Get(*field), reader);
    }
}

}  // namespace tessera
