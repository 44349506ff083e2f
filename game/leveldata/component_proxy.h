#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/leveldata/asset_reference.h"

namespace tessera {

/// Raised by a proxy that leaves copying or pasting to an heir which does not provide it.
class SubclassResponsibilityException : public Error {
public:
    SubclassResponsibilityException() : Error("") {}
    explicit SubclassResponsibilityException(std::string_view message) : Error("{}", message) {}
    SubclassResponsibilityException(std::string_view message, std::exception_ptr inner)
        : Error("{}", message), inner_(std::move(inner)) {}

    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

/// Meant for a component that has no proxy class. Nothing raises it: such a component is skipped with a warning.
class NoProxyAvailableException : public Error {
public:
    NoProxyAvailableException() : Error("") {}
    explicit NoProxyAvailableException(std::string_view message) : Error("{}", message) {}
    NoProxyAvailableException(std::string_view message, std::exception_ptr inner)
        : Error("{}", message), inner_(std::move(inner)) {}

    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

/// The settings of one component as plain values, which level data writes, compares and pastes onto other objects.
///
/// A proxy for the component named "Spin" is the class `SpinProxy`: its settings are its declared fields, in order,
/// and nothing else is written. It is found by that name, so it must be registered, and made without arguments. A
/// proxy derives from `ProxyOf<SpinProxy, Spin>` (`proxies/proxy_of.h`), which carries its fields to and from the
/// component's fields of the same name and compares proxies with their `==`; `docs/proxies.md` shows one written out.
/// This base copies and pastes nothing itself.
class ComponentProxy {
public:
    static void Describe(Type<ComponentProxy>& type);

    /// The registered proxy class of that name, or null when there is none.
    static const TypeInfo* FindProxyClass(std::string_view className);
    /// A new, empty proxy of that class, or null when there is no such proxy class.
    static Shared<ComponentProxy> Make(std::string_view className);

    ComponentProxy() = default;
    virtual ~ComponentProxy() = default;

    /// Identity, unless a proxy compares its values.
    virtual bool Equals(const ComponentProxy* other) const { return other == this; }
    virtual std::size_t GetHashCode() const;
    /// Its class name, unless a proxy says more.
    virtual std::string ToString() const { return className(); }

    /// Reads the component's settings into this proxy, and returns the component.
    virtual Component& CopyComponentValuesIntoProxy(Component& component);
    /// Writes this proxy's settings into the component, and returns the component.
    virtual Component& PasteProxyValuesIntoComponent(Component& component);
    /// The assets that the proxy names; none unless a proxy holds references.
    virtual std::vector<AssetReference> GetAllAssetReferences() const { return {}; }

    /// The registered class of this proxy.
    const TypeInfo& type() const;
    std::string className() const;
    /// The component name that this proxy serves: its class name without "Proxy".
    std::string componentName() const;

    /// The field of that name on the object's class, inherited, non-public and running state included; null when it
    /// has none.
    static const FieldInfo* GetField(const Entity& object, std::string_view fieldName);
    /// Raises an error when the class has no such field.
    static Value GetFieldValue(Entity& input, std::string_view fieldName);
    /// A plain `F` comes back as the component holds it, so a shared record is the very record, and a change through
    /// it shows on the component. Raises an error when the class has no such field.
    template <class F>
    static F GetFieldValue(Entity& input, std::string_view fieldName) {
        if (const void* field = PlainField(input, fieldName, typeid(F))) return *static_cast<const F*>(field);
        return FromValue<F>(GetFieldValue(input, fieldName));
    }
    static void SetFieldValue(Entity& output, std::string_view fieldName, const Value& value);

private:
    /// Null when the field is held in another form than a plain field of that type.
    static const void* PlainField(Entity& input, std::string_view fieldName, const std::type_info& type);
};

}  // namespace tessera
