/*
 * Registers the fixture components and their record with the reflection system, naming each field
 * that is to be reachable by name. The proxies hold fields of the same names, and for protected
 * and private members they depend on the names given here.
 */
#include "game/leveldata/selfcheck/fixtures.h"

namespace tessera {

void ComponentWithProperties::Describe(Type<ComponentWithProperties>& type) {
    type.Field("aBool", &ComponentWithProperties::aBool).Field("anInt", &ComponentWithProperties::anInt);
}
TESSERA_CLASS(ComponentWithProperties);

TESSERA_CLASS(ComponentWithNoProperties);

void ComponentWithPrivateProperties::Describe(Type<ComponentWithPrivateProperties>& type) {
    type.Field("publicVar", &ComponentWithPrivateProperties::publicVar);
    // As a static member, `Describe` may take pointers to the protected and private fields, which
    // code outside the class cannot.
    type.Field("protectedVar", &ComponentWithPrivateProperties::protectedVar);
    type.Field("privateVar", &ComponentWithPrivateProperties::privateVar);
}
TESSERA_CLASS(ComponentWithPrivateProperties);

void AdditionalData::Describe(Type<AdditionalData>& type) {
    type.Field("v2", &AdditionalData::v2).Field("v3", &AdditionalData::v3).Field("v4", &AdditionalData::v4);
}
TESSERA_CLASS(AdditionalData);

void ComponentWithComplexProperties::Describe(Type<ComponentWithComplexProperties>& type) {
    type.Field("age", &ComponentWithComplexProperties::age);
    type.Field("phoneNumbers", &ComponentWithComplexProperties::phoneNumbers);
    type.Field("country", &ComponentWithComplexProperties::country);
    type.Field("vectors", &ComponentWithComplexProperties::vectors);
    // Described like the others although no proxy carries it, so a field that is known by name can
    // still be absent from level data.
    type.Field("shouldBeIgnored", &ComponentWithComplexProperties::shouldBeIgnored);
    type.Field("time", &ComponentWithComplexProperties::time).Field("stamp", &ComponentWithComplexProperties::stamp);
}
TESSERA_CLASS(ComponentWithComplexProperties);

TESSERA_CLASS(HypotheticalComponentA);
TESSERA_CLASS(HypotheticalComponentB);

}  // namespace tessera
