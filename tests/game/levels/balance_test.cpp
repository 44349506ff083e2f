/*
 * Feeds balance settings as JSON text into BalanceCentral and follows them through the cache file
 * to the pickups, enemies and player of a loaded level. Text that is accepted replaces the cache;
 * text that is refused brings the cached values back, and without a readable cache the built-in
 * ones apply. The last case loads scenes and checks what a level's percentages do to its
 * components.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/data_files.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/balance/balance_central.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class BalanceTest : public SceneTest {
protected:
    BalanceCentral& Make() {
        return *Build(R"({"name": "Balance", "components": {"BalanceCentral": {}}})")->Get<BalanceCentral>();
    }
    /// The first level's enemy damage, as each source leaves it.
    static float Damage(const BalanceCentral& balance) { return balance.levels[0].aiDamage; }
    static std::string Cache() { return DataFiles::Read(BalanceCentral::CacheFile()).value_or(""); }
};

TEST_F(BalanceTest, MembersMatchInAnyCaseAndOneThatIsNoNumberSpoilsTheWholeText) {
    BalanceCentral& balance = Make();
    // A number may come as text, as -12.5 does. Weather is no setting, so its fog does no harm; a
    // wrong value spoils the text when it belongs to a known member.
    balance.UseNewSettings(
        R"({"level1_aidamage": 20, "Level2_AmmoDrops": "-12.5", "OTHERS_INVULNERABILITYDURATION": "3",
                              "LEVEL9_AIDAMAGE": 5, "Weather": "fog"})");
    EXPECT_FLOAT_EQ(Damage(balance), 20);
    EXPECT_FLOAT_EQ(balance.levels[1].ammoDrops, -12.5f);
    EXPECT_EQ(balance.GetInvulnerabilityDuration(), 3);

    // The good values on both sides of the bad one are dropped too: damage stays at 20 rather than
    // 50, and level 4 gets no 7.
    balance.UseNewSettings(R"({"LEVEL1_AIDAMAGE": 50, "LEVEL3_PLAYERSPEED": "fast", "LEVEL4_HEALTHPACKS": 7})");
    EXPECT_FLOAT_EQ(Damage(balance), 20);
    EXPECT_FLOAT_EQ(balance.levels[2].playerSpeed, 0);
    EXPECT_FLOAT_EQ(balance.levels[3].healthPacks, 0);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("LEVEL3_PLAYERSPEED")));
}

TEST_F(BalanceTest, OnlyAJsonObjectReplacesTheCacheAndAnythingElseFallsBack) {
    BalanceCentral& balance = Make();
    const std::string good = R"({"LEVEL1_AIDAMAGE": 20})";
    balance.UseNewSettings(good);
    EXPECT_EQ(Cache(), good);

    for (const char* reply :
         {"<html>502 Bad Gateway</html>", "[20]", "{\"LEVEL1_AIDAMAGE\": ", "{\"LEVEL1_AIDAMAGE\": true}", ""}) {
        // The marker 99 shows that a refused reply does more than leave the settings alone: the
        // cached ones are applied again, which puts 20 back.
        balance.levels[0].aiDamage = 99;
        balance.UseNewSettings(reply);
        EXPECT_EQ(Cache(), good) << reply;
        EXPECT_FLOAT_EQ(Damage(balance), 20) << reply;
    }
    TakeLog(LogLevel::Warning);
}

TEST_F(BalanceTest, WithoutAReadableCacheTheBuiltInSettingsApplyFromTheStart) {
    BalanceCentral& balance = Make();
    const float builtIn = Damage(balance);
    EXPECT_NE(builtIn, 0);

    // JSON that breaks off midway makes the cache unreadable; the 99 must then give way to the
    // built-in value.
    ASSERT_TRUE(DataFiles::Write(BalanceCentral::CacheFile(), "{\"LEVEL1_AIDAM"));
    balance.levels[0].aiDamage = 99;
    balance.UseCurrentSettings();
    EXPECT_FLOAT_EQ(Damage(balance), builtIn);
    TakeLog(LogLevel::Warning);
}

TEST_F(BalanceTest, ALevelTakesItsOwnPercentagesOnceAndNoOtherSceneDoes) {
    const std::string level = R"({"objects": [
        {"name": "Balance", "components": {"LevelBalanceManager": {
          "ammoPickupsC17": ["#Box", "#Clip"], "enemiesWeapon": ["#Rifleman"],
          "enemiesStats": ["#Rifleman"], "healthPickups": ["#Kit"], "ridigBodyWalker": "#FPS Player"}}},
        {"name": "Ammo Pickups", "children": [
          {"name": "Box", "components": {"AmmoPickupC17": {"ammoToAdd": 30}}},
          {"name": "Clip", "components": {"AmmoPickupC17": {"ammoToAdd": 3}}}]},
        {"name": "Enemies", "children": [{"name": "Rifleman", "components": {"EnemyWeapon": {"properties": {"damage": 12}}, "Stats": {"maxHealth": 150}}}]},
        {"name": "Health Pickups", "children": [{"name": "Kit", "components": {"HealthPickup": {"healthToAdd": 25}}}]},
        {"name": "FPS Player", "active": false, "components": {"FPSRigidBodyWalker": {"walkSpeed": 4, "sprintSpeed": 9}}}]})";
    // Both scenes get the same content, so the scene's name alone accounts for different results.
    WriteResource("scenes/Level1.json", level);
    WriteResource("scenes/Level1Linear.json", level);
    Make().UseNewSettings(R"({"level1_aidamage": 20, "LEVEL1_AMMODROPS": 20, "LEVEL1_AIHEALTHPOINTS": -50,
                              "LEVEL1_HEALTHPACKS": 10, "LEVEL1_PLAYERSPEED": 10})");
    Step();

    struct Outcome {
        int box, clip;
        float damage, health, kit, walk;
    };
    // For Level1, 30 rounds plus 20% make 36, and 3 plus 20% is 3.6, cut to 3. Damage 12 gives
    // 14.4 and then 14, health 150 halves to 75, and 25 plus 10% is 27.5, cut to 27. The walking
    // speed keeps its fraction: 4.4.
    for (const auto& [scene, expected] :
         {std::pair{"Level1", Outcome{36, 3, 14, 75, 27, 4.4f}}, {"Level1Linear", Outcome{30, 3, 12, 150, 25, 4}}}) {
        Scenes::Load(scene);
        // The extra frames would expose a second application, which would take the 36 on to 43.
        Step(3);
        const auto ammo = Find::AllByType<AmmoPickupC17>();
        ASSERT_EQ(ammo.size(), 2u);
        EXPECT_EQ(ammo[0]->ammoToAdd, expected.box) << scene;
        EXPECT_EQ(ammo[1]->ammoToAdd, expected.clip) << scene;
        EXPECT_FLOAT_EQ(Find::ByType<EnemyWeapon>()->damage(), expected.damage) << scene;
        EXPECT_FLOAT_EQ(Find::ByType<Stats>()->MaxHealth(), expected.health) << scene;
        EXPECT_FLOAT_EQ(Find::ByType<HealthPickup>()->healthToAdd, expected.kit) << scene;
        // The player is inactive, hence the wider search; its speed is adjusted all the same.
        EXPECT_FLOAT_EQ(Find::ByType<FPSRigidBodyWalker>(Search::All)->walkSpeed, expected.walk) << scene;
    }
}

}  // namespace
}  // namespace tessera
