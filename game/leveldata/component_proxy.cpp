/*
 * Finds and makes proxies by class name, and reads or writes component fields by field name
 * through the reflection data. Copying and pasting are left to derived classes. The field helpers
 * go through FieldNamed, which turns an unknown name into an error, except GetField, which reports
 * it as null.
 */
#include "game/leveldata/component_proxy.h"

#include <functional>

namespace tessera {
namespace {

constexpr std::string_view kProxySuffix = "Proxy";

const FieldInfo& FieldNamed(const Instance& instance, std::string_view name) {
    const FieldInfo* field = instance.type().FindField(name);
    if (!field) throw Error("{} has no field \"{}\"", instance.type().name(), name);
    return *field;
}

}  // namespace

void ComponentProxy::Describe(Type<ComponentProxy>&) {}
TESSERA_CLASS(ComponentProxy);

// A registered class of that name which is not a proxy also gives null, so Make never builds an
// unrelated type.
const TypeInfo* ComponentProxy::FindProxyClass(std::string_view className) {
    const TypeInfo* type = TypeInfo::Find(className);
    return type && type->IsA(TypeOf<ComponentProxy>()) ? type : nullptr;
}

Shared<ComponentProxy> ComponentProxy::Make(std::string_view className) {
    const TypeInfo* type = FindProxyClass(className);
    if (!type) return nullptr;
    return Shared<ComponentProxy>(static_cast<ComponentProxy*>(type->Create(TypeOf<ComponentProxy>())));
}

// Hashes the address, to match the base's Equals by identity. A proxy that compares values must
// override this as well, or equal proxies would hash differently.
std::size_t ComponentProxy::GetHashCode() const {
    return std::hash<const void*>()(this);
}

Component& ComponentProxy::CopyComponentValuesIntoProxy(Component&) {
    throw SubclassResponsibilityException();
}

Component& ComponentProxy::PasteProxyValuesIntoComponent(Component&) {
    throw SubclassResponsibilityException();
}

const TypeInfo& ComponentProxy::type() const {
    // typeid on the object gives its most derived class, so a proxy class must be registered
    // itself; a registered base is not enough.
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    if (!type) throw Error("{} is not registered with TESSERA_CLASS", ClassName(typeid(*this)));
    return *type;
}

std::string ComponentProxy::className() const {
    return type().name();
}

// Cuts five characters off the end without checking what they are: "SpinProxy" becomes "Spin".
std::string ComponentProxy::componentName() const {
    std::string name = className();
    // Every proxy's name ends so; the base's own is shorter.
    name.resize(name.size() >= kProxySuffix.size() ? name.size() - kProxySuffix.size() : 0);
    return name;
}

const FieldInfo* ComponentProxy::GetField(const Entity& object, std::string_view fieldName) {
    // The const_cast serves only to build the Instance; the object's class is looked at and its
    // values are left alone.
    return Instance(const_cast<Entity&>(object)).type().FindField(fieldName);
}

Value ComponentProxy::GetFieldValue(Entity& input, std::string_view fieldName) {
    const Instance instance(input);
    return instance.Get(FieldNamed(instance, fieldName));
}

void ComponentProxy::SetFieldValue(Entity& output, std::string_view fieldName, const Value& value) {
    const Instance instance(output);
    instance.Set(FieldNamed(instance, fieldName), value);
}

const void* ComponentProxy::PlainField(Entity& input, std::string_view fieldName, const std::type_info& type) {
    const Instance instance(input);
    const FieldInfo& field = FieldNamed(instance, fieldName);
    const void* address = instance.Address(field);
    // The type must match exactly, because the caller casts this untyped address straight to its
    // own type. On null it converts through Value instead.
    return address && *field.shape->type == type ? address : nullptr;
}

}  // namespace tessera
