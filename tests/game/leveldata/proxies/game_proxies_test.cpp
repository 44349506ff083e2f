/*
 * Checks the proxies of the game's own components, with the side effects that copying and pasting
 * have on them. A plain round trip over each component comes first, and the tests after it take up
 * the exceptions. Enemies and guns share their settings records with the proxy, so a change on one
 * side shows on the other. Some copies alter speeds or aim, some pastes clear links, and records
 * missing from level data leave the live ones in place.
 */
#include "engine/render/mesh_renderer.h"
#include "game/leveldata/proxies/enemy_proxies.h"
#include "game/leveldata/proxies/level_proxies.h"
#include "tests/game/leveldata/proxies/proxy_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class GameProxiesTest : public ProxyTest {
protected:
    /// An enemy that is never woken, with a gun of its own.
    Ref<Object> Soldier(std::string_view name, std::string_view enemy = "{}", std::string_view gun = "{}") {
        // The settings of the enemy and the gun are passed as whole objects with their own braces.
        // Braces inside an argument are not read as format marks, so the default of an empty
        // object arrives as it is.
        return Build(fmt::format(R"({{"name": "{}", "active": false,
            "components": {{"Enemy": {}, "EnemyWeapon": {}}}}})",
                                 name, enemy, gun));
    }
    // Starts from a default proxy and lays the text over it, so a member that the text leaves out
    // keeps the default of the proxy class.
    template <class Proxy>
    static Proxy Read(std::string_view json) {
        Proxy proxy;
        Instance(TypeOf<Proxy>(), &proxy).Read(Value::FromJson(json));
        return proxy;
    }
};

TEST_F(GameProxiesTest, CopyPasteCopyOfEachComponentGivesAnEqualProxy) {
    const Ref<Object> source = Build(R"({"name": "Source", "active": false, "components": {
        "AI": {"randomSpawnChance": 0.5, "runSpeed": 7, "walkSpeed": 2, "walkAnimSpeed": 1.5, "runAnimSpeed": 2,
               "pushPower": 3, "rotationSpeed": 4, "targetPlayer": false, "shootRange": 12, "attackRange": 25,
               "listenRange": 20, "shotDuration": 0.5, "shootAnimSpeed": 1.5, "attackRangeAmt": 22,
               "sneakRangeMod": 0.5, "dontComeCloserRange": 3, "delayShootTime": 0.5, "eyeHeight": 1.5,
               "doPatrol": false, "patrolOnce": true, "walkOnPatrol": false, "Mine": true},
        "NPCAttack": {"range": 80, "inaccuracy": 0.25, "fireRate": 0.2, "burstShots": 3, "randomShots": 2,
                      "force": 10, "damage": 15, "bulletsPerClip": 30, "ammo": 90, "reloadTime": 2, "flashTime": 0.05},
        "CharacterDamage": {"hitPoints": 60, "EnemyCounters": 2, "notParent": true, "removeBody": true,
                            "bodyStayTime": 5},
        "RemoveBody": {"bodyStayTime": 8},
        "Enemy": {"_behaviour": {"attack": false, "explode": true, "type": "Roam"},
                  "_speed": {"walk": 2, "run": 8}, "_distance": {"stop": 3, "attack": 9, "follow": 30, "listen": 35}},
        "EnemyWeapon": {"properties": {"burstShots": 2, "randomShots": 1, "maxBullets": 20, "range": 50,
                                       "fireRate": 0.3, "force": 5, "damage": 7, "flashTime": 0.1}},
        "Stats": {"health": 40, "maxHealth": 80},
        "SpiderbotController": {"minimalCalls": true},
        "ExplosiveObject": {"explosionDamage": 150, "damageDelay": 0.5, "blastForce": 10, "explosionHeight": 0.2,
                            "shockwaveHeight": 0.3, "radius": 5},
        "HealthPickup": {"healthToAdd": 40},
        "WeaponPickup": {"weaponNumber": 4, "removeOnUse": true},
        "WeaponPickupC17": {"weaponID": "Shotgun", "removeOnUse": true},
        "AmmoPickup": {"weaponNumber": 2, "ammoToAdd": 12},
        "AmmoPickupC17": {"weaponID": "MP5", "weaponNumber": 4, "ammoToAdd": 30},
        "Spin": {"speed": 45}}})");
    // The flags minimalCalls and removeOnUse are set to false here because the source has them
    // true. A paste that left them out would then show, whatever their defaults are.
    const Ref<Object> target = Build(R"({"name": "Target", "active": false, "components": {
        "AI": {}, "NPCAttack": {}, "CharacterDamage": {}, "RemoveBody": {}, "Enemy": {}, "EnemyWeapon": {},
        "Stats": {}, "SpiderbotController": {"minimalCalls": false}, "ExplosiveObject": {}, "HealthPickup": {},
        "WeaponPickup": {"removeOnUse": false}, "WeaponPickupC17": {"removeOnUse": false}, "AmmoPickup": {},
        "AmmoPickupC17": {}, "Spin": {}}})");
    for (const Ref<Component>& component : source->components()) {
        // Neither object is given a placement here, so comparing the transforms would show nothing
        // about the game's components.
        if (ClassOf(*component) == "Transform") continue;
        ExpectCopyPasteCopyEqual(*component, *target->Get(ClassOf(*component)));
    }
}

// The behaviour and distance records travel as shared pointers, so after the paste both enemies
// hold the very same ones. Speed is the exception: the proxy takes only the walk and run numbers
// and leaves its record null, and the target keeps a speed record of its own with those numbers in
// it.
TEST_F(GameProxiesTest, AnEnemysRecordsAreSharedWithItsProxyAndPassedOnByAPaste) {
    BaseEnemy& from = *Soldier("From", R"({"_speed": {"walk": 2.5, "run": 7}})")->Get<Enemy>();
    BaseEnemy& to = *Soldier("To")->Get<Enemy>();
    // Gives the target a ragdoll first, so that its absence after the paste shows that the link
    // was cleared.
    to.SetRagdollPrefab(Build(R"({"name": "Corpse", "active": false})"));

    EnemyProxy proxy;
    proxy.CopyComponentValuesIntoProxy(from);
    EXPECT_EQ(proxy._behaviour, from.behaviour());
    EXPECT_EQ(proxy._distance, from.distance());
    EXPECT_FALSE(proxy._speed);
    EXPECT_EQ(proxy.walk, 2.5f);
    EXPECT_EQ(proxy.run, 7);

    proxy.PasteProxyValuesIntoComponent(to);
    EXPECT_EQ(to.behaviour(), from.behaviour());
    EXPECT_EQ(to.distance(), from.distance());
    EXPECT_NE(to.speed(), from.speed());
    EXPECT_EQ(to.speed()->walk, 2.5f);
    EXPECT_FALSE(to.ragdollPrefab());
    // A write through the first enemy is seen by the second. Whoever tunes one enemy after a paste
    // changes the other's stopping distance too.
    from.distance()->stop = 11;
    EXPECT_EQ(to.distance()->stop, 11);
}

// Text that has no _behaviour or _distance leaves those pointers null in the proxy. A paste must
// then keep the live records, or an enemy would lose the settings it was built with. The plain
// numbers are still applied: state 2 is Roam, and run goes into the speed record.
TEST_F(GameProxiesTest, LevelDataWithoutSettingsRecordsKeepsTheLiveOnes) {
    BaseEnemy& enemy =
        *Soldier("Enemy", R"({"_distance": {"stop": 4}})", R"({"properties": {"damage": 3}})")->Get<Enemy>();
    const Shared<BaseEnemy::Behaviour> behaviour = enemy.behaviour();
    const Shared<BaseEnemy::Distance> distance = enemy.distance();
    Read<EnemyProxy>(R"({"_state": 2, "walk": 3, "run": 5})").PasteProxyValuesIntoComponent(enemy);
    EXPECT_EQ(enemy.behaviour(), behaviour);
    EXPECT_EQ(enemy.distance(), distance);
    EXPECT_EQ(enemy.distance()->stop, 4);
    EXPECT_EQ(enemy.state(), BaseEnemy::State::Roam);
    EXPECT_EQ(enemy.speed()->run, 5);

    BaseEnemyWeapon& gun = *enemy.object().Get<EnemyWeapon>();
    // A default gun proxy has no properties at all, so it tests the same rule for the weapon.
    EnemyWeaponProxy().PasteProxyValuesIntoComponent(gun);
    ASSERT_TRUE(gun.properties);
    EXPECT_EQ(gun.properties->damage, 3);
}

// The copy is not a pure read. The proxy shares the gun's properties, and the adjustments are made
// in that shared record, so the live gun changes as well. The name decides whether the gun is a
// sniper's: the marker may stand anywhere in it, with text before and after, but its case must
// match.
TEST_F(GameProxiesTest, CopyingAGunWidensItsAimAndMakesASnipersShotSlowFarAndHeavy) {
    const struct {
        std::string_view name;
        bool sniper;
    } guns[] = {{"BlockNPC-Sniper", true},
                {"Roof BlockNPC-Sniper (2)", true},
                {"BlockNPC-Soldier", false},
                {"blocknpc-sniper", false}};
    for (const auto& [name, sniper] : guns) {
        SCOPED_TRACE(name);
        BaseEnemyWeapon& gun = *Soldier(name, "{}", R"({"properties": {"burstShots": 3, "randomShots": 2,
            "maxBullets": 20, "range": 50, "fireRate": 0.3, "force": 5, "damage": 7, "flashTime": 0.1}})")
                                    ->Get<EnemyWeapon>();
        EnemyWeaponProxy proxy;
        proxy.CopyComponentValuesIntoProxy(gun);
        EXPECT_EQ(proxy.properties, gun.properties);

        // The order is that of the settings in the text above, with the aim range last. Copying
        // widens the aim to 0.9 either way for all four guns. For a sniper, both shot counts drop
        // to 0, range goes from 50 to 160, fireRate from 0.3 to 3 and damage from 7 to 10, while
        // bullets, force and flash stay.
        BaseEnemyWeapon::Properties expected{3, 2, 20, 50, 0.3f, 5, 7, 0.1f, {-0.9f, 0.9f}};
        if (sniper) expected = {0, 0, 20, 160, 3, 5, 10, 0.1f, {-0.9f, 0.9f}};
        EXPECT_EQ(*gun.properties, expected);
    }
}

// The speeds are raised when copying, and the paste writes the proxy's numbers as they are. A
// second copy therefore starts from the raised 5.2 and gives 5.2 times 1.3, about 6.76. Rounds of
// copy and paste add up, so a walker must not be copied more often than intended.
TEST_F(GameProxiesTest, EachCopyAndPasteOfTheWalkerMakesThePlayerFaster) {
    FPSRigidBodyWalker& walker =
        *Build(R"({"active": false, "components": {"FPSRigidBodyWalker": {}}})")->Get<FPSRigidBodyWalker>();
    FPSRigidBodyWalkerProxy proxy;
    proxy.CopyComponentValuesIntoProxy(walker);
    EXPECT_FLOAT_EQ(proxy.walkSpeed, 5.2f);
    EXPECT_FLOAT_EQ(proxy.m_SlowWalkSpeed, 2.6f);
    EXPECT_FLOAT_EQ(proxy.sprintSpeed, 11.7f);
    EXPECT_EQ(proxy.stairHeight, 1);

    proxy.PasteProxyValuesIntoComponent(walker);
    EXPECT_EQ(walker.walkSpeed, proxy.walkSpeed);
    EXPECT_EQ(walker.m_SlowWalkSpeed, proxy.m_SlowWalkSpeed);
    EXPECT_EQ(walker.sprintSpeed, proxy.sprintSpeed);
    FPSRigidBodyWalkerProxy again;
    again.CopyComponentValuesIntoProxy(walker);
    // This is why the walker has no place in the round trip test above: a copy of the pasted
    // component does not equal the first proxy.
    EXPECT_FALSE(again.Equals(&proxy));
    EXPECT_FLOAT_EQ(again.walkSpeed, 5.2f * 1.3f);
}

// The copy logs one line and the paste another, at info level, with the weapon by its name. The
// exact match fails on extra lines too, so nothing else in this path may log at that level.
TEST_F(GameProxiesTest, AnAmmunitionBoxLogsWhatItReadAndWhatItWrote) {
    AmmoPickupC17& box = *Build(R"({"active": false, "components": {
        "AmmoPickupC17": {"weaponID": "TommyGun", "weaponNumber": 3, "ammoToAdd": 20}}})")
                              ->Get<AmmoPickupC17>();
    AmmoPickupC17Proxy proxy;
    proxy.CopyComponentValuesIntoProxy(box);
    EXPECT_EQ(proxy.weaponID, WeaponID::TommyGun);
    EXPECT_EQ(proxy.weaponNumber, 3);
    EXPECT_EQ(proxy.ammoToAdd, 20);
    // Changing just the weapon between the two steps shows that the second line reports the
    // proxy's values and not those first read from the box.
    proxy.weaponID = WeaponID::AK47;
    proxy.PasteProxyValuesIntoComponent(box);
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Input: weaponID TommyGun, Number: 3, ammo 20",
                                                     "Output: weaponID AK47, Number: 3, ammo 20"));
}

// A template in the scene has no asset reference that could be written down. The copy therefore
// leaves the proxy's reference null, and pasting it back clears the link, even on the very
// component it was copied from.
TEST_F(GameProxiesTest, APasteClearsTheLinksToTemplatesThatLevelDataCannotFind) {
    const Ref<Object> corpse = Build(R"({"name": "Corpse", "active": false})");
    const Ref<Object> soldier = Build(R"({"active": false, "components": {"CharacterDamage": {}, "RemoveBody": {}}})");
    CharacterDamage& damage = *soldier->Get<CharacterDamage>();
    RemoveBody& body = *soldier->Get<RemoveBody>();
    // Both links are set first, because clearing a link that was already empty would prove
    // nothing.
    damage.deadReplacement = corpse;
    body.GunPickup = corpse;

    const auto damageProxy = std::make_shared<CharacterDamageProxy>();
    damageProxy->CopyComponentValuesIntoProxy(damage);
    EXPECT_TRUE(damageProxy->deadReplacement.IsNullAssetReference());
    damageProxy->PasteProxyValuesIntoComponent(damage);
    EXPECT_FALSE(damage.deadReplacement);

    RemoveBodyProxy bodyProxy;
    bodyProxy.CopyComponentValuesIntoProxy(body);
    bodyProxy.PasteProxyValuesIntoComponent(body);
    EXPECT_FALSE(body.GunPickup);
}

// Each read makes records of its own, so the behaviour pointers differ while their contents agree,
// and Equals has to look inside them. The extra speed record of the second enemy makes no
// difference. A changed stop distance does, and so does a record that is present on one side only.
TEST_F(GameProxiesTest, EnemiesCompareTheirRecordsByValueAndLeaveTheSpeedRecordOut) {
    const auto enemy = Read<EnemyProxy>(R"({"_behaviour": {"attack": false}, "_distance": {"stop": 3}, "walk": 2})");
    auto other = Read<EnemyProxy>(R"({"_behaviour": {"attack": false}, "_distance": {"stop": 3}, "walk": 2,
                                      "_speed": {"walk": 9}})");
    EXPECT_NE(enemy._behaviour, other._behaviour);
    EXPECT_TRUE(enemy.Equals(&other));
    other._distance->stop = 4;
    EXPECT_FALSE(enemy.Equals(&other));
    other._distance = nullptr;
    EXPECT_FALSE(enemy.Equals(&other));

    // This class has no values to tell two proxies apart, so a match of class is enough. Null and
    // a proxy of another class are still refused.
    const EnemyStateMachineProxy machine;
    EXPECT_TRUE(machine.Equals(std::make_shared<EnemyStateMachineProxy>().get()));
    EXPECT_FALSE(machine.Equals(nullptr));
    EXPECT_FALSE(machine.Equals(&enemy));
}

TEST_F(GameProxiesTest, ASkinLinkThatFindsNoMaterialLeavesTheBodyAsItIs) {
    const Ref<Object> soldier = Build(R"({"active": false, "components": {
        "MeshFilter": {"mesh": "box"}, "MeshRenderer": {"material": {"color": "#804020"}}, "AI": {}}})");
    // The material is held by pointer, so the check below would also notice if it were replaced by
    // an equal copy.
    const Shared<Material> skin = soldier->Get<MeshRenderer>()->material();
    AIProxy proxy;
    proxy.CopyComponentValuesIntoProxy(*soldier->Get<AI>());
    EXPECT_TRUE(proxy.skinMaterial.IsNullAssetReference());
    // Neither reference leads to a material. The paste has to leave the renderer alone in that
    // case, since assigning the failed result would strip the body of its material.
    for (const char* guid : {"", "0f3c9a"}) {
        proxy.skinMaterial.guid = guid;
        proxy.PasteProxyValuesIntoComponent(*soldier->Get<AI>());
        EXPECT_EQ(soldier->Get<MeshRenderer>()->material(), skin);
    }
}

// CharacterDamage is expected to report 0 although its proxy has an asset reference for the dead
// replacement. Having such a field is not enough to be listed, so code that gathers the assets of
// a level learns of the skins here but not of that link.
TEST_F(GameProxiesTest, OnlyBrainsAndEnemiesReportTheirSkinAsAnAsset) {
    for (const auto& [component, references] : std::initializer_list<std::pair<std::string, std::size_t>>{
             {"AI", 1}, {"Enemy", 1}, {"CharacterDamage", 0}, {"RemoveBody", 0}, {"EnemyWeapon", 0}}) {
        SCOPED_TRACE(component);
        EXPECT_EQ(ProxyFor(component)->GetAllAssetReferences().size(), references);
    }
}

}  // namespace
}  // namespace tessera
