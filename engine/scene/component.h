#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/guard.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace tessera {

/// One behaviour of an object. An heir overrides the calls that it needs, declares itself in a static `Describe` and
/// is registered with `TESSERA_CLASS`. Its constructor must do nothing but set defaults.
class Component : public Entity {
public:
    static void Describe(Type<Component>& type);

    Object& object() const {
        RequireAlive();
        return *object_;
    }
    Transform& transform() const { return object().transform(); }
    const std::string& name() const { return object_->name(); }
    const TypeInfo& type() const { return *type_; }
    std::string Label() const override;

    /// Its own switch, whatever the state of its object.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`: it is enabled, and its object is active in the scene.
    bool running() const { return running_; }

    /// The first component of its object that is a `T`.
    template <class T>
    Ref<T> Get() const {
        return object().Get<T>();
    }

    /// Runs the routine to its first wait. It ends for good when the object is deactivated, though not when the
    /// component is disabled; on an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    /// The same, under a name by which it can be stopped.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls count game time, survive deactivation, and end with the component. A name is a declared method.
    void CallAfter(float seconds, std::string_view method);
    void CallAfter(float seconds, std::function<void()> action);
    void CallEvery(float period, float firstAfter, std::string_view method);
    void CancelCalls(std::string_view method);
    bool HasPendingCall(std::string_view method) const;

    /// Makes the first-frame call now if it is still due. A system does this before its first call to a component.
    void EnsureFirstFrame();

private:
    friend class LifeCycle;
    friend class Object;

    /// Once, when its object first becomes active in the scene, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first per-frame, physics or contact call.
    virtual void OnFirstFrame() {}
    // A component that reaches one of these three has no use for the call, and is not called again.
    virtual void OnPhysicsStep() { Leave(Phase::PhysicsStep); }
    virtual void OnFrame() { Leave(Phase::Frame); }
    /// After every other component's `OnFrame`, the routines and the animation.
    virtual void OnLateFrame() { Leave(Phase::LateFrame); }
    virtual void OnDisable() {}
    /// Only for a component that was created. Its object can still be used.
    virtual void OnDestroy() {}

    enum class Age { Unborn, Creating, Created, Started, Dying, Finished };

    void Leave(Phase phase) { unused_[static_cast<int>(phase)] = true; }

    Ref<Object> object_;
    const TypeInfo* type_ = nullptr;
    Age age_ = Age::Unborn;
    bool enabled_ = true;
    bool running_ = false;
    bool hasRoutines_ = false;
    std::array<bool, kPhaseCount> listed_{};
    std::array<bool, kPhaseCount> unused_{};
};

template <class Listener, class Action>
void Object::Notify(Action&& action) {
    for (const Ref<Component>& component : std::vector(components_)) {
        if (auto* listener = dynamic_cast<Listener*>(component.get())) {
            Guarded(component, [&] { action(*component, *listener); });
        }
    }
}

template <>
struct MethodResult<Routine> {
    static Value Deliver(Component& self, Routine routine, const std::string& name) {
        self.StartRoutine(name, std::move(routine));
        return {};
    }
};

}  // namespace tessera

// Nearly every component moves or measures its object.
#include "engine/scene/transform.h"
