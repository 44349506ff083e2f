#include "engine/scene/detail/clock.h"
#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/detail/tree_copy.h"

namespace tessera {

void Destroy(const Ref<Entity>& target, float delay) {
    if (target) PerRun<LifeCycle>().DestroyLater(target, delay);
}

void DestroyNow(const Ref<Entity>& target) {
    if (const Ref<Object> object = target.As<Object>()) PerRun<LifeCycle>().DestroyObjects({object});
    if (const Ref<Component> component = target.As<Component>()) PerRun<LifeCycle>().DestroyComponent(component);
}

void LifeCycle::DestroyLater(const Ref<Entity>& target, float delay) {
    doomed_.push_back({target, After(Time::Exact(), delay)});
}

void LifeCycle::DestroyDue() {
    // By index: a destroy call may doom more.
    for (std::size_t index = 0; index < doomed_.size(); ++index) {
        const Doom doom = doomed_[index];
        if (doom.due <= Time::Exact()) Guarded(doom.target, [&] { DestroyNow(doom.target); });
    }
    std::erase_if(doomed_, [](const Doom& doom) { return !doom.target || doom.due <= Time::Exact(); });
    std::erase_if(graveyard_, [](const Ref<Component>& component) { return !component->shared(); });
}

void LifeCycle::DestroyObjects(std::vector<Ref<Object>> objects) {
    std::erase_if(objects, [](const Ref<Object>& object) { return !object || std::exchange(object->dying_, true); });
    Refresh(objects);

    // From here on nothing can be moved out of them: it would live on with components that have had their last call.
    for (const Ref<Object>& object : objects) {
        if (object) object->Walk(Search::All, [](Object& each) { each.dying_ = true; });
    }
    // All are told before any is gone, so that they can still use one another.
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (const Ref<Component>& component : object->GetAllBelow<Component>(Search::All)) Finish(*component);
    }
    for (const Ref<Object>& object : objects) {
        if (object) Bury(*object);
    }
}

void LifeCycle::DestroyComponent(Ref<Component> component) {
    if (component.As<Transform>()) throw Error("a transform goes only with its object");
    Finish(*component);
    if (component) Bury(*component);
}

void LifeCycle::DestroyScene(bool persistentToo) {
    // A destroy call may put new objects into the scene, but must not keep it from ever emptying.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Ref<Object>> objects = roots_;
        std::erase_if(objects, [&](const Ref<Object>& root) { return root->persistent_ && !persistentToo; });
        DestroyObjects(std::move(objects));
    }
}

void LifeCycle::Finish(Component& component) {
    using Age = Component::Age;
    if (component.age_ >= Age::Dying) return;
    if (std::exchange(component.age_, Age::Dying) != Age::Unborn) {
        Settle(component);
        if (component.alive()) Guarded(component, [&] { component.OnDestroy(); });
    }
    component.age_ = Age::Finished;
}

void LifeCycle::Bury(Component& component) {
    graveyard_.emplace_back(component);
    component.StopAllRoutines();
    component.age_ = Component::Age::Finished;
    std::erase_if(component.object_->components_, [&](const Ref<Component>& each) { return &*each == &component; });
    component.object_->NoteTreeChange();
    ++component.object_->componentsRevision_;
    component.MarkDestroyed();
}

void LifeCycle::Bury(Object& object) {
    const Ref<Object> keep(object);
    object.dying_ = true;
    object.transform_->Invalidate();
    while (!object.children_.empty()) Bury(*object.children_.back());
    while (!object.components_.empty()) Bury(*object.components_.back());
    object.NoteTreeChange();
    if (object.parent_ || object.sceneRoot_) std::erase(object.Siblings(), keep);
    object.transform_->Detach();
    object.parent_ = nullptr;
    object.sceneRoot_ = false;
    object.MarkDestroyed();
}

// Destroyed components that refer to one another would never be freed. Each one that is still held is swapped for a
// blank of its class with the same declared fields, less the references to what is destroyed.
void LifeCycle::EmptyGraveyard() {
    for (auto& phase : lists_) {
        for (auto& list : phase) std::erase(list, nullptr);
    }
    std::erase(awaitingFirstFrame_, nullptr);

    for (Ref<Component>& entry : graveyard_) {
        const Ref<Component> dead = std::move(entry);
        if (!dead->shared()) continue;
        auto* blank = static_cast<Component*>(dead->type().Create(TypeOf<Component>()));
        blank->object_ = dead->object_;
        blank->type_ = dead->type_;
        blank->age_ = Component::Age::Finished;
        blank->enabled_ = dead->enabled_;
        Guarded(dead, [&] { CopyRemains(*dead, *blank); });
        dead->ReplaceWith(blank);
    }
    graveyard_.clear();
}

}  // namespace tessera
