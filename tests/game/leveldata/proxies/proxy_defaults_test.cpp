#include "tests/game/leveldata/proxies/proxy_test.h"

namespace tessera {
namespace {

constexpr LevelDataOptions kHints = LevelDataOptions::TypeHinting;

std::string FieldsOf(const ComponentProxy& proxy) {
    return Instance(proxy.type(), dynamic_cast<void*>(const_cast<ComponentProxy*>(&proxy))).Write().ToJson();
}

TEST(ProxyDefaults, EveryProxyIsMadeByItsName) {
    const std::string_view proxies[] = {"TransformProxy",
                                        "RigidbodyProxy",
                                        "BoxColliderProxy",
                                        "SphereColliderProxy",
                                        "CapsuleColliderProxy",
                                        "MeshColliderProxy",
                                        "CharacterControllerProxy",
                                        "AudioSourceProxy",
                                        "NavMeshAgentProxy",
                                        "AnimatorProxy",
                                        "MeshFilterProxy",
                                        "MeshRendererProxy",
                                        "AIProxy",
                                        "NPCAttackProxy",
                                        "CharacterDamageProxy",
                                        "RemoveBodyProxy",
                                        "EnemyProxy",
                                        "EnemyStateMachineProxy",
                                        "EnemyWeaponProxy",
                                        "StatsProxy",
                                        "SpiderbotControllerProxy",
                                        "ExplosiveObjectProxy",
                                        "HealthPickupProxy",
                                        "WeaponPickupProxy",
                                        "WeaponPickupC17Proxy",
                                        "AmmoPickupProxy",
                                        "AmmoPickupC17Proxy",
                                        "SpinProxy",
                                        "FPSRigidBodyWalkerProxy"};
    for (const std::string_view name : proxies) {
        const Shared<ComponentProxy> proxy = ComponentProxy::Make(name);
        ASSERT_TRUE(proxy) << name;
        EXPECT_EQ(proxy->className(), name);
    }
}

/// The defaults that a copy or a conversion leaves standing where the component has no say.
TEST(ProxyDefaults, TheTransformTheBodyAndThePickupsStartAtTheirOwnDefaults) {
    const std::pair<std::string_view, std::string_view> fresh[] = {
        {"TransformProxy", R"({"position":[0.0,0.0,0.0],"rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0]})"},
        {"RigidbodyProxy", R"({"mass":1.0,"drag":0.0,"angularDrag":0.05,"gravity":true,"isKinematic":false})"},
        {"HealthPickupProxy", R"({"healthToAdd":25.0})"},
        {"AmmoPickupProxy", R"({"weaponNumber":0,"ammoToAdd":1})"},
        {"AmmoPickupC17Proxy", R"({"weaponID":0,"weaponNumber":0,"ammoToAdd":1})"},
    };
    for (const auto& [name, fields] : fresh) EXPECT_EQ(FieldsOf(*ComponentProxy::Make(name)), fields) << name;
}

/// Whatever a proxy starts with is something level data can hold: a fresh proxy in a slot reads back as a fresh one.
TEST(ProxyDefaults, AFreshProxyOfEveryClassComesBackFromLevelDataAsMade) {
    int classes = 0;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!type->IsA(TypeOf<ComponentProxy>()) || type == &TypeOf<ComponentProxy>()) continue;
        SCOPED_TRACE(type->name());
        ++classes;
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
    EXPECT_GE(classes, 29);
}

}  // namespace
}  // namespace tessera
