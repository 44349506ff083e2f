#pragma once

#include <typeinfo>
#include <vector>

#include "game/core/singleton_behaviour.h"

namespace tessera {

/// The registry through which managers find one another. It lasts the whole run; a manager adds itself when it is
/// created, and counts as absent once it is destroyed. Types match exactly: an heir of `T` is not a `T` here.
class Locator : public SingletonBehaviour<Locator> {
public:
    static void Describe(Type<Locator>& type);

    /// Drops the destroyed entries and appends `value`. It never replaces a living one, whatever `overwrite` says.
    /// Raises an error when there is no registry yet.
    static void Add(const Ref<Component>& value, bool overwrite = false);

    /// The oldest living `T`, if any.
    template <class T>
    static Ref<T> Get() {
        return Get(typeid(T)).template As<T>();
    }

    template <class T>
    static bool Contains() {
        return IndexOf<T>() >= 0;
    }

    /// Unlike `Contains`, it also counts destroyed entries.
    template <class T>
    static bool ContainsTypeOf() {
        return ContainsTypeOf(typeid(T));
    }

    /// The place of the oldest living `T`, or -1.
    template <class T>
    static int IndexOf() {
        return IndexOf(typeid(T));
    }

    /// Lists `service` if no `T` is listed at all. Otherwise it takes a living one's place, but only with `overwrite`.
    template <class T>
    static void Provide(const Ref<T>& service, bool overwrite) {
        Provide(service, typeid(T), overwrite);
    }

    /// Logs every entry, for a component that misses a service.
    static void PrintAllServices(const Ref<Entity>& requestedBy);

private:
    void OnCreate() override;

    static std::vector<Ref<Component>>& Service();
    static int Count();

    static Ref<Component> Get(const std::type_info& type);
    static bool ContainsTypeOf(const std::type_info& type);
    static int IndexOf(const std::type_info& type);
    static void Provide(const Ref<Component>& service, const std::type_info& type, bool overwrite);
    static void Overwrite(const Ref<Component>& service, const std::type_info& type);

    std::vector<Ref<Component>> service_;
};

}  // namespace tessera
