/*
 * Copies values between the self-checks' fixture components and the proxies that stand for them in
 * level data. `CopyComponentValuesIntoProxy` reads a component into the proxy,
 * `PasteProxyValuesIntoComponent` writes the proxy's values to a component, and both return the
 * component they were given. Where there are values to carry, `Fixture` first checks the
 * component's class. A new field must be added to `Describe` and to both directions, and also to
 * `Equals` where a proxy has its own.
 */
#include "game/leveldata/selfcheck/fixture_proxies.h"

namespace tessera {
namespace {

/// The fixture that a proxy serves; another kind of component is an error.
template <class T>
T& Fixture(Component& component) {
    // The cast also accepts a class derived from T. On a mismatch it gives null, which becomes an
    // error naming the component and the wanted class, so callers never hold a null fixture.
    T* fixture = dynamic_cast<T*>(&component);
    if (!fixture) throw Error("{} is no {}", component.Label(), TypeOf<T>().name());
    return *fixture;
}

}  // namespace

void ComponentWithPropertiesProxy::Describe(Type<ComponentWithPropertiesProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("aBool", &ComponentWithPropertiesProxy::aBool).Field("anInt", &ComponentWithPropertiesProxy::anInt);
}
TESSERA_CLASS(ComponentWithPropertiesProxy);

Component& ComponentWithPropertiesProxy::CopyComponentValuesIntoProxy(Component& component) {
    // The class check comes before the first assignment, so a component of the wrong kind leaves
    // the proxy's values untouched.
    const auto& fixture = Fixture<ComponentWithProperties>(component);
    aBool = fixture.aBool;
    anInt = fixture.anInt;
    return component;
}

Component& ComponentWithPropertiesProxy::PasteProxyValuesIntoComponent(Component& component) {
    auto& fixture = Fixture<ComponentWithProperties>(component);
    fixture.aBool = aBool;
    fixture.anInt = anInt;
    return component;
}

void ComponentWithNoPropertiesProxy::Describe(Type<ComponentWithNoPropertiesProxy>& type) {
    type.Extends<ComponentProxy>();
}
TESSERA_CLASS(ComponentWithNoPropertiesProxy);

void HypotheticalComponentAProxy::Describe(Type<HypotheticalComponentAProxy>& type) {
    // Deriving from the proxy without properties brings its empty copy and paste along, so these
    // two classes differ in type alone.
    type.Extends<ComponentWithNoPropertiesProxy>();
}
TESSERA_CLASS(HypotheticalComponentAProxy);

void HypotheticalComponentBProxy::Describe(Type<HypotheticalComponentBProxy>& type) {
    type.Extends<ComponentWithNoPropertiesProxy>();
}
TESSERA_CLASS(HypotheticalComponentBProxy);

void ComponentWithPrivatePropertiesProxy::Describe(Type<ComponentWithPrivatePropertiesProxy>& type) {
    type.Extends<ComponentProxy>().Field("publicVar", &ComponentWithPrivatePropertiesProxy::publicVar);
    type.Field("protectedVar", &ComponentWithPrivatePropertiesProxy::protectedVar);
    type.Field("privateVar", &ComponentWithPrivatePropertiesProxy::privateVar);
}
TESSERA_CLASS(ComponentWithPrivatePropertiesProxy);

Component& ComponentWithPrivatePropertiesProxy::CopyComponentValuesIntoProxy(Component& component) {
    auto& fixture = Fixture<ComponentWithPrivateProperties>(component);
    // Twice, so that a reader of the log sees which component each check copies.
    Log::Info("{}", component.Label());
    Log::Info("{}", component.Label());
    publicVar = fixture.publicVar;
    // C++ access rules bar the proxy from these two members, so they go by field name. The names
    // and the value types, float and string, must match what the fixture declares; a renamed
    // member would not be caught by the compiler here.
    protectedVar = GetFieldValue<float>(fixture, "protectedVar");
    privateVar = GetFieldValue<std::string>(fixture, "privateVar");
    return component;
}

Component& ComponentWithPrivatePropertiesProxy::PasteProxyValuesIntoComponent(Component& component) {
    auto& fixture = Fixture<ComponentWithPrivateProperties>(component);
    fixture.publicVar = publicVar;
    // The type written follows from the proxy's own field, so changing that field's type changes
    // what is handed to the component.
    SetFieldValue(fixture, "protectedVar", protectedVar);
    SetFieldValue(fixture, "privateVar", privateVar);
    return component;
}

bool ComponentWithPrivatePropertiesProxy::Equals(const ComponentProxy* other) const {
    // A null pointer or a proxy of another class casts to null and so compares unequal instead of
    // failing. The float is compared exactly, without tolerance.
    const auto* proxy = dynamic_cast<const ComponentWithPrivatePropertiesProxy*>(other);
    return proxy && proxy->publicVar == publicVar && proxy->protectedVar == protectedVar &&
           proxy->privateVar == privateVar;
}

void ComponentWithComplexPropertiesProxy::Describe(Type<ComponentWithComplexPropertiesProxy>& type) {
    type.Extends<ComponentProxy>().Field("age", &ComponentWithComplexPropertiesProxy::age);
    type.Field("phoneNumbers", &ComponentWithComplexPropertiesProxy::phoneNumbers);
    type.Field("country", &ComponentWithComplexPropertiesProxy::country);
    type.Field("vectors", &ComponentWithComplexPropertiesProxy::vectors);
    type.Field("time", &ComponentWithComplexPropertiesProxy::time)
        .Field("stamp", &ComponentWithComplexPropertiesProxy::stamp);
}
TESSERA_CLASS(ComponentWithComplexPropertiesProxy);

Component& ComponentWithComplexPropertiesProxy::CopyComponentValuesIntoProxy(Component& component) {
    const auto& fixture = Fixture<ComponentWithComplexProperties>(component);
    age = fixture.age;
    // This and `vectors` take over the shared handle, not the contents. After a copy and a paste,
    // the source component, the proxy and the destination hold one list, so adding a number
    // through any of them shows in all three.
    phoneNumbers = fixture.phoneNumbers;
    country = fixture.country;
    vectors = fixture.vectors;
    time = fixture.time;
    stamp = fixture.stamp;
    return component;
}

Component& ComponentWithComplexPropertiesProxy::PasteProxyValuesIntoComponent(Component& component) {
    auto& fixture = Fixture<ComponentWithComplexProperties>(component);
    // The fixture's `shouldBeIgnored` is left out in both directions, so a destination keeps its
    // own value of it.
    fixture.age = age;
    fixture.phoneNumbers = phoneNumbers;
    fixture.country = country;
    fixture.vectors = vectors;
    fixture.time = time;
    fixture.stamp = stamp;
    return component;
}

}  // namespace tessera
