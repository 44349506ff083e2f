#pragma once

#include <array>
#include <span>

#include "engine/physics/contact.h"

namespace tessera::detail {

/// The contact listeners of one object. They are remembered, as searching for them would cost more than the contact.
class Audience {
public:
    bool IsEmpty(const Object& object) {
        Update(object);
        return listeners_.empty();
    }

    /// Calls `call(listener)` under the safety net for each that is running. It may disable and destroy anything.
    template <class Call>
    void Tell(const Object& object, Call&& call) {
        if (IsEmpty(object)) return;
        const auto& components = object.components();
        // Held apart from the list, which a call may change. The calls come for every pair in every step, and most
        // objects have one listener, so a few are held without an allocation.
        using Held = std::pair<Ref<Component>, ContactListener*>;
        constexpr std::size_t kHeldInPlace = 4;
        std::array<Held, kHeldInPlace> inPlace;
        std::vector<Held> beyond(listeners_.size() > kHeldInPlace ? listeners_.size() : 0);
        const std::span<Held> held = beyond.empty() ? std::span(inPlace.data(), listeners_.size()) : std::span(beyond);
        for (std::size_t i = 0; i < held.size(); ++i) {
            held[i] = {components[listeners_[i].first], listeners_[i].second};
        }
        for (const auto& [component, listener] : held) {
            if (component && component->running()) component->EnsureFirstFrame();
            if (component && component->running()) Guarded(component, [&] { call(*listener); });
        }
    }

private:
    void Update(const Object& object) {
        if (std::exchange(revision_, object.componentsRevision()) == object.componentsRevision()) return;
        const auto& components = object.components();
        listeners_.clear();
        for (std::size_t index = 0; index < components.size(); ++index) {
            if (auto* listener = dynamic_cast<ContactListener*>(components[index].get())) {
                listeners_.emplace_back(index, listener);
            }
        }
    }

    /// Of the object's components when they were last looked at; an object has at least its transform.
    std::uint32_t revision_ = 0;
    std::vector<std::pair<std::size_t, ContactListener*>> listeners_;
};

}  // namespace tessera::detail
