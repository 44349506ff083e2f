/*
 * Runs coroutines as stacks of nested routines inside a task. Each `co_await` records on the task
 * what is waited for, then suspends. `Step` resumes the innermost routine until one has to wait,
 * fails or is stopped, or until the stack is empty. Handles hold the task weakly, so they do not
 * keep it alive.
 */
#include "engine/scene/routine.h"

#include "engine/scene/detail/clock.h"
#include "engine/scene/detail/scheduler.h"

namespace tessera {

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, After(Time::Exact(), seconds)};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, After(Time::ExactReal(), seconds)};
}

bool RoutineHandle::running() const {
    const Shared<detail::Task> task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    // Only sets a mark, because the caller may be running inside one of the task's own frames.
    if (const Shared<detail::Task> task = task_.lock()) task->ended = true;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    const bool byPass = wait.kind == Wait::Kind::PhysicsStep || wait.kind == Wait::Kind::EndOfFrame;
    task->wait = wait;
    // One frame can hold several physics steps, which a frame number could not tell apart.
    task->waitingSince = byPass ? PerRun<Scheduler>().pass() : Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    task->Push(std::move(inner));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    task->awaited = other;
    task->wait = NextFrame();
    task->waitingSince = 0;
    return {};
}

void detail::Task::Push(Routine routine) {
    routine.frame_.promise().task = this;
    stack.push_back(std::move(routine));
}

bool detail::Task::LostASubject() const {
    return std::ranges::any_of(stack, [](const Routine& routine) {
        const Ref<Entity>& subject = routine.frame_.promise().subject;
        // A routine that never had a subject does not count as having lost one.
        return subject.assigned() && !subject;
    });
}

void detail::Task::Step() {
    awaited.reset();
    while (!stack.empty()) {
        const Routine::Frame frame = stack.back().frame_;
        frame.resume();
        if (frame.done()) {
            if (frame.promise().failure) {
                ended = true;
                std::rethrow_exception(frame.promise().failure);
            }
            stack.pop_back();
        } else if (awaited && !awaited->running()) {
            awaited.reset();
        } else if (stack.back().frame_ == frame) {
            return;
        }
        if (ended) return;
    }
    ended = true;
}

}  // namespace tessera
