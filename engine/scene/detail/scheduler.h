#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace tessera {

/// A started routine with the routines that it is awaiting, innermost last.
struct detail::Task {
    Ref<Component> owner;
    std::string name;
    std::vector<Routine> stack;
    Wait wait;
    /// When the wait began, in frames, or in passes over its kind.
    std::int64_t waitingSince = 0;
    std::optional<RoutineHandle> awaited;
    bool ended = false;

    void Push(Routine routine);
    /// Whether it is inside a method of a destroyed component.
    bool LostASubject() const;
    /// Runs to the next wait, or to the end.
    void Step();
};

/// Resumes routines and makes delayed calls, each in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    /// Without a name, all of the owner's.
    void Stop(const Component& owner, std::optional<std::string_view> name = {});

    /// The routines that wait for a frame, a time or one another, then the delayed calls.
    void RunFrame();
    /// The routines that wait for a physics step, or for the end of the frame.
    void RunWaiting(Wait::Kind kind);
    /// Frees what has ended. No routine may be running.
    void Sweep();
    /// Also ends the routines of destroyed components that others run, before those components' memory goes.
    void SweepForSceneChange();

    /// A period of zero calls once.
    void AddCall(Component& owner, std::string_view name, float delay, float period, std::function<void()> action);
    void CancelCalls(const Component& owner, std::optional<std::string_view> name = {});
    bool HasCall(const Component& owner, std::string_view name) const;

    std::int64_t pass() const { return pass_; }

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        float period;
        std::function<void()> action;
        bool ended = false;
    };

    void Resume(const std::function<bool(const detail::Task&)>& isDue);
    void RunCalls();

    std::vector<Shared<detail::Task>> tasks_;
    std::vector<std::unique_ptr<Call>> calls_;
    std::int64_t pass_ = 0;
};

}  // namespace tessera
