/*
 * Tests the helicopter's pooled bullets and bombs from launch to return. The fixture writes a
 * small level, enters it and keeps the pool; a test takes a shot from the pool, and Launch places,
 * turns and wakes it. A shot ends its flight by becoming inactive, which also makes it free for
 * the next call, so tests wait for that and then check health and explosions. Pooled objects are
 * used again, so values set on a shot stay with it.
 */
#include "game/enemies/helicopter/helicopter_bullet.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/helicopter/bullet_pooling.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// A yard with the player, a stand-in helicopter that only keeps the pools and the sounds, a wall to the player's right
/// and a trigger tagged as an enemy straight ahead. Shots are placed and woken by hand, as a shooter would.
class HelicopterBulletTest : public RangeTest {
protected:
    void SetUp() override {
        // The pools are tiny on purpose of these checks: two bullets can be used up in a few
        // lines, and one bomb and two explosions are enough for the rest.
        WriteResource("scenes/Shots.json", R"({"objects": [
          {"name": "World", "components": {"BlockWorld": {"world": "dev/enemies"}, "BlockCollider": {}}},
          {"extends": "player/rig", "position": [0, 0, -6]},
          {"name": "NPC-Helicopter", "position": [0, 20, 0], "components": {
            "AudioSource": {"playOnAwake": false}, "AudioSource#2": {"playOnAwake": false},
            "BulletPooling": {"helicopterBullet": "@enemies/helicopter/bullet", "bulletPoolNumber": 2,
              "helicopterBomb": "@enemies/helicopter/bomb", "bombPoolNumber": 1,
              "explosionPrefab": "@enemies/helicopter/explosion", "explosionPoolNumber": 2},
            "HelicopterSoundManager": {"fxAudioSource": ".:AudioSource#2", "bulletExplosionSound": "helicopter/bullet_burst",
              "helicopterExplosionSound": "helicopter/bomb_blast"}
          }},
          {"name": "Wall", "position": [6, 1.5, -6], "components": {"BoxCollider": {"size": [1, 3, 6]}}},
          {"name": "Lookout", "tag": "Enemy", "position": [0, 1, 4], "components": {
            "SphereCollider": {"isTrigger": true, "radius": 0.8}, "Stats": {"maxHealth": 50}}}
        ]})");
        Enter("Shots");
        pool_ = The<BulletPooling>();
    }

    /// Kept, since it stays readable after its helicopter has gone.
    BulletPooling& pool() { return *pool_; }
    /// Wakes a shot at that place, flying toward `target`.
    Ref<HelicopterBullet> Launch(const Ref<Object>& shot, Vec3 from, Vec3 target) {
        // Place and direction are set while the shot is still inactive, so it never spends a frame
        // at the spot where its last flight ended.
        shot->transform().SetPosition(from);
        shot->transform().SetRotation(Facing(target - from));
        shot->SetActive(true);
        return shot->Get<HelicopterBullet>();
    }
    int ExplosionsShown() {
        return static_cast<int>(
            std::ranges::count_if(pool().explosionList, [](const Ref<Object>& e) { return e->active(); }));
    }
    // The wall is centred on x = 6 and 1 thick, so its near side lies at 5.5, level with the
    // player along z.
    Vec3 wallFace() { return {5.5f, 1.5f, -6}; }

private:
    Ref<BulletPooling> pool_;
};

TEST_F(HelicopterBulletTest, ThePoolsLieAtTheTopOfTheLevelAndHandOutTheFirstFreeOne) {
    ASSERT_EQ(Size(pool().bulletList), 2);
    ASSERT_EQ(Size(pool().bombList), 1);
    for (const Ref<Object>& made : pool().bulletList) {
        EXPECT_FALSE(made->parent()) << "the pool is not the helicopter's child";
        EXPECT_FALSE(made->active());
    }
    const Ref<Object> first = pool().GetBullet();
    EXPECT_EQ(first, pool().bulletList[0]);
    first->SetActive(true);
    EXPECT_EQ(pool().GetBullet(), pool().bulletList[1]);
    pool().bulletList[1]->SetActive(true);
    // An empty reference is the answer when every bullet is active, so a caller must check before
    // using it.
    EXPECT_FALSE(pool().GetBullet()) << "all are out";
    first->SetActive(false);
    // Becoming inactive is all it takes to return a shot; there is no separate call to give it
    // back.
    EXPECT_EQ(pool().GetBullet(), first);
}

TEST_F(HelicopterBulletTest, ADirectHitHurtsThePlayerByItsDamageWithNoExplosion) {
    const float health = player().hitPoints;
    // Starts six units in front of the player and flies straight at them, with nothing in between.
    const Ref<HelicopterBullet> bullet = Launch(pool().GetBullet(), position() + Vec3{0, 0, 6}, position());
    ASSERT_TRUE(StepUntil([&] { return !bullet->object().active(); }, 1));
    EXPECT_FLOAT_EQ(player().hitPoints, health - static_cast<float>(bullet->damage));
    EXPECT_EQ(ExplosionsShown(), 0);
}

TEST_F(HelicopterBulletTest, AnImpactBurstsWhereItHappensAndHurtsOnlyAPlayerInReachByAWholeNumber) {
    struct Row {
        float areaDamage;
        float radius;
        float lost;
    };
    // The wall stands 5.5 from the player's centre.
    const Row rows[] = {{9.7f, 6, 9}, {0.9f, 6, 0}, {9.7f, 5, 0}};
    // The loss is cut to a whole number, not rounded: 9.7 costs 9 and 0.9 costs nothing. In the
    // last row the radius of 5 falls short of the 5.5 to the player, so even 9.7 does no harm.
    for (const Row& row : rows) {
        const float health = player().hitPoints;
        const Ref<Object> shot = pool().GetBullet();
        shot->Get<HelicopterBullet>()->areaDamage = row.areaDamage;
        shot->Get<HelicopterBullet>()->radiusForAreaDamage = row.radius;
        // Starts at x = 2.5, already past the player, and flies away from them, so any loss must
        // come from the burst and not from a direct hit.
        Launch(shot, wallFace() - Vec3{3, 0, 0}, wallFace());
        ASSERT_TRUE(StepUntil([&] { return !shot->active(); }, 1));
        EXPECT_FLOAT_EQ(player().hitPoints, health - row.lost) << row.areaDamage << " within " << row.radius;
        const Ref<Object> explosion = pool().explosionList[0];
        EXPECT_TRUE(explosion->active());
        EXPECT_LT(Distance(explosion->transform().position(), wallFace()), 0.5f);
        // Long enough for the explosion to hide itself, which frees the first entry of the list
        // for the next row to check.
        StepSeconds(3.5f);
        EXPECT_FALSE(explosion->active()) << "it hides itself for the next";
    }
}

TEST_F(HelicopterBulletTest, AShotThroughAnEnemysTriggerKillsItAndFliesOnUntilItsTimeIsUp) {
    const Ref<Object> shot = pool().GetBullet();
    // The trigger is a sphere of radius 0.8 around z = 4, so the shot enters it near z = 3.2. The
    // target at 30 lies far beyond, which leaves room to fly on.
    const Ref<HelicopterBullet> bullet = Launch(shot, {0, 1, 1}, {0, 1, 30});
    const Ref<Stats> lookout = ObjectNamed("Lookout")->Get<Stats>();
    ASSERT_TRUE(StepUntil([&] { return !lookout->Alive(); }, 1));
    EXPECT_EQ(ExplosionsShown(), 1);
    EXPECT_TRUE(shot->active());
    // With its collider off, the rest of the flight can hit nothing more, although the shot is
    // still active.
    EXPECT_FALSE(shot->Get<BoxCollider>()->enabled());

    // Both lifetimes of the first flight end together, and the next flight collides again.
    EXPECT_TRUE(StepUntil([&] { return !shot->active(); }, bullet->secondsForDestroy + 0.1f));
    // The same object is woken again, so this shows that waking turns the collider back on after a
    // flight that ended with it off.
    Launch(shot, {3, 1, -6}, wallFace());
    EXPECT_TRUE(shot->Get<BoxCollider>()->enabled());
    EXPECT_TRUE(StepUntil([&] { return !shot->active(); }, 0.5f)) << "it bursts on the wall";
}

TEST_F(HelicopterBulletTest, ShotsInFlightStillBurstAndComeBackAfterTheirHelicopterIsGone) {
    const Ref<Object> bomb = pool().GetBomb();
    Launch(bomb, wallFace() - Vec3{4, 0, 0}, wallFace());
    const Ref<Object> bullet = pool().GetBullet();
    Launch(bullet, position() + Vec3{0, 0, 6}, position());
    const float health = player().hitPoints;
    // Destroys the pool's owner with both shots in the air. They outlast it because pooled objects
    // have no parent and so are not destroyed along with the helicopter.
    DestroyNow(ObjectNamed("NPC-Helicopter"));
    ASSERT_TRUE(StepUntil([&] { return !bomb->active() && !bullet->active(); }, 3));
    EXPECT_LT(player().hitPoints, health);
    // The one explosion is the bomb's at the wall, since a direct hit on the player shows none.
    EXPECT_EQ(ExplosionsShown(), 1);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace tessera
