#include "tests/game/leveldata/proxies/proxy_test.h"

namespace tessera {
namespace {

constexpr LevelDataOptions kHints = LevelDataOptions::TypeHinting;

std::string FieldsOf(const ComponentProxy& proxy) {
    return Instance(proxy.type(), dynamic_cast<void*>(const_cast<ComponentProxy*>(&proxy))).Write().ToJson();
}

/// Every registered proxy class, the base left out.
std::vector<const TypeInfo*> ProxyClasses() {
    std::vector<const TypeInfo*> classes;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->IsA(TypeOf<ComponentProxy>()) && type != &TypeOf<ComponentProxy>()) classes.push_back(type);
    }
    return classes;
}

/// Nought, false, empty or none, all through.
bool HoldsNothing(const Value& value) {
    if (value.isList()) return std::ranges::all_of(value.AsList(), HoldsNothing);
    if (value.isRecord()) {
        return std::ranges::all_of(value.AsRecord(), [](const auto& member) { return HoldsNothing(member.second); });
    }
    return value.isNull() || (value.isBool() && !value.AsBool()) || (value.isNumber() && value.AsDouble() == 0) ||
           (value.isString() && value.AsString().empty());
}

TEST(ProxyDefaultsTest, EveryProxyClassIsMadeByItsNameAsItself) {
    for (const TypeInfo* type : ProxyClasses()) {
        const Shared<ComponentProxy> proxy = ComponentProxy::Make(type->name());
        ASSERT_TRUE(proxy) << type->name();
        EXPECT_EQ(&proxy->type(), type);
        EXPECT_EQ(proxy->className(), type->name());
    }
}

/// The fresh values that the proxies promise, since a copy or a conversion leaves them standing where the component has
/// no say: the transform and the body as a new component starts, a pickup with one round or 25 health, and every other
/// proxy of an engine component with nothing set.
TEST(ProxyDefaultsTest, AFreshProxyHoldsThePromisedDefaults) {
    const std::pair<std::string_view, std::string_view> fresh[] = {
        {"TransformProxy", R"({"position":[0.0,0.0,0.0],"rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0]})"},
        {"RigidbodyProxy", R"({"mass":1.0,"drag":0.0,"angularDrag":0.05,"gravity":true,"isKinematic":false})"},
        {"HealthPickupProxy", R"({"healthToAdd":25.0})"},
        {"AmmoPickupProxy", R"({"weaponNumber":0,"ammoToAdd":1})"},
        {"AmmoPickupC17Proxy", R"({"weaponID":0,"weaponNumber":0,"ammoToAdd":1})"},
    };
    for (const auto& [name, fields] : fresh) EXPECT_EQ(FieldsOf(*ComponentProxy::Make(name)), fields) << name;

    for (const TypeInfo* type : ProxyClasses()) {
        const std::string_view name = type->name();
        const TypeInfo* component = TypeInfo::Find(name.substr(0, name.size() - std::string_view("Proxy").size()));
        if (!component || !TypeInfo::IsEngineClass(*component) || name == "TransformProxy" ||
            name == "RigidbodyProxy") {
            continue;
        }
        const Shared<ComponentProxy> proxy = ComponentProxy::Make(name);
        EXPECT_TRUE(HoldsNothing(Instance(*type, dynamic_cast<void*>(proxy.get())).Write())) << FieldsOf(*proxy);
    }
}

/// Whatever a proxy starts with is something level data can hold: a fresh proxy in a slot reads back as a fresh one.
TEST(ProxyDefaultsTest, AFreshProxyOfEveryClassComesBackFromLevelDataAsMade) {
    for (const TypeInfo* type : ProxyClasses()) {
        SCOPED_TRACE(type->name());
        const Shared<ComponentProxy> made = ComponentProxy::Make(type->name());
        ASSERT_TRUE(made);
        const std::string text = WriteLevelData(ComponentDetails(made), kHints);
        const auto read = ReadLevelData<ComponentDetails>(text, kHints);
        ASSERT_TRUE(read.proxy) << text;
        EXPECT_EQ(&read.proxy->type(), type);
        EXPECT_EQ(FieldsOf(*read.proxy), FieldsOf(*made));
        EXPECT_EQ(WriteLevelData(read, kHints), text);
        // Proxies that compare their values find the one read back equal to a fresh one.
        if (made->Equals(ComponentProxy::Make(type->name()).get())) {
            EXPECT_TRUE(read.proxy->Equals(made.get()));
        }
    }
}

}  // namespace
}  // namespace tessera
