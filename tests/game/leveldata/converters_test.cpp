/*
 * Feeds old object records and newer templates to the converters and checks, entry by entry, what
 * comes from which side. Converter::UpdateIfNeeded compares the component lists of a record and a
 * live template, then returns a new record, or nothing when no conversion applies. The single
 * converters instead write into the template record passed to them and return it. Entries are
 * addressed by position, with the transform at 0, so the order of each component list matters.
 * Comparing entry pointers tells an entry handed over whole from one whose fields were copied.
 */
#include "game/leveldata/converters/converter.h"

#include "game/enemies/framework/base_enemy_weapon.h"
#include "game/leveldata/proxies/enemy_proxies.h"
#include "game/leveldata/proxies/engine_proxies.h"
#include "game/leveldata/proxies/level_proxies.h"
#include "game/leveldata/proxy_extensions.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Old objects and new templates, staged live or written as level data names them.
class ConverterTest : public SceneTest {
protected:
    // Both texts are pasted into the JSON as they are: components is the inside of the braces, and
    // placement, coming before another key, must end with its own comma, as in "euler": [0, 30,
    // 0], with that comma included.
    Ref<Object> Stage(std::string_view name, std::string_view components, std::string_view placement = "") {
        return Build(fmt::format(R"({{"name": "{}", {} "components": {{{}}}}})", name, placement, components));
    }
    // The object is destroyed as soon as its record is taken, so the old object is gone from the
    // scene before it is converted and the record has to stand on its own.
    GameObjectProxy Copy(std::string_view name, std::string_view components, std::string_view placement = "") {
        const Ref<Object> object = Stage(name, components, placement);
        GameObjectProxy copy(*object);
        DestroyNow(object);
        return copy;
    }
    /// As level data holds it, with settings in every entry.
    static GameObjectProxy Written(std::string name, std::vector<Shared<ComponentProxy>> proxies) {
        GameObjectProxy proxy(proxies);
        proxy.name = std::move(name);
        return proxy;
    }
    // The index counts the transform as 0, so the first component named to Stage is 1. An index
    // past the end throws, and an entry of another type is reported with its index before the
    // reference cast throws too. Entries are shared, so even a const record gives a reference that
    // can be written through, and the change shows in every record holding that entry.
    template <class P>
    static P& At(const GameObjectProxy& proxy, int index) {
        const Shared<ComponentProxy>& entry = proxy.components.value().at(index).proxy;
        EXPECT_TRUE(std::dynamic_pointer_cast<P>(entry)) << "entry " << index;
        return dynamic_cast<P&>(*entry);
    }

    static constexpr std::string_view kC17Weapon = R"("BoxCollider": {}, "Rigidbody": {},
        "WeaponPickupC17": {"weaponID": "Glock"})";
    // The id and the number are set separately, and conversion treats them separately: the id is
    // replaced while 24 stays.
    static constexpr std::string_view kC20Ammo = R"("BoxCollider": {}, "Rigidbody": {},
        "AmmoPickupC17": {"weaponID": "Glock", "weaponNumber": 24, "ammoToAdd": 3})";
};

/// The older soldier as level data holds it, and a framework enemy written with the plain agent.
class EnemyConverterTest : public ConverterTest {
protected:
    // The entries run transform, body, brain, hits, gun, voice. Each number is distinct within its
    // group, so a value that lands in the wrong field shows. The call also replaces the fixture's
    // voice, which tests compare against afterwards; a second call would make that comparison fail
    // for the first soldier.
    GameObjectProxy OldSoldier(std::string name) {
        auto place = std::make_shared<TransformProxy>(Vec3{4, 0, 2}, Quat(), Vec3{1});
        auto body = std::make_shared<CharacterControllerProxy>();
        body->radius = 0.4f;
        body->height = 1.8f;
        auto brain = std::make_shared<AIProxy>();
        brain->walkSpeed = 1.5f;
        brain->runSpeed = 5.5f;
        brain->targetPlayer = false;
        brain->Mine = true;
        brain->dontComeCloserRange = 3;
        brain->shootRange = 12;
        brain->attackRange = 25;
        brain->listenRange = 35;
        brain->skinMaterial.guid = "skin";
        auto hits = std::make_shared<CharacterDamageProxy>();
        hits->hitPoints = 80;
        auto gun = std::make_shared<NPCAttackProxy>();
        gun->range = 90;
        gun->fireRate = 0.2f;
        gun->burstShots = 3;
        gun->randomShots = 2;
        gun->force = 11;
        gun->damage = 7;
        gun->bulletsPerClip = 30;
        gun->flashTime = 0.05f;
        gun->inaccuracy = 2;
        voice = std::make_shared<AudioSourceProxy>();
        return Written(std::move(name), {place, body, brain, hits, gun, voice});
    }

    /// The C16 enemy's list.
    static GameObjectProxy FrameworkEnemy(std::string name) {
        // The nested records are created here because the tests read through these pointers after
        // conversion.
        auto enemy = std::make_shared<EnemyProxy>();
        enemy->_behaviour = std::make_shared<BaseEnemy::Behaviour>();
        enemy->_distance = std::make_shared<BaseEnemy::Distance>();
        auto weapon = std::make_shared<EnemyWeaponProxy>();
        weapon->properties = std::make_shared<BaseEnemyWeapon::Properties>();
        // Positions used throughout: 0 transform, 1 agent, 2 box, 3 enemy, 4 state machine, 5
        // weapon, 6 stats, 7 audio, 8 rigidbody. Inserting an entry shifts the indexes in the
        // tests below.
        return Written(
            std::move(name),
            {std::make_shared<TransformProxy>(), std::make_shared<NavMeshAgentProxy>(),
             std::make_shared<BoxColliderProxy>(), enemy, std::make_shared<EnemyStateMachineProxy>(), weapon,
             std::make_shared<StatsProxy>(), std::make_shared<AudioSourceProxy>(), std::make_shared<RigidbodyProxy>()});
    }

    /// The C16 spider bot's list, with the template's own health.
    static GameObjectProxy SpiderTemplate(const Shared<StatsProxy>& stats = std::make_shared<StatsProxy>()) {
        // Lends its transform and its enemy entry, the latter already holding its nested records.
        // The blast takes position 3 and pushes the enemy to 4; there is no weapon, so stats and
        // audio stay at 6 and 7. The default stats are made anew on each call, so two templates
        // never share them.
        GameObjectProxy enemy = FrameworkEnemy("Template");
        return Written("Template", {(*enemy.components)[0].proxy, std::make_shared<NavMeshAgentProxy>(),
                                    std::make_shared<BoxColliderProxy>(), std::make_shared<ExplosiveObjectProxy>(),
                                    (*enemy.components)[3].proxy, std::make_shared<EnemyStateMachineProxy>(), stats,
                                    std::make_shared<AudioSourceProxy>(), std::make_shared<RigidbodyProxy>()});
    }
    /// The C16_3 spider lacks the body, and its agent and walk differ from the template's.
    static GameObjectProxy OlderSpider() {
        GameObjectProxy older = SpiderTemplate();
        // The rigidbody is the last entry, so removing it leaves the other indexes as they are in
        // the template.
        older.components->pop_back();
        older.name = "Spider 3";
        At<NavMeshAgentProxy>(older, 1).radius = 0.25f;
        At<EnemyProxy>(older, 4).walk = 2.5f;
        return older;
    }

    // Null until OldSoldier has run.
    Shared<AudioSourceProxy> voice;
};

TEST_F(EnemyConverterTest, AnOldSoldierBecomesAFrameworkEnemyWithItsSizeSpeedsRangesHealthAndGun) {
    const GameObjectProxy old = OldSoldier("BlockNPC (2)");
    GameObjectProxy fresh = FrameworkEnemy("Template");
    const Shared<BoxColliderProxy> box = std::dynamic_pointer_cast<BoxColliderProxy>((*fresh.components)[2].proxy);
    const GameObjectProxy& converted = C10toC16Enemy::ConvertC10ToC16Enemy(old, fresh);

    // The result is the template record itself, filled in place, not a copy. It therefore lives
    // only as long as fresh does.
    EXPECT_EQ(&converted, &fresh);
    EXPECT_EQ(converted.name, "BlockNPC (2)");
    EXPECT_EQ(converted.GetComponentNames(), FrameworkEnemy("").GetComponentNames());
    // The transform and the voice are handed over as the same shared entries, while the box
    // between them remains the template's.
    EXPECT_EQ((*converted.components)[0].proxy, (*old.components)[0].proxy);
    EXPECT_EQ((*converted.components)[2].proxy, box);
    EXPECT_EQ((*converted.components)[7].proxy, voice);

    const auto& agent = At<NavMeshAgentProxy>(converted, 1);
    // The agent has no counterpart in the old list; its size comes from the character controller.
    EXPECT_EQ(agent.radius, 0.4f);
    EXPECT_EQ(agent.height, 1.8f);
    const auto& enemy = At<EnemyProxy>(converted, 3);
    EXPECT_EQ(enemy.walk, 1.5f);
    EXPECT_EQ(enemy.run, 5.5f);
    EXPECT_EQ(enemy.skinMaterial.guid, "skin");
    // targetPlayer, false here, becomes attack, and Mine, true here, becomes explode.
    EXPECT_FALSE(enemy._behaviour->attack);
    EXPECT_TRUE(enemy._behaviour->explode);
    // The names do not line up: dontComeCloserRange 3 becomes stop, shootRange 12 becomes attack,
    // and the old attackRange 25 becomes follow. Only listen keeps its name.
    EXPECT_EQ(*enemy._distance, (BaseEnemy::Distance{.stop = 3, .attack = 12, .follow = 25, .listen = 35}));
    const auto& stats = At<StatsProxy>(converted, 6);
    // The single hitPoints value fills both the current and the greatest health, so the enemy
    // starts at full strength.
    EXPECT_EQ(stats.health, 80);
    EXPECT_EQ(stats.maxHealth, 80);

    // The gun's own inaccuracy is not taken.
    const BaseEnemyWeapon::Properties gun = *At<EnemyWeaponProxy>(converted, 5).properties;
    EXPECT_EQ(gun, (BaseEnemyWeapon::Properties{.burstShots = 3,
                                                .randomShots = 2,
                                                .maxBullets = 30,
                                                .range = 90,
                                                .fireRate = 0.2f,
                                                .force = 11,
                                                .damage = 7,
                                                .flashTime = 0.05f,
                                                .inaccuracy = {-0.9f, 0.9f}}));
}

TEST_F(EnemyConverterTest, ASniperShootsFarAndSlowlyWhateverItsGunSays) {
    GameObjectProxy fresh = FrameworkEnemy("Template");
    // The sniper is known by its name, with other text allowed before and after it. Range 90
    // becomes 160, fireRate 0.2 becomes 3, damage 7 becomes 10, and both shot counts drop to 0.
    // The clip, force and flash time still come from the gun.
    const GameObjectProxy& converted = C10toC16Enemy::ConvertC10ToC16Enemy(OldSoldier("Old BlockNPC-Sniper 4"), fresh);
    EXPECT_EQ(*At<EnemyWeaponProxy>(converted, 5).properties,
              (BaseEnemyWeapon::Properties{.burstShots = 0,
                                           .randomShots = 0,
                                           .maxBullets = 30,
                                           .range = 160,
                                           .fireRate = 3,
                                           .force = 11,
                                           .damage = 10,
                                           .flashTime = 0.05f,
                                           .inaccuracy = {-0.9f, 0.9f}}));
}

TEST_F(EnemyConverterTest, ALevelDataEnemyTakesALiveTemplateKeepingItsOwnBehaviourAndVoice) {
    const Ref<Object> prefab = Stage("Soldier", R"("NavMeshAgent": {"radius": 0.7}, "BoxCollider": {}, "Enemy": {},
        "EnemyStateMachine": {}, "EnemyWeapon": {}, "Stats": {"maxHealth": 300}, "AudioSource": {}, "Rigidbody": {})");
    const GameObjectProxy old = FrameworkEnemy("Guard 7");
    // The live template is only read; the outcome is a separate record, or nothing.
    const std::optional<GameObjectProxy> converted = Converter::UpdateIfNeeded(old, *prefab);
    TakeLog(LogLevel::Warning);

    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->name, "Guard 7");
    EXPECT_EQ(converted->GetComponentNames(), EnemyExporterExtensionMethods::GetComponentNames(*prefab));
    // These are the transform, the enemy, the state machine and the voice, handed over as the same
    // entries. The weapon and the stats are not among them, so the health of 300 checked next is
    // the template's.
    for (const int moved : {0, 3, 4, 7}) {
        EXPECT_EQ((*converted->components)[moved].proxy, (*old.components)[moved].proxy) << moved;
    }
    EXPECT_EQ(At<StatsProxy>(*converted, 6).maxHealth, 300);
    // The live agent has no proxy, so the template's entry carries none.
    EXPECT_TRUE((*converted->components)[1].ignored);

    // No converter takes an old soldier straight to the live generation.
    EXPECT_FALSE(Converter::UpdateIfNeeded(OldSoldier("BlockNPC"), *prefab));
    EXPECT_THAT(TakeErrors(),
                Contains("Could not import object \"BlockNPC\" (type: C10Enemy) onto prefab type C18Enemy"));
}

TEST_F(EnemyConverterTest, SpiderBotsCarryTheirWalkAndBlastOverAndKeepTheTemplatesHealth) {
    auto blast = std::make_shared<ExplosiveObjectProxy>();
    blast->explosionDamage = 90;
    blast->damageDelay = 0.5f;
    blast->blastForce = 4;
    blast->explosionHeight = 1;
    blast->shockwaveHeight = 2;
    blast->radius = 3;
    // Has to run before the list below is built, since it is what sets voice.
    const GameObjectProxy c10 = OldSoldier("Spider");
    // Transform, voice, blast, body, brain.
    const GameObjectProxy old = Written(
        "Spider 1", {(*c10.components)[0].proxy, voice, blast, (*c10.components)[1].proxy, (*c10.components)[2].proxy});

    auto stats = std::make_shared<StatsProxy>();
    stats->health = 40;
    GameObjectProxy fresh = SpiderTemplate(stats);
    const GameObjectProxy& converted = C10toC16SpiderBot::ConvertC10toC16SpiderBot(old, fresh);
    EXPECT_EQ(converted.name, "Spider 1");
    // Equal in value but not the same entry: the blast's fields are copied into the template's own
    // proxy, so the old record and the new one can change apart from each other.
    EXPECT_EQ(At<ExplosiveObjectProxy>(converted, 3), *blast);
    EXPECT_NE((*converted.components)[3].proxy, blast);
    // Height comes from the old body, run speed and listen range from the old brain, though both
    // stand at other positions than in the soldier's list.
    EXPECT_EQ(At<NavMeshAgentProxy>(converted, 1).height, 1.8f);
    EXPECT_EQ(At<EnemyProxy>(converted, 4).run, 5.5f);
    EXPECT_EQ(At<EnemyProxy>(converted, 4)._distance->listen, 35);
    EXPECT_EQ((*converted.components)[7].proxy, voice);
    // Still the very entry passed to the template, so its health of 40 is untouched.
    EXPECT_EQ((*converted.components)[6].proxy, stats);
}

TEST_F(EnemyConverterTest, TheSpiderBotWithoutABodyCarriesItsAgentsSizeAndItsWalkOver) {
    const GameObjectProxy older = OlderSpider();
    GameObjectProxy again = SpiderTemplate();
    const GameObjectProxy& fromC16_3 = C16_3toC16SpiderBot::ConvertC16_3toC16SpiderBot(older, again);
    // This older spider already has an agent and an enemy, so radius 0.25 and walk 2.5 are copied
    // between entries of the same type. The enemy entry itself is not shared, as the last check
    // shows.
    EXPECT_EQ(At<NavMeshAgentProxy>(fromC16_3, 1).radius, 0.25f);
    EXPECT_EQ(At<EnemyProxy>(fromC16_3, 4).walk, 2.5f);
    EXPECT_NE((*fromC16_3.components)[4].proxy, (*older.components)[4].proxy);
}

TEST_F(EnemyConverterTest, TheLaterSpiderBotConvertersTakeOnlyNameAndPlacement) {
    const GameObjectProxy older = OlderSpider();
    // Both converters have the same signature, so one loop can call them through function
    // pointers. Each round needs a new template because the conversion writes into it.
    for (const auto convert :
         {&C18toC18_1SpiderBot::ConvertC18toC18_1SpiderBot, &C16toC18aSpiderBot::ConvertC16toC18aSpiderBot}) {
        GameObjectProxy target = SpiderTemplate();
        // Kept from before the call: finding the same entry afterwards shows that the older
        // spider's agent did not replace it.
        const Shared<ComponentProxy> agent = (*target.components)[1].proxy;
        const GameObjectProxy& result = convert(older, target);
        EXPECT_EQ(result.name, "Spider 3");
        EXPECT_EQ((*result.components)[0].proxy, (*older.components)[0].proxy);
        EXPECT_EQ((*result.components)[1].proxy, agent);
    }
}

TEST_F(ConverterTest, PickupsTakeTheirWeaponByNumberAndKeepTheTemplatesOwnNumber) {
    const Ref<Object> c17Box = Stage("Box", R"("BoxCollider": {}, "Rigidbody": {},
        "AmmoPickupC17": {"weaponNumber": 12}, "MeshFilter": {}, "MeshRenderer": {})");
    const GameObjectProxy c10Box = Copy("Old box", R"("BoxCollider": {}, "AmmoPickup": {"weaponNumber": 5,
        "ammoToAdd": 40}, "Rigidbody": {}, "MeshFilter": {}, "MeshRenderer": {})");
    const std::optional<GameObjectProxy> box = Converter::UpdateIfNeeded(c10Box, *c17Box);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name, "Old box");
    const auto& ammo = At<AmmoPickupC17Proxy>(*box, 3);
    // The id and the number now come from different sides: the old box's number 5 was turned into
    // AK47, while 12 is the template's and says nothing about the id.
    EXPECT_EQ(ammo.weaponID, WeaponID::AK47);
    EXPECT_EQ(ammo.ammoToAdd, 40);
    EXPECT_EQ(ammo.weaponNumber, 12);

    // From C17 to C20 the id itself goes over, and the number stays the template's.
    const GameObjectProxy c17 = Copy("Box 2", R"("BoxCollider": {}, "Rigidbody": {},
        "AmmoPickupC17": {"weaponID": "Sniper", "weaponNumber": 7, "ammoToAdd": 9}, "MeshFilter": {},
        "MeshRenderer": {})");
    // Empties the log of what the first conversion wrote, so the lines read below belong to this
    // one.
    TakeLog(LogLevel::Info);
    const std::optional<GameObjectProxy> c20 = Converter::UpdateIfNeeded(c17, *Stage("C20", kC20Ammo));
    ASSERT_TRUE(c20);
    EXPECT_EQ(At<AmmoPickupC17Proxy>(*c20, 3).weaponID, WeaponID::Sniper);
    EXPECT_EQ(At<AmmoPickupC17Proxy>(*c20, 3).ammoToAdd, 9);
    EXPECT_EQ(At<AmmoPickupC17Proxy>(*c20, 3).weaponNumber, 24);
    const std::vector<std::string> info = TakeLog(LogLevel::Info);
    EXPECT_THAT(info, Contains("Converting C17 to C20 Ammo pickups"));
    // The count of 6 includes the transform, and components without a proxy are still counted and
    // listed, marked as ignored.
    EXPECT_THAT(info, Contains("C17Components: 6,Transform, BoxCollider, ignored Rigidbody, AmmoPickupC17, "
                               "ignored MeshFilter, ignored MeshRenderer, "));

    const GameObjectProxy c10Gun = Copy("Old gun", R"("BoxCollider": {}, "WeaponPickup": {"weaponNumber": 3},
        "Rigidbody": {})");
    const std::optional<GameObjectProxy> gun = Converter::UpdateIfNeeded(c10Gun, *Stage("Gun", kC17Weapon));
    ASSERT_TRUE(gun);
    // The old number 3 selects the shotgun, replacing the Glock written in the template.
    EXPECT_EQ(At<WeaponPickupC17Proxy>(*gun, 3).weaponID, WeaponID::Shotgun);
    // Three components are named in the old gun's list; the transform makes four.
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("C10 components length: 4"));
}

TEST_F(ConverterTest, TheSpinningPickupStandsOneHigherWithTheTemplatesTurnAndSize) {
    const Ref<Object> prefab =
        Stage("Spinning", fmt::format(R"({}, "Spin": {{}})", kC17Weapon), R"("euler": [0, 90, 0], "scale": 2,)");
    const GameObjectProxy old = Copy("Gun", kC17Weapon, R"("position": [5, 2, -1], "euler": [0, 30, 0],)");
    const std::optional<GameObjectProxy> converted = Converter::UpdateIfNeeded(old, *prefab);
    ASSERT_TRUE(converted);
    const auto& place = At<TransformProxy>(*converted, 0);
    // Only the height changes, from 2 to 3; x and z are the old gun's.
    EXPECT_EQ(place.position, (Vec3{5, 3, -1}));
    // The turn is the template's 90 degrees, not the old 30, and the scale is its 2.
    EXPECT_EQ(place, TransformProxy(place.position, prefab->transform().rotation(), Vec3{2}));
    // The weapon stays the template's.
    EXPECT_EQ(At<WeaponPickupC17Proxy>(*converted, 3).weaponID, WeaponID::Glock);
}

TEST_F(ConverterTest, HealthPacksAndBarrelsKeepWhatTheyGiveAndBarrelsCanTakeFifty) {
    const GameObjectProxy pack = Copy("Pack", R"("MeshFilter": {}, "MeshRenderer": {},
        "HealthPickup": {"healthToAdd": 60}, "Rigidbody": {}, "BoxCollider": {})");
    const std::optional<GameObjectProxy> health =
        Converter::UpdateIfNeeded(pack, *Stage("C20", R"("HealthPickup": {}, "Rigidbody": {}, "BoxCollider": {})"));
    ASSERT_TRUE(health);
    // The amount is carried across different positions: the pickup is entry 3 in the old pack and
    // entry 1 in the template, which has no mesh parts.
    EXPECT_EQ(At<HealthPickupProxy>(*health, 1).healthToAdd, 60);
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Converting Health pickups"));

    constexpr std::string_view kBarrel = R"("MeshFilter": {}, "MeshRenderer": {}, "MeshCollider": {},
        "Rigidbody": {}, "AudioSource": {"volume": 0.3}, "ExplosiveObject": {"radius": 4})";
    // The two barrels share this list; the template only adds stats at the end, so audio is entry
    // 5 and the blast entry 6 on both sides.
    const GameObjectProxy old = Copy("Barrel", kBarrel);
    const std::optional<GameObjectProxy> barrel = Converter::UpdateIfNeeded(
        old, *Stage("Type 2", fmt::format(R"({}, "Stats": {{"maxHealth": 120, "health": 30}})", kBarrel)));
    ASSERT_TRUE(barrel);
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Converting Barrels"));
    EXPECT_EQ((*barrel->components)[5].proxy, (*old.components)[5].proxy);
    EXPECT_EQ((*barrel->components)[6].proxy, (*old.components)[6].proxy);
    // The greatest health is set to 50 in place of the template's 120, while the current health of
    // 30 is left alone.
    EXPECT_EQ(At<StatsProxy>(*barrel, 7).maxHealth, 50);
    EXPECT_EQ(At<StatsProxy>(*barrel, 7).health, 30);
}

TEST_F(ConverterTest, OnlyTheKnownPairsConvertAndTheSameGenerationNeedsNothing) {
    const Ref<Object> c20 = Stage("C20", kC20Ammo);
    // The second style of the old box meets the C20 list, which is not its partner's.
    const GameObjectProxy style2 = Copy("Style 2", R"("BoxCollider": {}, "AmmoPickup": {}, "Rigidbody": {})");
    EXPECT_FALSE(Converter::UpdateIfNeeded(style2, *c20));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Could not import object \"Style 2\" (type: C10AmmoPickupStyle2) "
                                                   "onto prefab type C20AmmoPickup"));
    // Its own converter, which nothing chooses, still carries the weapon and the amount.
    GameObjectProxy fresh(*c20);
    // Edits the entry in place through the shared pointer. Number 26 must come out as ArmySniper,
    // while the template's own 24 stays in weaponNumber.
    At<AmmoPickupProxy>(style2, 2).weaponNumber = 26;
    At<AmmoPickupProxy>(style2, 2).ammoToAdd = 2;
    const GameObjectProxy& converted = C10toC17AmmoPickup1::ConvertC10ToC17AmmoPickup1(style2, fresh);
    EXPECT_EQ(converted.name, "Style 2");
    EXPECT_EQ(At<AmmoPickupC17Proxy>(converted, 3).weaponID, WeaponID::ArmySniper);
    EXPECT_EQ(At<AmmoPickupC17Proxy>(converted, 3).ammoToAdd, 2);
    EXPECT_EQ(At<AmmoPickupC17Proxy>(converted, 3).weaponNumber, 24);

    // Equal generations return nothing, just as a refused pair does, but without an error.
    EXPECT_FALSE(Converter::UpdateIfNeeded(Copy("Same", kC20Ammo), *c20));
    const Ref<Object> lamp = Stage("Lamp", R"("Light": {})");
    // The lamps fit none of the pickup, barrel or enemy lists used here, and are likewise left
    // alone in silence; the empty error log covers both cases.
    EXPECT_FALSE(Converter::UpdateIfNeeded(Copy("Other lamp", R"("Light": {})"), *lamp));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    TakeLog(LogLevel::Warning);
}

}  // namespace
}  // namespace tessera
