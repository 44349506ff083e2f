/*
 * Makes objects and components, wakes them, switches them on and off and runs their per-frame
 * calls. Refresh first lets UpdateFlags set the flags of whole trees and gather the components
 * affected, and then has Settle make the calls each is owed. Settle enters a component that starts
 * running in the lists through Enlist, and Run walks those lists phase by phase and sweeps out
 * what no longer belongs.
 */
#include "engine/scene/detail/life_cycle.h"

namespace tessera {
namespace {

// Stable, so that components of equal order stay as they were gathered: a parent's before its
// children's.
void SortBy(Phase phase, std::vector<Ref<Component>>& components) {
    std::ranges::stable_sort(components, {}, [&](const Ref<Component>& each) { return each->type().order(phase); });
}

}  // namespace

Ref<Object> LifeCycle::MakeObject(std::string name, const Ref<Object>& parent) {
    Ref<Object> object = new Object(std::move(name));
    object->transform_ = &*MakeComponent(*object, TypeOf<Transform>()).As<Transform>();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        parent->NoteTreeChange();
        object->transform_->AttachTo(*parent->transform_);
    }
    return object;
}

// Only links the component in and wakes nothing. On an object that is already active Refresh would
// pass it by, as no flag changes, so Settle must be called for the component itself.
Ref<Component> LifeCycle::MakeComponent(Object& object, const TypeInfo& type) {
    Ref<Component> component = static_cast<Component*>(type.Create(TypeOf<Component>()));
    component->object_ = object;
    component->type_ = &type;
    object.components_.push_back(component);
    object.NoteTreeChange();
    ++object.componentsRevision_;
    return component;
}

void LifeCycle::AddRoots(std::span<const Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        // Must come before the refresh: an object without a parent counts as placed in the scene
        // only through this flag.
        object->sceneRoot_ = true;
        roots_.push_back(object);
    }
    Refresh(objects);
}

void LifeCycle::Refresh(std::span<const Ref<Object>> objects) {
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& object : objects) {
        if (object) UpdateFlags(*object, affected);
    }
    SortBy(Phase::Create, affected);
    // What wakes first goes last, so that a rule can still use its collider or source while it is being disabled.
    std::ranges::stable_partition(affected, [](const Ref<Component>& each) {
        return each->object_->activeInScene_ || each->type().order(Phase::Create) != Order::Engine;
    });
    for (const Ref<Component>& component : affected) Settle(*component);
}

void LifeCycle::UpdateFlags(Object& object, std::vector<Ref<Component>>& affected) {
    const bool placed = object.parent_ ? object.parent_->activeInScene_ : object.sceneRoot_;
    const bool active = placed && object.active_ && !object.dying_;
    // The walk ends where the flag stays as it was, so a child whose own switch has changed must
    // be given to Refresh itself.
    if (std::exchange(object.activeInScene_, active) == active) return;

    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (const Ref<Object>& child : object.children_) UpdateFlags(*child, affected);
}

void LifeCycle::Settle(Component& component) {
    using Age = Component::Age;
    const Ref<Component> keep(component);
    // Not as the flags change: one that is shown again before its turn gets no enable call to start its routines anew.
    if (!component.object_->activeInScene_) component.StopAllRoutines();
    // A call from within OnCreate leaves the rest to the outer Settle, which reads the flags
    // afterwards: a component that disables itself in OnCreate gets no OnEnable.
    if (component.age_ == Age::Creating || component.age_ == Age::Finished) return;
    if (component.age_ == Age::Unborn) {
        if (!component.object_->activeInScene_) return;
        component.age_ = Age::Creating;
        Guarded(keep, [&] { component.OnCreate(); });
        // If OnCreate destroyed the component, its age has already moved on and must not be set
        // back.
        if (component.age_ == Age::Creating) component.age_ = Age::Created;
    }

    // A dying component is never wanted, which is how Finish gets the last OnDisable made before
    // OnDestroy.
    const bool wanted = component.enabled_ && component.object_->activeInScene_ && component.age_ < Age::Dying;
    if (std::exchange(component.running_, wanted) == wanted) return;
    if (wanted) Enlist(component);
    Guarded(keep, [&] { wanted ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::Enlist(Component& component) {
    if (component.age_ == Component::Age::Created) awaitingFirstFrame_.emplace_back(component);
    for (const Phase phase : {Phase::PhysicsStep, Phase::Frame, Phase::LateFrame}) {
        const int index = static_cast<int>(phase);
        // A disabled component stays in its list until the next sweep. Switched off and on in
        // between, it would be entered twice and called twice a pass without this test.
        if (component.unused_[index] || std::exchange(component.listed_[index], true)) continue;
        lists_[index][static_cast<int>(component.type().order(phase))].emplace_back(component);
    }
}

void LifeCycle::RunFirstFrames() {
    // Repeats because OnFirstFrame may enable further components, which join the emptied queue and
    // not the batch being walked.
    while (!awaitingFirstFrame_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame_, {});
        SortBy(Phase::FirstFrame, batch);
        for (const Ref<Component>& component : batch) component->EnsureFirstFrame();
    }
}

void LifeCycle::Run(Phase phase) {
    const int index = static_cast<int>(phase);
    const auto call = phase == Phase::PhysicsStep ? &Component::OnPhysicsStep
                      : phase == Phase::Frame     ? &Component::OnFrame
                                                  : &Component::OnLateFrame;
    RunFirstFrames();
    for (std::vector<Ref<Component>>& list : lists_[index]) {
        // By index, because a call may lengthen the list; those who join it now are called from the next pass on.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            Component& component = *list[i];
            // An earlier call in this pass may have enabled a component in a list not yet reached,
            // too late for RunFirstFrames above.
            component.EnsureFirstFrame();
            if (component.running_) Guarded(component, [&] { (component.*call)(); });
        }
        std::erase_if(list, [&](const Ref<Component>& component) {
            // The mark must fall together with the entry, or Enlist would take the component for
            // listed and never add it again.
            component->listed_[index] = component->running_ && !component->unused_[index];
            return !component->listed_[index];
        });
    }
}

}  // namespace tessera
