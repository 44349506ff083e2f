#pragma once

#include <span>

#include "engine/scene/component.h"

namespace tessera {

/// Carries objects and components from their making, through the calls of the life cycle, to their end.
///
/// Any callback may activate, deactivate or destroy anything. So flags change first, and the calls that follow from
/// them are then made one component at a time from the state at that moment.
class LifeCycle {
public:
    /// An object that lies in no scene, so that it can be filled in before anything wakes.
    static Ref<Object> MakeObject(std::string name, const Ref<Object>& parent);
    static Ref<Component> MakeComponent(Object& object, const TypeInfo& type);

    std::vector<Ref<Object>>& roots() { return roots_; }
    void AddRoots(std::span<const Ref<Object>> objects);
    /// Brings everything at and below these objects in line with the active flags.
    void Refresh(std::span<const Ref<Object>> objects);
    /// Makes the creation, enable or disable call that the component is owed.
    void Settle(Component& component);

    void RunFirstFrames();
    void Run(Phase phase);

    void DestroyLater(const Ref<Entity>& target, float delay);
    void DestroyDue();
    void DestroyObjects(std::vector<Ref<Object>> objects);
    void DestroyComponent(Ref<Component> component);
    /// The objects that a scene change removes; with `persistentToo`, all.
    void DestroyScene(bool persistentToo);
    /// Frees the destroyed components that only hold one another. No rule may be running.
    void EmptyGraveyard();

private:
    struct Doom {
        Ref<Entity> target;
        double due;
    };

    void UpdateFlags(Object& object, std::vector<Ref<Component>>& affected);
    void Enlist(Component& component);
    void Finish(Component& component);
    void Bury(Component& component);
    void Bury(Object& object);

    std::vector<Ref<Object>> roots_;
    std::vector<Ref<Component>> awaitingFirstFrame_;
    std::array<std::array<std::vector<Ref<Component>>, kOrderCount>, kPhaseCount> lists_;
    std::vector<Doom> doomed_;
    std::vector<Ref<Component>> graveyard_;
};

}  // namespace tessera
