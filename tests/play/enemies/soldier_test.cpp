#include "engine/animation/clip_player.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/find.h"
#include "game/core/data.h"
#include "game/enemies/arrow_projectile.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/soldier/ai.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/ui/hud/killstreak.h"
#include "tests/driver/pilot_test.h"

namespace tessera {
namespace {

/// The yard held by soldiers of the old war: one on patrol down the east side, toward a mine; one on the deck; one
/// behind the brick wall, which faces south across the gravel path.
class OldSoldierTest : public RangeTest {
protected:
    void SetUp() override { Enter("OldSoldiers"); }

    AI& Brain(std::string_view soldier) { return *ObjectNamed(soldier)->Get<AI>(); }
    bool Saw(std::string_view soldier) { return Instance(Brain(soldier)).Get("sawPlayer").AsBool(); }
    float SearchLeft(std::string_view soldier) { return Instance(Brain(soldier)).Get("timeout").AsFloat(); }
    Vec3 PlaceOf(std::string_view soldier) { return ObjectNamed(soldier)->transform().position(); }
    int CubesOut() {
        const std::vector<Ref<CubePickup>>& pool = The<CubePickupManager>()->pool;
        return static_cast<int>(
            std::ranges::count_if(pool, [](const Ref<CubePickup>& cube) { return cube->object().active(); }));
    }
};

TEST_F(OldSoldierTest, TheGuardSeesThePlayerRunsInShootsAndSearchesTheLastSightingOnceThePlayerHides) {
    // Out in the open, north of the brick wall and the crates: within the guard's sight, beyond his gun's range.
    StandAt({20, 0, 32});
    const float health = player().hitPoints;
    ASSERT_TRUE(StepUntil([&] { return Saw("Guard"); }, 2));
    const auto apart = [&] { return Distance(Flat(PlaceOf("Guard")), Flat(position())); };
    ASSERT_GT(apart(), 20);
    EXPECT_TRUE(StepUntil([&] { return apart() < 18; }, 5)) << "he stood his ground";
    EXPECT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 8)) << "he never hit";
    EXPECT_GT(apart(), 6) << "he comes no closer than his range";

    // Seen last a few steps from him, then behind the wall, the player is lost. He runs to the last sighting and
    // searches there: the search's three seconds run only while he walks, so he is still at it long after.
    StandAt(Flat(PlaceOf("Guard")) + Vec3{0, 0, -4});
    StepSeconds(0.5f);
    StandAt({0, 0, 18.5f});
    const Vec3 sighting = Flat(Brain("Guard").lastVisiblePlayerPosition);
    // He stops within half a unit of it.
    ASSERT_TRUE(StepUntil([&] { return Distance(Flat(PlaceOf("Guard")), sighting) < 0.5f; }, 3))
        << "he never got there";
    const Vec3 there = PlaceOf("Guard");
    const float left = SearchLeft("Guard");
    const float hidden = player().hitPoints;
    StepSeconds(4);
    EXPECT_GT(left, 0);
    EXPECT_FLOAT_EQ(SearchLeft("Guard"), left) << "the search ran on while he stood";
    EXPECT_THAT(PlaceOf("Guard"), IsNear(there, 0.05f));
    EXPECT_EQ(player().hitPoints, hidden);
}

TEST_F(OldSoldierTest, ACrouchingPlayerIsSeenOnlyFromCloser) {
    // Sixteen units from the guard, across open ground: within his sight standing, beyond it crouching.
    Press("Left Ctrl");
    StepSeconds(0.5f);
    ASSERT_TRUE(walker().crouched);
    StandAt({14, 0, 34});
    StepSeconds(2.5f);
    EXPECT_FALSE(Saw("Guard"));
    Press("Left Ctrl");
    EXPECT_TRUE(StepUntil([&] { return Saw("Guard"); }, 2));
}

TEST_F(OldSoldierTest, ThePatrolWalksIntoTheMineAndBurstsIntoCubesDroppingHisPistol) {
    // Out of everyone's sight in the south-west corner, the player watches the patrol come down his route.
    StandAt({-18, 0, -8});
    const Ref<Object> patrol = ObjectNamed("Patrol");
    ASSERT_TRUE(StepUntil([&] { return !patrol; }, 20)) << "still standing at " << ToValue(PlaceOf("Patrol")).ToJson();
    EXPECT_EQ(CubesOut(), 10);
    const Ref<Object> pistol = Find::ByName("Old Pistol(Clone)");
    ASSERT_TRUE(pistol);
    EXPECT_LT(Distance(Flat(pistol->transform().position()), Vec3(17, 0, 9)), 2.5f);
    EXPECT_FALSE(Saw("Guard"));
}

TEST_F(OldSoldierTest, TheSapperRunsAtThePlayerThrowsUpHisArmsOverTheBeepingChargeAndGoesOff) {
    const Ref<Object> sapper = ObjectNamed("Sapper");
    const Ref<ClipPlayer> clips = sapper->Get<ClipPlayer>();
    StandAt({-17, 0, 18});
    bool warned = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!Instance(Brain("Sapper")).Get("Exploded").AsBool()) {
                warned = clips->IsPlaying(AI::Clip::Aim);
                return false;
            }
            return true;
        },
        8));
    EXPECT_TRUE(warned) << "he went off with no warning";
    EXPECT_LT(Distance(Flat(PlaceOf("Sapper")), Flat(position())), 3);
    // More than the lookout on the deck can do in that time.
    const float health = player().hitPoints;
    StepSeconds(0.4f);
    EXPECT_LT(player().hitPoints, health - 20) << "the blast";
    // He goes with it, and his object once its bang has faded.
    ASSERT_TRUE(sapper);
    EXPECT_FALSE(sapper->Get<ModelRenderer>()->enabled());
    EXPECT_TRUE(StepUntil([&] { return !sapper; }, 6));
}

/// A soldier who wakes before the player's rig, behind a wall: he hears the shots of a rifle fired within 30 units, but
/// no crossbow.
class LateInventoryTest : public RangeTest {
protected:
    void SetUp() override {
        WriteResource("scenes/dev/EarlySoldier.json", R"({"objects": [
          {"name": "World", "components": {"BlockWorld": {"world": "dev/enemies"}, "BlockCollider": {}}},
          {"extends": "enemies/soldier/old_soldier", "name": "Sentry", "position": [0, 0, 26], "euler": [0, 180, 0],
           "components": {"AI": {"doPatrol": false}}},
          {"extends": "player/rig", "position": [0, 0, 2]}
        ]})");
        driver();
        Data::WeaponUnlocked(WeaponID::RepeatingCrossbow, true);
        Enter("EarlySoldier");
    }
};

TEST_F(LateInventoryTest, ASoldierWhoWokeBeforeTheInventoryStillHearsGunfire) {
    AI& sentry = *ObjectNamed("Sentry")->Get<AI>();
    const float range = sentry.attackRange;
    Take(WeaponID::SwatRifle);
    LookAt(eye().position() + Vec3{5, 0, 1});
    StepSeconds(1);
    EXPECT_EQ(sentry.attackRange, range) << "silence";
    Fire(0.6f);
    StepSeconds(1);
    EXPECT_TRUE(Instance(sentry).Get("heardPlayer").AsBool());
    EXPECT_EQ(sentry.attackRange, range * 6);
}

TEST_F(LateInventoryTest, ASilencedWeaponIsNeverHeard) {
    AI& sentry = *ObjectNamed("Sentry")->Get<AI>();
    const float range = sentry.attackRange;
    Take(WeaponID::RepeatingCrossbow);
    LookAt(eye().position() + Vec3{5, 0, 1});
    // Its bolts follow one another faster than a shot stops ringing, so the sentry looks more than once meanwhile.
    float ringing = 0;
    driver().SetMouseButton(MouseButton::Left, true);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        if (weapon().shooting) ringing += Time::Delta();
    }
    driver().SetMouseButton(MouseButton::Left, false);
    StepSeconds(1);
    ASSERT_GT(ringing, 1.6f);
    EXPECT_FALSE(Instance(sentry).Get("heardPlayer").AsBool());
    EXPECT_EQ(sentry.attackRange, range);
}

/// A sentry of the usual sight, 30 units, on open ground; the player starts out of it.
class SentryTest : public RangeTest {
protected:
    void SetUp() override {
        WriteResource("scenes/dev/OpenSentry.json", R"({"objects": [
          {"name": "World", "components": {"BlockWorld": {"world": "dev/range"}, "BlockCollider": {}}},
          {"extends": "enemies/soldier/old_soldier", "name": "Sentry", "position": [-3, 0, 10.5], "euler": [0, 180, 0],
           "components": {"AI": {"doPatrol": false, "attackRange": 30}}},
          {"extends": "player/rig", "position": [-3, 0, -25]}
        ]})");
        Enter("OpenSentry");
    }
};

TEST_F(SentryTest, AProneOrCrouchingPlayerIsSeenWithinNineOrTwelveUnits) {
    AI& sentry = *ObjectNamed("Sentry")->Get<AI>();
    Press("C");
    StepSeconds(1);
    ASSERT_TRUE(walker().prone);
    // Ten and a half units before him: beyond 30 x 0.4 x 0.75.
    StandAt({-3, 0, 0});
    ASSERT_TRUE(walker().prone);
    StepSeconds(2.5f);
    EXPECT_FALSE(Instance(sentry).Get("sawPlayer").AsBool()) << "seen prone from 10.5 units";
    EXPECT_FLOAT_EQ(sentry.attackRangeAmt, 9);
    // 30 x 0.4.
    Press("Left Ctrl");
    StepSeconds(0.5f);
    ASSERT_TRUE(walker().crouched);
    EXPECT_TRUE(StepUntil([&] { return Instance(sentry).Get("sawPlayer").AsBool(); }, 2));
}

/// The yard with three archers of the roster.
class ArcherTest : public PilotTest {
protected:
    void SetUp() override { Enter("Archers"); }

    EnemyManager& roster() { return *The<EnemyManager>(); }
    /// Leaves only the archer behind the sandbags, and stands before him.
    Ref<Enemy> FaceOne() {
        StandAt({-8, 0, 2});
        const Ref<Enemy> archer = NearestEnemy();
        for (const Ref<Enemy>& other : roster().Enemies()) {
            if (other && other != archer) DestroyNow(&other->object());
        }
        for (const Ref<Object>& arrow : Find::AllByName("Arrow(Clone)")) DestroyNow(arrow);
        return archer;
    }
    Ref<Object> Arrow() { return Find::ByName("Arrow(Clone)"); }
};

TEST_F(ArcherTest, AnArcherDrawsBeforeHeLoosesAndHisArrowHurtsAPlayerWhoStandsStill) {
    const Ref<Enemy> archer = FaceOne();
    const Ref<ClipPlayer> clips = archer->Get<ClipPlayer>();
    float drawn = -1;
    const float health = player().hitPoints;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (drawn < 0 && clips->IsPlaying(Enemy::AnimationName::Aim)) drawn = Time::Now();
            return bool(Arrow());
        },
        10));
    ASSERT_GE(drawn, 0);
    EXPECT_GE(Time::Now() - drawn, 0.5f) << "a draw that a player can see";
    EXPECT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 1.5f));
}

TEST_F(ArcherTest, APlayerWhoStepsAsideAsTheArrowFliesIsMissed) {
    FaceOne();
    ASSERT_TRUE(StepUntil([&] { return bool(Arrow()); }, 10));
    const Ref<Object> arrow = Arrow();
    const float health = player().hitPoints;
    KeyDown("D");
    ASSERT_TRUE(StepUntil([&] { return !arrow || Instance(*arrow->Get<ArrowProjectile>()).Get("Hit").AsBool(); }, 3));
    KeyUp("D");
    EXPECT_EQ(player().hitPoints, health);
}

TEST_F(ArcherTest, APlayerWhoAimsAndShootsBeatsThemAll) {
    Take(WeaponID::SwatRifle);
    ASSERT_TRUE(ShootItOut()) << roster().Children() << " archers left";
    EXPECT_EQ(The<killstreak>()->enemiesKilled, 3);
    EXPECT_GT(player().hitPoints, 0);
}

}  // namespace
}  // namespace tessera
