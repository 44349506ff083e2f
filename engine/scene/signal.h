#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/guard.h"

namespace tessera {

/// A list of callbacks, each with an owner. It is walked as a copy, in the order added, and never calls a destroyed
/// owner. An error in one callback is logged, and the rest still run.
template <class... Args>
class Signal {
public:
    /// The method takes the signal's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        Append({owner, KeyOf(method), call});
    }
    /// With a null owner the callback stays for as long as the signal does.
    void Add(Entity* owner, std::function<void(Args...)> call) { Append({owner, {}, std::move(call)}); }

    /// Removes the latest addition of that owner and method.
    template <class Method>
    void Remove(Entity* owner, Method method) {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->owner.get() != owner || entry->method != KeyOf(method)) continue;
            entries_.erase(std::next(entry).base());
            return;
        }
    }
    void RemoveAll(Entity* owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.get() == owner; });
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return std::ranges::all_of(entries_, &Entry::Ended); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (!entry.Ended()) Guarded(entry.owner, [&] { entry.call(args...); });
        }
    }

private:
    using Key = std::array<char, sizeof(void (Entity::*)())>;

    struct Entry {
        Ref<Entity> owner;
        Key method;
        std::function<void(Args...)> call;

        bool Ended() const { return owner.assigned() && !owner; }
    };

    template <class Method>
    static Key KeyOf(Method method) {
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Append(Entry entry) {
        std::erase_if(entries_, [](const Entry& old) { return old.Ended(); });
        entries_.push_back(std::move(entry));
    }

    std::vector<Entry> entries_;
};

}  // namespace tessera
