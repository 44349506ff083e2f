#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reflect/ref.h"

namespace tessera {

namespace detail {
struct Task;
}

/// What a routine waits for with `co_await`.
struct Wait {
    enum class Kind { Frame, PhysicsStep, EndOfFrame, GameTime, RealTime };

    Kind kind = Kind::Frame;
    /// The clock reading at which a timed wait ends.
    double until = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Goes on right after the next physics step has been solved.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Goes on once this frame is drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Timed waits count from this call, and last at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// A routine that was started. It can be stopped, or awaited by another one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

    bool running() const;
    /// A routine that stops itself still runs to its next wait.
    void Stop() const;

private:
    friend class Routine;

    std::weak_ptr<detail::Task> task_;
};

/// A rule that takes time: a coroutine that a component starts. It can await a `Wait`, a `RoutineHandle`, or another
/// `Routine`, which then runs as part of it. Take arguments by value: a reference would not outlive the first wait.
/// One component may start or await another's routine. That outlasts the other's destruction, until the scene changes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    struct promise_type {
        promise_type() = default;
        /// The language picks this one for a method of a component.
        template <class Self, class... Args>
        requires std::is_convertible_v<Self&, const Entity&> promise_type(Self& self, Args&...)
            : subject(const_cast<Entity*>(static_cast<const Entity*>(&self))) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);
        std::suspend_always await_transform(const RoutineHandle& other);

        /// Keeps the memory behind the routine's `this`.
        Ref<Entity> subject;
        detail::Task* task = nullptr;
        std::exception_ptr failure;
    };

private:
    friend struct detail::Task;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace tessera
