/*
 * Checks how the enemy and weapon records compare, and how level data is laid over their defaults.
 * Each comparison starts from two equal records and changes one field, to show whether that field
 * counts.
 */
#include "game/enemies/framework/base_enemy.h"
#include "game/enemies/framework/base_enemy_weapon.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using RecordsTest = SceneTest;

TEST_F(RecordsTest, RecordsCompareOnlyTheFieldsThatLevelDataShares) {
    BaseEnemy::Behaviour behaviour;
    BaseEnemy::Behaviour walker = behaviour;
    // The current waypoint is left out of the comparison, while explode below takes part in it.
    walker.currentWaypoint = 4;
    EXPECT_EQ(walker, behaviour);
    walker.explode = true;
    EXPECT_NE(walker, behaviour);

    const Ref<Object> a = Object::Create("A");
    const Ref<Object> b = Object::Create("B");
    BaseEnemy::Dependencies parts;
    BaseEnemy::Dependencies other = parts;
    other.ragdollFlyPrefab = a;
    EXPECT_EQ(other, parts);
    other.ragdollPrefab = b;
    EXPECT_NE(other, parts);
    // The copy is put back to equal first, so that the eye point alone makes the next difference.
    other = parts;
    other.eyePoint = &a->transform();
    EXPECT_NE(other, parts);

    BaseEnemy::Properties seen;
    BaseEnemy::Properties slower = seen;
    // The attack ranges are compared by content, so one more entry is enough.
    slower.attackRange.value.push_back(3);
    EXPECT_NE(slower, seen);
    BaseEnemyWeapon::Properties gun;
    BaseEnemyWeapon::Properties wild = gun;
    wild.inaccuracy.max = 0.6f;
    EXPECT_NE(wild, gun);
}

TEST_F(RecordsTest, LevelDataSetsOnlyWhatItNamesAndTheDefaultsStand) {
    const Ref<Object> enemy = Build(R"({"components": {"Enemy": {"_distance": {"attack": 8}, "_speed": {"run": 4}}}})");
    const BaseEnemy& base = *enemy->Get<BaseEnemy>();
    EXPECT_EQ(base.distance()->attack, 8);
    // The squared distance follows the value from the level: 8 * 8 = 64.
    EXPECT_EQ(base.distance()->pow2Attack(), 64);
    EXPECT_EQ(base.distance()->listen, 30);
    EXPECT_EQ(base.speed()->run, 4);
    EXPECT_EQ(base.speed()->walk, 1);
    EXPECT_EQ(base.moveRange().value, (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(base.attack());
    // No target yet, so the roster would still assign one.
    EXPECT_FALSE(base.set());
}

}  // namespace
}  // namespace tessera
