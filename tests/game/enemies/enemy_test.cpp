/*
 * Plays enemies against the player in a walled yard, and single enemies in bare scenes, to check
 * how they hear, follow, attack, take hits and die. In the yard the manager finds its enemies and
 * hands each the player as its target; the state machine then moves them between states as frames
 * are stepped. Tests act on an enemy through its stats, its weapon or the player's position and
 * wait for the state that should follow. The bare scenes have no manager, so target and state are
 * set by hand there, or the enemy is simply killed.
 */
#include "game/enemies/framework/enemy.h"
#include "engine/animation/clip_player.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/off_screen_indicator.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/framework/enemy_state_machine.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/head_shot.h"
#include "game/enemies/framework/stats.h"
#include "game/ui/hud/killstreak.h"
#include "tests/driver/range_test.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using State = Enemy::State;
using testing::Each;

/// The walled yard with three enemies: a rifleman who hears the player at once, a sniper beyond hearing on the deck,
/// and a gunner who wanders about and never attacks.
class EnemyTest : public RangeTest {
protected:
    void SetUp() override {
        // The yard's layout is part of the tests: the sniper stands on the deck at height 3, about
        // 42 units from the player, and the corpse is later measured from that height. The
        // killTimer of 4 comes back as the countdown after a kill.
        WriteResource("scenes/Yard.json", R"({"objects": [
          {"name": "World", "components": {"BlockWorld": {"world": "dev/enemies"}, "BlockCollider": {}}},
          {"name": "Navigation", "components": {"NavigationMesh": {"clearance": 0.67, "stepHeight": 0.5}}},
          {"extends": "player/rig", "position": [0, 0, -6]},
          {"name": "CubePickupManager", "components": {"CubePickupManager": {}}},
          {"name": "Kill streak", "components": {"killstreak": {"killTimer": 4}}},
          {"name": "Enemies", "components": {"EnemyManager": {"killstreakCounter": "/Kill streak"}}, "children": [
            {"extends": "enemies/rifleman", "position": [-10, 0, 16], "euler": [0, 90, 0]},
            {"extends": "enemies/sniper", "position": [-14, 3, 34]},
            {"extends": "enemies/gunner", "position": [10, 0, 6],
             "components": {"Enemy": {"_behaviour": {"type": "Roam", "attack": false}}}}
          ]}
        ]})");
        Enter("Yard");
    }

    // The reference holds only while the enemy lives. A test that kills one takes a Ref to its
    // object first, which turns false once the object is gone.
    Enemy& Named(std::string_view name) { return *ObjectNamed(name)->Get<Enemy>(); }
    EnemyManager& roster() { return *The<EnemyManager>(); }
    // The time is a limit and not a length: the steps end as soon as the state is met.
    bool Reaches(Enemy& enemy, State state, float seconds = 10) {
        return StepUntil([&] { return enemy.state() == state; }, seconds);
    }
    /// Degrees between its facing and the flat way to the player.
    float AngleToPlayer(Enemy& enemy) {
        // Height is left out, so an enemy on the deck who looks level is not charged for the drop
        // to the player.
        return Angle(Flat(position() - enemy.position()), enemy.transform().forward());
    }
};

TEST_F(EnemyTest, TheRosterGivesEachEnemyItsManagerAndThePlayerAndLateComersNothing) {
    EXPECT_EQ(roster().Children(), 3);
    ASSERT_EQ(roster().Enemies().size(), 3u);
    for (const Ref<Enemy>& enemy : roster().Enemies()) {
        EXPECT_TRUE(enemy->set());
        EXPECT_EQ(enemy->manager(), &roster());
        EXPECT_EQ(enemy->target, &player().transform());
    }
    // The last of three has index 2; one past the end gives an empty reference.
    EXPECT_FALSE(roster().Item(3));

    // Being a child of the roster is not enough. The newcomer has no target until the roster is
    // searched again and then set, in that order, since the second call works on what the first
    // has found.
    const Ref<Object> late = Spawn(Template("enemies/sniper"), {-16, 3, 34}, {}, roster().object());
    Step();
    EXPECT_FALSE(late->Get<Enemy>()->target);
    roster().FindEnemies();
    roster().SetEnemies();
    EXPECT_TRUE(late->Get<Enemy>()->set());
    EXPECT_EQ(roster().Children(), 4);
}

TEST_F(EnemyTest, AnEnemyThatHearsThePlayerTurnsToHimRunsOnItsFeetAndShoots) {
    Enemy& rifleman = Named("Rifleman");
    ASSERT_TRUE(Reaches(rifleman, State::Follow));
    bool ranWithFeet = false;
    ASSERT_TRUE(StepUntil([&] {
        // Only frames in which he moves count, and one with the running clip will do. It is noted
        // before the state is tested, so the frame that begins the attack is not lost.
        if (rifleman.velocity() != Vec3{}) ranWithFeet = ranWithFeet || rifleman.CurrentAnimation() == "runNoWeap";
        return rifleman.state() == State::Attack;
    }));
    EXPECT_TRUE(ranWithFeet);
    const float healthy = player().hitPoints;
    EXPECT_TRUE(StepUntil([&] { return player().hitPoints < healthy; }, 6));
    EXPECT_LT(AngleToPlayer(rifleman), 12);
    // One unit is allowed for running on past the stopping distance.
    EXPECT_GT(Distance(rifleman.position(), position()), rifleman.distance()->stop - 1);
}

TEST_F(EnemyTest, AnEnemyHoldsHisGunUpAndKicksForEveryShotOfALongBurst) {
    Enemy& rifleman = Named("Rifleman");
    EnemyWeapon& gun = *rifleman.weapon();
    // With no random extra the burst is exactly eight shots long.
    gun.properties->burstShots = 8;
    gun.properties->randomShots = 0;
    gun.properties->inaccuracy = {0, 0};
    ClipPlayer& clips = *rifleman.animation();
    const auto raised = [&] {
        return clips.IsPlaying(Enemy::AnimationName::Fire) || clips.IsPlaying(Enemy::AnimationName::Aim);
    };
    // The burst outlasts the clips of the attack that began it.
    ASSERT_GT(8 * gun.fireRate(), clips.State(Enemy::AnimationName::Fire).length());
    std::vector<float> kicks;
    bool loweredWhileFiring = false;
    int shots = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Filled up each frame, or the long burst could kill the player and end the fight early.
        player().hitPoints = player().maximumHitPoints;
        // A kick shows the firing clip from its start; a lowered gun counts as no kick.
        if (gun.shotsOfBurst() > shots) {
            // A clip just restarted is near 0. The 1 noted for a lowered gun is sure to fail the
            // limit of 0.1 below.
            kicks.push_back(raised() ? clips.State(Enemy::AnimationName::Fire).progress() : 1);
        }
        loweredWhileFiring = loweredWhileFiring || (gun.bursting() && !raised());
        // This follows the count down as well as up, so when a new burst starts over, its first
        // shot is seen as a new one.
        shots = gun.shotsOfBurst();
        return kicks.size() >= 8;
    }));
    EXPECT_FALSE(loweredWhileFiring);
    EXPECT_THAT(kicks, Each(testing::Lt(0.1f)));
}

TEST_F(EnemyTest, AHitMakesAnEnemyFollowFromAfarUnlessItMayNotAttack) {
    Enemy& sniper = Named("Sniper");
    // Two idle seconds show that he does not hear the player, so the hit alone must make him
    // follow.
    StepSeconds(2);
    EXPECT_EQ(sniper.state(), State::Idle);
    sniper.stats()->Damage(1, {}, {});
    EXPECT_TRUE(sniper.isFollowing);
    EXPECT_TRUE(Reaches(sniper, State::Follow, 0.5f));

    Enemy& gunner = Named("Gunner");
    // Three units away and hit as well: he has both reasons to follow, and only his attack switch
    // holds him back.
    StandAt(gunner.position() + Vec3{3, 0, 0});
    gunner.stats()->Damage(1, {}, {});
    StepSeconds(2);
    EXPECT_FALSE(gunner.isFollowing);
    EXPECT_NE(gunner.state(), State::Follow);
}

TEST_F(EnemyTest, ARoamingEnemyWalksAboutItsStartOnItsFeet) {
    Enemy& gunner = Named("Gunner");
    bool walked = false;
    float farthest = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            if (gunner.state() == State::Roam && gunner.velocity() != Vec3{}) {
                walked = walked || gunner.CurrentAnimation() == "moveForward";
            }
            farthest = std::max(farthest, Distance(gunner.position(), gunner.SpawnPoint()));
            // The walk has to be seen and be over, so the greatest distance covers at least one
            // whole outing.
            return walked && gunner.state() == State::Idle;
        },
        20));
    // The lower bound rules out shuffling on the spot, the upper one wandering off.
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LT(farthest, 6.5f);
}

TEST_F(EnemyTest, HitsFlashTheBodyRedUntilHalfASecondAfterTheLast) {
    Enemy& sniper = Named("Sniper");
    const auto colour = [&] { return sniper.Get<ModelRenderer>()->material()->color; };
    sniper.stats()->Damage(1, {}, {});
    Step();
    EXPECT_EQ(colour(), kRed);
    StepSeconds(0.4f);
    sniper.stats()->Damage(1, {}, {});
    // 0.8 s after the first hit its own flash would long be over. The second, at 0.4 s, lasts
    // until 0.9 s, and the last look is at 1.0 s.
    StepSeconds(0.4f);
    EXPECT_EQ(colour(), kRed);
    StepSeconds(0.2f);
    EXPECT_EQ(colour(), kWhite);
}

TEST_F(EnemyTest, DeathCountsTheKillLeavesACorpseAndClearsItAway) {
    Enemy& sniper = Named("Sniper");
    const Ref<Object> body = &sniper.object();
    sniper.stats()->Damage(1000, {}, {});
    const killstreak& streak = *The<killstreak>();
    // No frame is stepped between hit and check: the kill counts inside the damage call, and the
    // countdown still has its full 4 seconds.
    EXPECT_EQ(streak.enemiesKilled, 1);
    EXPECT_EQ(streak.countdown, 4);
    EXPECT_TRUE(StepUntil([&] { return !body; }, 0.2f));
    EXPECT_EQ(roster().Children(), 2);

    const Ref<Object> corpse = ObjectNamed("Dead Sniper(Clone)");
    ASSERT_TRUE(corpse);
    StepSeconds(1);
    // The sniper stood at height 3, so the corpse rests 0.8 above the deck and has not fallen
    // through it.
    EXPECT_NEAR(corpse->transform().position().y, 3 + 0.8f, 0.01f);
    EXPECT_LT(corpse->FindChild("Body")->transform().euler().x, 300);
    EXPECT_TRUE(StepUntil([&] { return !corpse; }, 13));
}

TEST_F(EnemyTest, AnEnemyWithoutHealthCannotDie) {
    Enemy& sniper = Named("Sniper");
    const Ref<Object> body = &sniper.object();
    // Only the component goes. Missing health must not be taken for health of zero.
    DestroyNow(sniper.stats());
    StepSeconds(1);
    EXPECT_TRUE(body);
    EXPECT_NE(sniper.state(), State::Dead);
    EXPECT_EQ(roster().Children(), 3);
}

TEST_F(EnemyTest, AForcedFollowFreezesTheStatesForHalfASecond) {
    Enemy& sniper = Named("Sniper");
    Step();
    // The message is sent by name, so the compiler does not notice if the method is renamed.
    ObjectNamed("Sniper")->Send("ForceEnemiesToFollowPlayers");
    EXPECT_TRUE(sniper.isFollowing);
    ASSERT_TRUE(Reaches(sniper, State::Patrol, 1.2f));
    // Frozen: not even death moves it on.
    const float frozen = Time::Now();
    sniper.stats()->Damage(1000, {}, {});
    // The killing hit may slow time, so this counts game time.
    ASSERT_TRUE(StepUntil([&] { return Time::Now() > frozen + 0.35f; }, 5));
    EXPECT_EQ(sniper.state(), State::Patrol);
    const Ref<Object> body = &sniper.object();
    // The death was only put off: once the states run again, he goes.
    EXPECT_TRUE(StepUntil([&] { return !body; }, 5));
}

TEST_F(EnemyTest, AShotHurtsThePlayerTwiceOnceTheGunHasMetBothOfHisColliders) {
    // The rifleman would shoot too, and his hits would be counted as the sniper's.
    ObjectNamed("Rifleman")->SetActive(false);
    Enemy& sniper = Named("Sniper");
    sniper.behaviour()->attack = false;
    EnemyWeapon& gun = *sniper.weapon();
    gun.properties->inaccuracy = {0, 0};
    gun.properties->burstShots = 0;
    StandAt(sniper.position() + Vec3{0, 0, -12});
    const auto shot = [&](bool leaning) {
        if (leaning) KeyDown("Q");
        sniper.targetPosition = position();
        const float before = player().hitPoints;
        // Time for the lean to take hold or to be undone before the shot, since that decides which
        // colliders the gun meets.
        StepSeconds(0.6f);
        gun.Fire();
        KeyUp("Q");
        // The damage is read after the shot and cut to a whole number, to be compared with what
        // the player lost.
        return std::pair{before - player().hitPoints, static_cast<float>(ToInt(gun.damageResult))};
    };
    // Upright the body alone is met; leaning (the lean collider is only there then) the gun meets the lean collider,
    // and from then on both take every hit, the lean collider's share passed on to the player.
    for (const auto& [leaning, times] : {std::pair{false, 1}, {true, 2}, {false, 2}, {true, 2}}) {
        // The rows build on each other and cannot be reordered: the third is upright like the
        // first, but counts twice because a lean came between.
        const auto [lost, dealt] = shot(leaning);
        EXPECT_GT(dealt, 0) << leaning;
        EXPECT_EQ(lost, times * dealt) << leaning;
    }
}

TEST_F(EnemyTest, AnAttackerThatCameTooCloseStandsThreeSecondsBeforeClosingInAgain) {
    Enemy& rifleman = Named("Rifleman");
    ASSERT_TRUE(Reaches(rifleman, State::Attack));
    // The direction is taken once, so the places ahead stay on one line even if he turns; his
    // position is read afresh at each call.
    const Vec3 facing = Normalized(Flat(rifleman.transform().forward()));
    const auto ahead = [&](float distance) { return rifleman.position() + facing * distance; };
    const auto unhurt = [&] { player().hitPoints = player().maximumHitPoints; };
    // Right in front of him, closer than he stops at; then back, within his attack distance. He stands his ground
    // three seconds from the last moment the player was that close, and then comes on.
    const float stop = rifleman.distance()->stop;
    // The place two units beyond his stopping distance must still lie within attack range, or he
    // would follow instead of standing.
    ASSERT_LT(stop + 2, rifleman.distance()->attack);
    StandAt(ahead(stop - 1));
    Step(3);
    // Taken after the three frames in which he sees the player close, because his wait counts from
    // the last such moment.
    const float close = Time::Now();
    const Vec3 halted = rifleman.position();
    StandAt(ahead(stop + 2));
    ASSERT_TRUE(StepUntil(
        [&] {
            unhurt();
            // 0.3 units is more than a settling sway, so it takes a real step.
            return Distance(rifleman.position(), halted) > 0.3f;
        },
        5))
        << "he never came on";
    EXPECT_GT(Time::Now() - close, 2.9f);
    // He closes in without leaving the attack for a follow.
    EXPECT_EQ(rifleman.state(), State::Attack);
}

TEST_F(EnemyTest, AnAttackWithExplodeSetAimsAndEndsWithoutAShot) {
    Enemy& rifleman = Named("Rifleman");
    // With the states off, nothing but the call below starts an attack, and the target position
    // has to be given by hand.
    rifleman.stateMachine()->SetEnabled(false);
    rifleman.targetPosition = position();
    const float halfAim = rifleman.animation()->State(Enemy::AnimationName::Aim).length() / 2;
    for (const bool explode : {false, true}) {
        rifleman.behaviour()->explode = explode;
        bool over = false;
        bool fired = false;
        const float begun = Time::Now();
        // The callback writes to a local of this pass, which is why the loop waits for it before
        // going on.
        rifleman.Attack([&] { over = true; });
        ASSERT_TRUE(StepUntil(
            [&] {
                fired = fired || rifleman.weapon()->bursting();
                return over;
            },
            3))
            << explode;
        EXPECT_EQ(fired, !explode);
        if (explode) {
            // The attack ends halfway through the aiming clip; the margin allows for whole frames.
            EXPECT_NEAR(Time::Now() - begun, halfAim, 0.05f);
        }
        StepSeconds(1);
    }
}

/// An enemy killed in a scene of that name, which may hold markers for targets out of view, marked on it.
class EnemyDeathTest : public SceneTest {
protected:
    std::vector<std::string> DeathIn(const std::string& scene, bool withMarkers) {
        // The markers' entry brings its own comma, so the list stays valid without it. Its braces
        // are not doubled, because fmt does not parse its arguments.
        WriteResource(
            "scenes/" + scene + ".json",
            fmt::format(R"({{"objects": [{}
          {{"name": "Soldier", "components": {{"Stats": {{"maxHealth": 10}},
            "Enemy": {{"_dependencies": {{"stats": ".", "stateMachine": "."}}}}, "EnemyStateMachine": {{"enemy": "."}}}}}}]}})",
                        withMarkers ? R"({"name": "Markers", "components": {"OffScreenIndicator": {}}},)" : ""));
        Scenes::Load(scene);
        Step(3);
        const Ref<Object> soldier = Find::ByName("Soldier");
        if (withMarkers) Find::ByType<OffScreenIndicator>()->AddIndicator(soldier);
        // Throws away what was logged so far, so the lines returned at the end come from the death
        // alone.
        TakeLog(LogLevel::Info);
        soldier->Get<Stats>()->Damage(10, {}, {});
        EXPECT_TRUE(StepUntil([&] { return !soldier; }, 1)) << scene;
        return TakeLog(LogLevel::Info);
    }
};

/// An enemy that stands at the origin facing +z, with no legs and no gun, and its target straight ahead.
class LoneEnemyTest : public SceneTest {
protected:
    void SetUp() override {
        target = Build(R"({"name": "Target", "position": [0, 0, 20]})");
        enemy = Build(R"({"name": "Soldier", "components": {"Stats": {"maxHealth": 100},
            "Enemy": {"_behaviour": {"attack": false}, "_dependencies": {"stats": ".", "stateMachine": "."}},
            "EnemyStateMachine": {"enemy": "."}}})")
                    ->Get<Enemy>();
        // No manager hands out targets here.
        enemy->target = target->transform();
        Step(3);
    }
    // The enemy stays at the origin, so z is the distance. Five frames let the states react.
    void TargetAt(float z) {
        target->transform().SetPosition({0, 0, z});
        Step(5);
    }

    Ref<Object> target;
    Ref<Enemy> enemy;
};

TEST_F(LoneEnemyTest, AFollowerAttacksWithinFiveAndFollowsAgainOnlyBeyondTheRootOfFifty) {
    enemy->SetState(State::Follow);
    // A state set from outside needs its entry asked for as well.
    enemy->stateMachine()->SetEnter(true);
    // The root of fifty is about 7.07. Between 5 and 7.07 the answer depends on the state before:
    // 5.2 is still a follow, 6.9 still an attack. The rows therefore have to run in this order.
    const std::pair<float, State> steps[] = {{5.2f, State::Follow},
                                             {4.8f, State::Attack},
                                             {6.9f, State::Attack},
                                             {7.2f, State::Follow},
                                             {4.8f, State::Attack}};
    for (const auto& [distance, state] : steps) {
        TargetAt(distance);
        EXPECT_EQ(enemy->state(), state) << "at " << distance;
    }
}

TEST_F(LoneEnemyTest, AnAttackerFacingAwayPutsOffItsAttacksUntilItHasTurned) {
    // 45 degrees to his side and about 5.7 away, near enough for him to stay in the attack while
    // he turns.
    target->transform().SetPosition({4, 0, 4});
    enemy->SetState(State::Attack);
    enemy->stateMachine()->SetEnter(true);
    // It first turns once its look delay is over, at least 1.5 s in.
    bool attacked = false;
    // At sixty frames a second this is 1.4 s, just short of the earliest turn.
    for (int frame = 0; frame < 84; ++frame) {
        Step();
        attacked = attacked || enemy->isAttacking;
    }
    EXPECT_FALSE(attacked);
    EXPECT_TRUE(StepUntil([&] { return enemy->isAttacking; }, 4));
    // Measured in the frame in which the attack begins, so it shows that he had turned first.
    EXPECT_LE(Angle(Flat(target->transform().position() - enemy->position()), enemy->transform().forward()), 10);
}

TEST_F(EnemyDeathTest, InTheTowersDefenceTheDeadLoseTheirMarkerAsTheyGoAndElsewhereTheyJustGo) {
    using testing::Contains;
    using testing::Not;
    EXPECT_THAT(
        DeathIn("DepotSniperDefence", true),
        testing::IsSupersetOf({"Remove Arrow offscreen indicator for: Soldier", "OffScreenScript check: Markers"}));
    // Without markers the removal finds nothing, logs that, and the soldier goes all the same.
    EXPECT_THAT(DeathIn("DepotSniperDefence", false),
                testing::IsSupersetOf({"OffScreenScript check: null", "OffScreenScript NotFound or null"}));
    // The first name also starts with DepotSniper and ends with Defence, so matching only part of
    // the scene's name would be caught. Both scenes hold markers, so their silence is not for want
    // of them.
    for (const char* scene : {"DepotSniperVehicleDefence", "Depot"}) {
        EXPECT_THAT(DeathIn(scene, true), Not(Contains(testing::HasSubstr("OffScreenScript")))) << scene;
    }
}

}  // namespace
}  // namespace tessera
