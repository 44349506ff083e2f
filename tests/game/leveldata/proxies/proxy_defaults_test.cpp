#include "tests/game/leveldata/proxies/proxy_test.h"

namespace tessera {
namespace {

/// Every proxy is found by its name and starts with its fields, in order, at these values.
TEST(ProxyDefaults, EachProxyIsMadeByNameWithItsFieldsInOrderAtTheirDefaults) {
    const std::pair<std::string_view, std::string_view> fresh[] = {
        {"TransformProxy", R"({"position":[0.0,0.0,0.0],"rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0]})"},
        {"RigidbodyProxy", R"({"mass":1.0,"drag":0.0,"angularDrag":0.05,"gravity":true,"isKinematic":false})"},
        {"BoxColliderProxy", R"({"isTrigger":false,"center":[0.0,0.0,0.0],"size":[0.0,0.0,0.0]})"},
        {"SphereColliderProxy", R"({"isTrigger":false,"center":[0.0,0.0,0.0],"radius":0.0})"},
        {"CapsuleColliderProxy",
         R"({"isTrigger":false,"center":[0.0,0.0,0.0],"radius":0.0,"height":0.0,"direction":0})"},
        {"MeshColliderProxy", R"({"convex":false,"isTrigger":false})"},
        {"CharacterControllerProxy",
         R"({"slopeLimit":0.0,"center":[0.0,0.0,0.0],"radius":0.0,"height":0.0,"stepOffset":0.0})"},
        {"AudioSourceProxy",
         R"({"mute":false,"bypassEffects":false,"bypassListenerEffects":false,"bypassReverbZones":false,)"
         R"("playOnAwake":false,"loop":false,"priority":0,"volume":0.0,"pitch":0.0,"spatialBlend":0.0,"reverbZoneMix":0.0,)"
         R"("dopplerLevel":0.0,"rolloffMode":0,"minDistance":0.0,"maxDistance":0.0,"spread":0.0})"},
        {"NavMeshAgentProxy",
         R"({"radius":0.0,"height":0.0,"baseOffset":0.0,"speed":0.0,"angularSpeed":0.0,"acceleration":0.0,)"
         R"("stoppingDistance":0.0,"autoBraking":false,"obstacleAvoidanceType":0,"avoidancePriority":0,)"
         R"("autoTraverseOffMeshLink":false,"autoRepath":false,"areaMask":0})"},
        {"AnimatorProxy", R"({"bodyPosition":[0.0,0.0,0.0]})"},
        {"MeshFilterProxy", R"({"mesh":null})"},
        {"MeshRendererProxy", R"({"receiveShadows":false,"useLightProbes":false})"},
        {"AIProxy",
         R"({"randomSpawnChance":1.0,"runSpeed":6.0,"walkSpeed":1.0,"walkAnimSpeed":1.0,"runAnimSpeed":1.0,"pushPower":5.0,)"
         R"("rotationSpeed":5.0,"targetPlayer":true,"shootRange":15.0,"attackRange":30.0,"listenRange":30.0,)"
         R"("shotDuration":0.0,"shootAnimSpeed":1.0,"attackRangeAmt":30.0,"sneakRangeMod":0.4,"dontComeCloserRange":5.0,)"
         R"("delayShootTime":0.35,"eyeHeight":2.0,"doPatrol":true,"patrolOnce":false,"walkOnPatrol":true,)"
         R"("Mine":false,"skinMaterial":{"guid":null}})"},
        {"NPCAttackProxy",
         R"({"range":100.0,"inaccuracy":0.5,"fireRate":0.097,"burstShots":0,"randomShots":0,"force":20.0,)"
         R"("damage":10.0,"bulletsPerClip":50,"ammo":150,"reloadTime":1.75,"flashTime":0.02})"},
        {"CharacterDamageProxy",
         R"({"hitPoints":100.0,"deadReplacement":{"guid":null},"EnemyCounters":0,"notParent":false,)"
         R"("removeBody":false,"bodyStayTime":15.0})"},
        {"RemoveBodyProxy", R"({"bodyStayTime":0.0,"GunPickup":{"guid":null}})"},
        {"EnemyProxy", R"({"_state":0,"_behaviour":null,"_speed":null,"walk":0.0,"run":0.0,"_distance":null,)"
                       R"("ragdollPrefab":{"guid":null},"skinMaterial":{"guid":null}})"},
        {"EnemyStateMachineProxy", R"({})"},
        {"EnemyWeaponProxy", R"({"properties":null})"},
        {"StatsProxy", R"({"health":0.0,"maxHealth":0.0})"},
        {"SpiderbotControllerProxy", R"({"minimalCalls":false})"},
        {"ExplosiveObjectProxy",
         R"({"explosionDamage":200.0,"damageDelay":0.2,"blastForce":15.0,"explosionHeight":0.4,)"
         R"("shockwaveHeight":0.45,"radius":7.0})"},
        {"HealthPickupProxy", R"({"healthToAdd":25.0})"},
        {"WeaponPickupProxy", R"({"weaponNumber":0,"removeOnUse":false})"},
        {"WeaponPickupC17Proxy", R"({"weaponID":0,"removeOnUse":false})"},
        {"AmmoPickupProxy", R"({"weaponNumber":0,"ammoToAdd":1})"},
        {"AmmoPickupC17Proxy", R"({"weaponID":0,"weaponNumber":0,"ammoToAdd":1})"},
        {"SpinProxy", R"({"speed":0.0})"},
        {"FPSRigidBodyWalkerProxy", R"({"walkSpeed":4.0,"m_SlowWalkSpeed":2.0,"sprintSpeed":9.0,"stairHeight":1.0})"},
    };
    for (const auto& [name, fields] : fresh) {
        SCOPED_TRACE(name);
        const Shared<ComponentProxy> proxy = ComponentProxy::Make(name);
        ASSERT_TRUE(proxy);
        EXPECT_EQ(proxy->className(), name);
        EXPECT_EQ(Instance(proxy->type(), dynamic_cast<void*>(proxy.get())).Write().ToJson(), fields);
    }
}

}  // namespace
}  // namespace tessera
