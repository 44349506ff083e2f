/*
 * Lets a component switch itself on and off, run routines and plan delayed calls. It only keeps
 * flags and passes the work on: the switch to LifeCycle, routines and calls to Scheduler. A call
 * planned by name is looked up at once, so a wrong name fails where it is planned and not when it
 * is due.
 */
#include "engine/scene/component.h"

#include "engine/scene/detail/life_cycle.h"
#include "engine/scene/detail/scheduler.h"

namespace tessera {
namespace {

// The returned call holds a plain reference to the component, so it must not be run once the
// component is gone.
std::function<void()> CallByName(Component& component, std::string_view name) {
    const MethodInfo* method = component.type().FindMethod(name, 0);
    if (!method) throw Error("{} declares no method \"{}\" without arguments", component.type().name(), name);
    return [&component, method] { Instance(component).Call(*method, {}); };
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled, &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Label() const {
    return fmt::format("{} ({})", object_->Path(), type_->name());
}

void Component::SetEnabled(bool enabled) {
    RequireAlive();
    if (std::exchange(enabled_, enabled) != enabled) PerRun<LifeCycle>().Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine("", std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!object().activeInScene()) return {};
    // Set before the start, because the routine runs to its first wait in there and may itself ask
    // to stop routines, which does nothing while the flag is false.
    hasRoutines_ = true;
    return PerRun<Scheduler>().Start(*this, name, std::move(routine));
}

void Component::StopRoutines(std::string_view name) {
    if (hasRoutines_) PerRun<Scheduler>().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) PerRun<Scheduler>().Stop(*this);
}

void Component::CallAfter(float seconds, std::string_view method) {
    RequireAlive();
    PerRun<Scheduler>().AddCall(*this, method, seconds, 0, CallByName(*this, method));
}

void Component::CallAfter(float seconds, std::function<void()> action) {
    RequireAlive();
    PerRun<Scheduler>().AddCall(*this, "", seconds, 0, std::move(action));
}

void Component::CallEvery(float period, float firstAfter, std::string_view method) {
    RequireAlive();
    // AddCall takes the first delay before the period, the reverse of the order here: a period of
    // 2 and a firstAfter of 0.5 call after half a second, then every two seconds.
    PerRun<Scheduler>().AddCall(*this, method, firstAfter, period, CallByName(*this, method));
}

void Component::CancelCalls(std::string_view method) {
    PerRun<Scheduler>().CancelCalls(*this, method);
}

bool Component::HasPendingCall(std::string_view method) const {
    return PerRun<Scheduler>().HasCall(*this, method);
}

void Component::EnsureFirstFrame() {
    if (age_ != Age::Created || !running_) return;
    // Raised before the call, so that coming back here from within OnFirstFrame does not make it
    // twice.
    age_ = Age::Started;
    Guarded(this, [&] { OnFirstFrame(); });
}

}  // namespace tessera
