/*
 * Keeps routines and delayed calls in two lists and walks them by index, so that whatever a
 * running callback appends waits for a later walk. Stopping or cancelling only marks an entry;
 * sweeping, which must wait until no routine runs, takes it out of its list. Steps and calls go
 * through `Guarded`, so one that raises an error does not keep the rest from their turn.
 */
#include "engine/scene/detail/scheduler.h"

#include <cmath>

#include "engine/scene/detail/clock.h"

namespace tessera {
namespace {

// A task that awaits another routine is judged by that alone. Otherwise a wait begun in frame 10
// is due in frame 11 at the earliest, even when its time has already passed.
bool IsDueThisFrame(const detail::Task& task) {
    if (task.awaited) return !task.awaited->running();
    if (task.waitingSince >= Time::Frame()) return false;
    switch (task.wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return Time::Exact() >= task.wait.until;
        case Wait::Kind::RealTime: return Time::ExactReal() >= task.wait.until;
        default: return false;
    }
}

// Only marks, because it may be called from a routine or call while `Resume` or `RunCalls` is
// walking the same list.
template <class List>
void End(List& list, const Component& owner, std::optional<std::string_view> name) {
    for (const auto& entry : list) {
        if (&*entry->owner == &owner && (!name || entry->name == *name)) entry->ended = true;
    }
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    const auto task = std::make_shared<detail::Task>(owner, std::string(name));
    task->Push(std::move(routine));
    // Listed before its first step, so that the routine can already be stopped by name from within
    // that step.
    tasks_.push_back(task);
    Guarded(owner, [&] { task->Step(); });
    return RoutineHandle(task);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    End(tasks_, owner, name);
}

void Scheduler::RunFrame() {
    Resume(IsDueThisFrame);
    // One that awaited a later routine goes on in the frame in which that one ended.
    Resume([](const detail::Task& task) { return task.awaited && !task.awaited->running(); });
    RunCalls();
}

void Scheduler::RunWaiting(Wait::Kind kind) {
    // Moves on first, so that waits from earlier passes are due, while one recorded with this
    // pass's number is left for the next.
    ++pass_;
    Resume([&](const detail::Task& task) { return task.wait.kind == kind && task.waitingSince < pass_; });
}

void Scheduler::Resume(const std::function<bool(const detail::Task&)>& isDue) {
    // The count is fixed beforehand. A step may start routines and so make `tasks_` reallocate,
    // but `task` refers to the shared object, which does not move.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {
        detail::Task& task = *tasks_[index];
        if (!task.ended && isDue(task)) Guarded(task.owner, [&] { task.Step(); });
    }
}

void Scheduler::RunCalls() {
    for (std::size_t index = 0, count = calls_.size(); index < count; ++index) {
        Call& call = *calls_[index];
        if (call.ended || !call.owner || call.due > Time::Exact()) continue;
        // Settled before the action runs, so that a call made once is already ended while its own
        // action runs.
        call.ended = call.period <= 0;
        // A period shorter than the frame must not run up a debt, which would be paid off during a pause.
        call.due = std::max(After(call.due, call.period), std::nextafter(Time::Exact(), HUGE_VAL));
        Guarded(call.owner, call.action);
    }
}

void Scheduler::Sweep() {
    const auto over = [](const auto& entry) { return entry->ended || !entry->owner; };
    std::erase_if(tasks_, over);
    std::erase_if(calls_, over);
}

void Scheduler::SweepForSceneChange() {
    for (const Shared<detail::Task>& task : tasks_) {
        if (task->LostASubject()) task->ended = true;
    }
    Sweep();
}

void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float period,
                        std::function<void()> action) {
    calls_.push_back(
        std::make_unique<Call>(owner, std::string(name), After(Time::Exact(), delay), period, std::move(action)));
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    End(calls_, owner, name);
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    // Ended calls stay in the list until the next sweep, so they must be passed over here.
    return std::ranges::any_of(
        calls_, [&](const auto& call) { return !call->ended && call->owner.get() == &owner && call->name == name; });
}

}  // namespace tessera
