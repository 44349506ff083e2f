#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// The components of one kind that a system serves, in the order they joined. Each adds itself in `OnEnable` and
/// removes itself in `OnDisable`.
template <class T>
class RunningList {
public:
    static void Add(T& component) { Items().emplace_back(component); }
    static void Remove(T& component) {
        // From the back: what came last tends to go first.
        const auto found = std::find(Items().rbegin(), Items().rend(), Ref<T>(component));
        if (found != Items().rend()) Items().erase(std::next(found).base());
    }

    /// For walks that call no rules.
    static const std::vector<Ref<T>>& All() { return Items(); }

    /// Calls `action` under the safety net for each that is still running; it may enable, disable and destroy.
    template <class Action>
    static void ForEach(Action&& action) {
        for (const Ref<T>& component : std::vector(Items())) {
            if (component && component->running()) Guarded(component, [&] { std::invoke(action, *component); });
        }
    }

private:
    static std::vector<Ref<T>>& Items() { return PerRun<RunningList>().items_; }

    std::vector<Ref<T>> items_;
};

}  // namespace tessera
