#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// A registry whose list is written in the scene, so that it also finds what has not woken yet, such as a hidden
/// pop-up. The newest one is searched. Types match exactly: an heir of `T` is not a `T` here.
class Finder : public Component {
public:
    /// Each entry names its class: "Popup:UIWeaponUpgradePopup".
    std::vector<Ref<Component>> item;

    static void Describe(Type<Finder>& type);

    static bool Exists() { return static_cast<bool>(Instance()); }
    static Ref<Finder> Instance();
    /// The current list. Like `Add`, `Remove` and `Clear`, it raises an error when there has never been a finder.
    static std::vector<Ref<Component>>& Item() { return Instance()->item; }

    /// The first `T` that is listed, even a destroyed one.
    template <class T>
    static Ref<T> Get() {
        return Get(typeid(T)).template As<T>();
    }

    /// Whether any `T` is listed; the argument only names the type.
    template <class T>
    static bool Contains(const Ref<T>& /*value*/) {
        return Get<T>().assigned();
    }

    /// Drops the absent entries, then lists `value` unless there is a `T` already.
    template <class T>
    static void Add(const Ref<T>& value) {
        RemoveAbsent();
        if (!Contains(value)) Item().push_back(value);
    }

    /// Removes its first occurrence.
    static void Remove(const Ref<Component>& value);
    static void Clear() { Item().clear(); }

private:
    void OnCreate() override;

    static Ref<Component> Get(const std::type_info& type);
    static void RemoveAbsent();
};

}  // namespace tessera
