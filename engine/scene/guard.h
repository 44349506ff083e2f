#pragma once

#include <exception>

#include "engine/reflect/ref.h"

namespace tessera {

namespace detail {
void LogFailure(const Ref<Entity>& culprit, const std::exception& failure);
}

/// The safety net under every callback: runs `action`, and logs an error that it raises with `owner`'s object and
/// class.
template <class Action>
void Guarded(Ref<Entity> owner, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        detail::LogFailure(owner, failure);
    }
}

}  // namespace tessera
