#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "game/leveldata/component_proxy.h"

namespace tessera {

/// A field of a proxy that the component knows by another name.
struct FieldAlias {
    std::string_view proxy;
    std::string_view component;
};

/// How a proxy's fields meet the component's: those named in `byHand` are left to the proxy's own steps, and the
/// others travel to and from the component's field of the same name, or of its alias.
struct FieldMirror {
    std::span<const std::string_view> byHand;
    std::span<const FieldAlias> aliases;

    /// Every mirrored field of `proxy` from `component`, in the proxy's declared order.
    void Copy(const Instance& proxy, Component& component) const;
    void Paste(const Instance& proxy, Component& component) const;
};

/// Shared records are equal when both are absent, or when both are there and equal by their own rule.
template <class T>
bool RecordsEqual(const Shared<T>& a, const Shared<T>& b) {
    return a == b || (a && b && *a == *b);
}

/// The base of the proxy of one class of component. A copy reads the proxy's fields from the component in their
/// declared order and a paste writes them back; a proxy adds its own rules in `AfterCopy` and `AfterPaste`, and names
/// in `kByHand` the fields that only those steps fill and in `kAliases` those that the component spells otherwise.
/// Equality is the proxy's own `==`, with proxies of the same class alone. A component of another class is handed
/// back untouched.
template <class Self, class Target>
class ProxyOf : public ComponentProxy {
public:
    Component& CopyComponentValuesIntoProxy(Component& component) override {
        if (auto* target = dynamic_cast<Target*>(&component)) {
            Mirror().Copy(Instance(TypeOf<Self>(), &self()), *target);
            if constexpr (requires { self().AfterCopy(*target); }) self().AfterCopy(*target);
        }
        return component;
    }

    Component& PasteProxyValuesIntoComponent(Component& component) override {
        if (auto* target = dynamic_cast<Target*>(&component)) {
            Mirror().Paste(Instance(TypeOf<Self>(), &self()), *target);
            if constexpr (requires { self().AfterPaste(*target); }) self().AfterPaste(*target);
        }
        return component;
    }

    bool Equals(const ComponentProxy* other) const override {
        const auto* same = dynamic_cast<const Self*>(other);
        return same && self() == *same;
    }

    /// The base takes no part in a proxy's comparison.
    friend bool operator==(const ProxyOf&, const ProxyOf&) { return true; }

private:
    static FieldMirror Mirror() {
        FieldMirror mirror;
        if constexpr (requires { Self::kByHand; }) mirror.byHand = Self::kByHand;
        if constexpr (requires { Self::kAliases; }) mirror.aliases = Self::kAliases;
        return mirror;
    }

    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace tessera
