/*
 * Exercises the older soldier (AI, CharacterDamage, NPCAttack and AutoWayPoint) and the arrows and
 * guns of roster enemies in small scenes built from JSON. OlderSoldierTest lays the ground, and
 * its tests add soldiers, waypoints or targets, step frames and read the components' fields.
 * ArrowTest has a scene of its own, with an archer, a comrade and a wall in one line. State that
 * lives outside a scene, such as PowerUp's counters, and objects that share a name are cleared
 * within a test before they can count twice.
 */
#include "engine/render/model_renderer.h"
#include "engine/scene/find.h"
#include "game/enemies/arrow_projectile.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/soldier/ai.h"
#include "game/enemies/soldier/auto_way_point.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/enemies/soldier/npc_attack.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/levels/power_up.h"
#include "game/player/fps_player.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::UnorderedElementsAre;

/// Flat ground, and an older soldier standing on it at the origin, facing +z, with no player to look for.
class OlderSoldierTest : public SceneTest {
protected:
    // The ground is a box one unit thick centred at -0.5, so its top lies at height 0, where the
    // soldiers' feet and the waypoint heights are measured from.
    void SetUp() override {
        Build(R"([
          {"name": "Registry", "components": {"Locator": {}}},
          {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}}
        ])");
    }

    // The brain text is spliced in whole as the AI component's data. Its default turns the patrol
    // off, so a soldier built without one needs no waypoints.
    Ref<Object> Soldier(std::string_view name, Vec3 position, std::string_view brain = R"({"doPatrol": false})") {
        return Build(fmt::format(R"({{"extends": "enemies/soldier/old_soldier", "name": "{}", "position": [{}, {}, {}],
                                      "components": {{"AI": {}}}}})",
                                 name, position.x, position.y, position.z, brain));
    }
    /// Sets the last sighting so that the gun's ray, which aims half the eye's height below it from the eye, passes
    /// through that point.
    static void SightAt(AI& brain, Vec3 point) {
        brain.lastVisiblePlayerPosition = point - kUp * (brain.eyeHeight / 2);
    }
};

TEST_F(OlderSoldierTest, EachSoldierIsInTheLevelByHisOwnChance) {
    // Of 40 guards, a chance of 0 must leave none and a chance of 1 all. At 0.5 the expected count
    // is 20, and the random outcome may stray by eight either way.
    for (const auto& [chance, least, most] : {std::tuple{0.0f, 0, 0}, {1.0f, 40, 40}, {0.5f, 12, 28}}) {
        for (int soldier = 0; soldier < 40; ++soldier) {
            Build(fmt::format(R"({{"name": "Guard", "position": [{}, 0, 10],
                                   "components": {{"AI": {{"doPatrol": false, "randomSpawnChance": {}}}}}}})",
                              soldier, chance));
        }
        // The guards are counted after a frame, which gives each brain the time to settle whether
        // he stays.
        Step();
        const int stayed = Size(Find::AllByName("Guard"));
        EXPECT_GE(stayed, least) << "at a chance of " << chance;
        EXPECT_LE(stayed, most) << "at a chance of " << chance;
        // The guards share one name across the rounds, so survivors left standing would be counted
        // again at the next chance.
        for (const Ref<Object>& guard : Find::AllByName("Guard")) DestroyNow(guard);
    }
}

TEST_F(OlderSoldierTest, HitPointsTakeTheDifficultyAndThePowerUpsAndEachHitWidensTheSight) {
    DynamicDifficultyManager& difficulty =
        *Build(R"({"components": {"DynamicDifficultyManager": {"m_Increment": 0.2}}})")
             ->Get<DynamicDifficultyManager>();
    // The chosen difficulty plus one increment of 0.2 makes 1.2. It is settled before the soldier
    // is built, and he then starts with 100 * 1.2 = 120 hit points.
    difficulty.DifficultySelected(1);
    difficulty.IncrementDifficulty();
    ASSERT_FLOAT_EQ(difficulty.GetDifficulty(), 1.2f);
    const Ref<Object> soldier = Soldier("Soldier", {});
    Step();
    CharacterDamage& health = *soldier->Get<CharacterDamage>();
    AI& brain = *soldier->Get<AI>();
    EXPECT_FLOAT_EQ(health.hitPoints, 120);

    const float range = brain.attackRange;
    // The power-up counter is reached through a static reference, not through the soldier. At 1 it
    // adds a quarter to a hit: 50 becomes 62.5, and 120 - 62.5 leaves 57.5.
    PowerUp::bullet() = 1;
    health.ApplyDamage(50, {}, {});
    EXPECT_FLOAT_EQ(health.hitPoints, 57.5f) << "50 and a quarter";
    // Without the power-up the next two hits cost a plain 10 each, so he is left with 37.5 and
    // lives through the rest of the test.
    PowerUp::bullet() = 0;
    health.ApplyDamage(10, {}, {});
    health.ApplyDamage(10, {}, {});
    // Each of the three hits triples the range, whatever its damage: 3 * 3 * 3 = 27.
    EXPECT_FLOAT_EQ(brain.attackRange, range * 27);

    // A hit flashes the body red for half a second.
    const Ref<ModelRenderer> body = soldier->GetBelow<ModelRenderer>();
    // No frame has passed since the last hit, so the colour must change within ApplyDamage itself.
    EXPECT_EQ(body->material()->color, kRed);
    StepSeconds(0.6f);
    EXPECT_EQ(body->material()->color, kWhite);
}

TEST_F(OlderSoldierTest, TheLastHitBurstsHimIntoCubesDropsHisPistolAndRemovesHimOnce) {
    Build(R"({"extends": "pickups/cube_manager"})");
    const Ref<Object> soldier = Soldier("Soldier", {3, 0, 4});
    Step();
    CharacterDamage& health = *soldier->Get<CharacterDamage>();
    // Two deadly hits and the message below arrive before any frame runs, while the soldier still
    // exists. Only the first may pay out; a second death would show as another pistol or as more
    // cubes than ten.
    health.ApplyDamage(1000, {}, {});
    health.ApplyDamage(1000, {}, {});
    // A death zone may send its own message in the same frame.
    soldier->Send("Die");
    Step();
    // A Ref turns false once its object is destroyed, so this reads the removal without touching
    // the soldier.
    EXPECT_FALSE(soldier);
    const std::vector<Ref<Object>> pistols = Find::AllByName("Old Pistol(Clone)");
    // The count is asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(pistols.size(), 1u);
    // The pistol appears two units above the spot where he stood, (3, 0, 4).
    EXPECT_THAT(pistols[0]->transform().position(), IsNear(Vec3(3, 2, 4), 0.01f));
    const std::vector<Ref<CubePickup>>& pool = Find::ByType<CubePickupManager>()->pool;
    EXPECT_EQ(std::ranges::count_if(pool, [](const Ref<CubePickup>& cube) { return cube->object().active(); }), 10);
}

TEST_F(OlderSoldierTest, WaypointsOfOneGroupInSightOfOneAnotherAreLinked) {
    // The wall's centre is the midpoint (5, 5) of the line from B at (0, 10) to C at (10, 0). It
    // reaches about one and a half units from there, which keeps it clear of A's lines to B and C
    // along the two axes. The other route's point is in plain view of A, so only its group keeps
    // it apart.
    Build(R"([
      {"name": "A", "position": [0, 0.5, 0], "components": {"AutoWayPoint": {"waypointNumber": 1}}},
      {"name": "B", "position": [0, 0.5, 10], "components": {"AutoWayPoint": {"waypointNumber": 2}}},
      {"name": "C", "position": [10, 0.5, 0], "components": {"AutoWayPoint": {"waypointNumber": 3}}},
      {"name": "Other route", "position": [0, 0.5, -10],
       "components": {"AutoWayPoint": {"waypointGroup": 1, "waypointNumber": 1}}},
      {"name": "Wall", "layer": 1, "position": [5, 0.5, 5], "euler": [0, 45, 0], "components": {"BoxCollider": {"size": [0.5, 3, 3]}}}
    ])");
    // Each point that is made links every point of the scene anew, so the last one made sets the links of all: this
    // one, made on its own after the rest and of a group of its own, must join none of them and leave their links as
    // they were, each once.
    Build(R"({"name": "Late", "position": [0, 0.5, 30], "components": {"AutoWayPoint": {"waypointGroup": 2}}})");
    const auto point = [](std::string_view name) { return Find::ByName(name)->Get<AutoWayPoint>(); };
    const auto links = [&](std::string_view name) { return point(name)->connected; };
    // Only A sees the whole route, and counts itself among its links; the wall stands between B and C.
    EXPECT_THAT(links("A"), UnorderedElementsAre(point("A"), point("B"), point("C")));
    // The matcher ignores order but not number, so a link entered twice fails as surely as a
    // missing one.
    EXPECT_THAT(links("B"), UnorderedElementsAre(point("A"), point("B")));
    EXPECT_THAT(links("C"), UnorderedElementsAre(point("A"), point("C")));
    EXPECT_THAT(links("Other route"), UnorderedElementsAre(point("Other route")));
}

TEST_F(OlderSoldierTest, APatrolWalksTheRouteUpAndDownOrStopsAtItsEndOnce) {
    for (const bool once : {false, true}) {
        // Points and soldier are children of one object, which lets the soldier name his first
        // point as a sibling and lets the whole round be destroyed at once.
        const Ref<Object> route = Build(fmt::format(R"({{"name": "Route", "children": [
          {{"name": "1", "position": [0, 0.5, 0], "components": {{"AutoWayPoint": {{"waypointNumber": 1}}}}}},
          {{"name": "2", "position": [0, 0.5, 8], "components": {{"AutoWayPoint": {{"waypointNumber": 2}}}}}},
          {{"name": "3", "position": [0, 0.5, 16], "components": {{"AutoWayPoint": {{"waypointNumber": 3}}}}}},
          {{"extends": "enemies/soldier/old_soldier", "name": "Soldier", "position": [0, 0, -3],
           "components": {{"AI": {{"firstWayPoint": "../1", "patrolOnce": {}}}}}}}
        ]}})",
                                                    once));
        const Ref<Object> soldier = route->FindChild("Soldier");
        AI& brain = *soldier->Get<AI>();
        std::vector<int> numbers;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            Step();
            // A missing waypoint is recorded as 0, so a patrol that dropped its point would show
            // up in the sequence as well.
            const int number = brain.curWayPoint ? brain.curWayPoint->waypointNumber : 0;
            // A number is noted only when it differs from the last one, which shrinks 2400 frames
            // to the order in which the points were headed for.
            if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
        }
        if (once) {
            // With patrolOnce the last point stays current, and nothing follows the 3 for the rest
            // of the run.
            EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3));
            EXPECT_LT(Distance(Flat(soldier->transform().position()), Vec3(0, 0, 16)), 2.0f) << "it stands at the end";
        } else {
            // Six entries must exist before the first six are copied out below.
            ASSERT_GE(numbers.size(), 6u);
            // The route turns round at each end without visiting the end twice: after 3 comes 2,
            // and after 1 comes 2 again.
            EXPECT_THAT(std::vector(numbers.begin(), numbers.begin() + 6), testing::ElementsAre(1, 2, 3, 2, 1, 2));
        }
        // The next round builds points with the same numbers in the same places, and those left
        // over from this round could be linked with them.
        DestroyNow(route);
    }
}

TEST_F(OlderSoldierTest, APatrolHeadingForAWaypointThatSeesNothingWarnsOnce) {
    // The ground blocks the line of sight, as the guide has it for blocks and scenery.
    for (const auto& [height, warnings] : {std::pair{0.0f, 1}, {0.5f, 0}}) {
        SCOPED_TRACE(height);
        // The positional {0} puts the one height into both points. At 0 they lie level with the
        // top of the ground, which cuts their line of sight; at 0.5 they are clear of it and see
        // each other.
        const Ref<Object> route = Build(fmt::format(R"({{"name": "Route", "children": [
          {{"name": "1", "position": [0, {0}, 0], "components": {{"AutoWayPoint": {{"waypointNumber": 1, "capsuleMask": [0, 10]}}}}}},
          {{"name": "2", "position": [0, {0}, 8], "components": {{"AutoWayPoint": {{"waypointNumber": 2, "capsuleMask": [0, 10]}}}}}},
          {{"extends": "enemies/soldier/old_soldier", "name": "Soldier", "position": [0, 0, -3],
           "components": {{"AI": {{"firstWayPoint": "../1"}}}}}}
        ]}})",
                                                    height));
        // Long enough to pass the first point, not to reach the second.
        StepSeconds(3);
        // Three seconds span many frames, so a warning repeated on each of them would push the
        // count above one.
        const std::vector<std::string> logged = TakeLog(LogLevel::Warning);
        EXPECT_EQ(std::ranges::count_if(
                      logged, [](const std::string& line) { return line.find("Route/1,") != std::string::npos; }),
                  warnings);
        // Without a link to go on to, the patrol keeps heading for point 1; with one it has moved
        // on to point 2.
        EXPECT_EQ(route->FindChild("Soldier")->Get<AI>()->curWayPoint->waypointNumber, warnings == 1 ? 1 : 2);
        DestroyNow(route);
    }
}

TEST_F(OlderSoldierTest, AShotHurtsSoldiersOfEitherKindInItsLineAndCountsTowardTheBurstEvenWhenItMisses) {
    const Ref<Object> shooter = Soldier("Shooter", {});
    // This target carries Stats and the comrade below carries CharacterDamage, so the same gun has
    // to hurt through either component.
    Build(R"({"name": "Rifleman", "layer": 13, "position": [0, 1, 8],
              "components": {"BoxCollider": {"size": [1, 2, 1]}, "Stats": {"maxHealth": 100}}})");
    Soldier("Comrade", {6, 0, 8});
    Step();
    NPCAttack& gun = *shooter->Get<NPCAttack>();
    AI& brain = *shooter->Get<AI>();
    // With no scatter each shot follows the line to the sighting, so a miss can come only from
    // where the gun is pointed.
    gun.inaccuracy = 0;
    // Two shots in all: the first, and one more.
    gun.burstShots = 1;
    // Fires one burst at a sighting and counts its shots. Each shot stamps a new start time on the
    // gun, so the number of distinct stamps seen over 90 frames is the number of shots. The
    // reading begins after Fire, which keeps the stamp of an earlier burst out of the set.
    const auto burstAt = [&](Vec3 sighting) {
        SightAt(brain, sighting);
        std::set<float> shots;
        gun.Fire();
        for (int frame = 0; frame < 90; ++frame) {
            shots.insert(Instance(gun).Get("shootStartTime").AsFloat());
            Step();
        }
        return Size(shots);
    };
    const Stats& rifleman = *Find::ByName("Rifleman")->Get<Stats>();
    EXPECT_EQ(burstAt({0, 1, 8}), 2);
    // A shot costs between one and two times the gun's damage, so two shots cost between two and
    // four times.
    EXPECT_GE(rifleman.Health(), 100 - 2 * 2 * gun.damage);
    EXPECT_LE(rifleman.Health(), 100 - 2 * gun.damage);

    const CharacterDamage& comrade = *Find::ByName("Comrade")->Get<CharacterDamage>();
    EXPECT_EQ(burstAt({6, 1, 8}), 2);
    EXPECT_LE(comrade.hitPoints, 100 - 2 * gun.damage);

    // The count rests on the gun's own stamps and not on anyone's health, so it also works where
    // nobody stands.
    EXPECT_EQ(burstAt({-20, 1, 8}), 2) << "a burst into empty air is as long";
}

TEST_F(OlderSoldierTest, AShotHurtsThePlayerTwiceOnceTheGunHasMetBothOfHisColliders) {
    // The lean collider stands apart here, as it sticks out of a leaning player's side.
    Build(R"([
      {"name": "Player", "layer": 11, "position": [0, 1, 8], "components": {"BoxCollider": {"size": [1, 2, 1]}, "FPSPlayer": {}}},
      {"name": "Lean", "layer": 20, "position": [3, 1, 8],
       "components": {"BoxCollider": {"size": [1, 2, 1], "isTrigger": true}, "LeanColliderDamage": {}}}
    ])");
    const Ref<Object> shooter = Soldier("Shooter", {});
    Step();
    NPCAttack& gun = *shooter->Get<NPCAttack>();
    // The body and the lean collider stand three units apart, and without scatter each shot meets
    // just the one it is aimed at.
    gun.inaccuracy = 0;
    const FPSPlayer& player = *Find::ByType<FPSPlayer>();
    // The body first: the gun knows the player alone. Then the lean collider, which passes its share on: from there
    // both take every hit, on either collider.
    for (const auto& [aim, times] : {std::pair{Vec3{0, 1, 8}, 1}, {Vec3{3, 1, 8}, 2}, {Vec3{0, 1, 8}, 2}}) {
        SCOPED_TRACE(ToValue(aim).ToJson());
        SightAt(*shooter->Get<AI>(), aim);
        // The health is read anew in each round, so the difference belongs to this round's shot
        // alone.
        const float health = player.hitPoints;
        gun.Fire();
        StepSeconds(0.5f);
        // The first and third rounds aim at the same point, yet the third costs twice as much,
        // because the gun has met the lean collider in between. The order of the rounds therefore
        // matters. The amount is read back from the gun after it has fired.
        EXPECT_FLOAT_EQ(health - player.hitPoints, times * ToInt(Instance(gun).Get("damageAmt").AsFloat()));
    }
}

TEST_F(OlderSoldierTest, AShotOfARosterEnemysGunHurtsHim) {
    Build(R"({"name": "Rifleman", "position": [0, 0, -8], "components": {
        "Enemy": {"_dependencies": {"eyePoint": "Eye"}},
        "EnemyWeapon": {"dependencies": {"enemy": "."}, "properties": {"damage": 10, "inaccuracy": {"min": 0, "max": 0}}}},
      "children": [{"name": "Eye", "position": [0, 1.5, 0]}]})");
    const CharacterDamage& health = *Soldier("Soldier", {})->Get<CharacterDamage>();
    // The scene has no player to aim at, so the target is set by hand, to a point one unit above
    // the soldier's feet.
    Find::ByType<Enemy>()->targetPosition = {0, 1, 0};
    Step();
    Find::ByType<EnemyWeapon>()->Fire();
    Step();
    EXPECT_LE(health.hitPoints, 90);
    // A weapon damage of 10 costs the soldier between 10 and 20 of his 100.
    EXPECT_GE(health.hitPoints, 80);
}

/// An archer of the roster, a comrade in his line of fire, and a wall behind.
class ArrowTest : public SceneTest {
protected:
    // The wall is one unit thick and centred at 12.5, so its near face lies at 12, where the
    // target point is set. The target's height of 1.45 equals the weapon's offsety. The comrade
    // fills heights 0 to 2 around z = 6, across the arrow's way.
    void SetUp() override {
        Build(R"([
          {"name": "Archer", "components": {
             "Enemy": {"_dependencies": {"eyePoint": "Eye"}},
             "EnemyWeapon": {"offsety": 1.45, "dependencies": {"enemy": ".", "arrow": "@enemies/archer/arrow"},
                             "properties": {"damage": 7, "inaccuracy": {"min": 0, "max": 0}}}},
           "children": [{"name": "Eye", "position": [0, 1.5, 0]}]},
          {"name": "Comrade", "layer": 13, "position": [0, 1, 6],
           "components": {"BoxCollider": {"size": [1, 2, 1]}, "Stats": {"maxHealth": 100}}},
          {"name": "Wall", "position": [0, 1, 12.5], "components": {"BoxCollider": {"size": [6, 4, 1]}}}
        ])");
        Find::ByType<Enemy>()->targetPosition = {0, 1.45f, 12};
        Step();
    }
};

TEST_F(ArrowTest, AnArrowFliesPastEnemiesForAboutASecondAndSticksInTheWallForAMoment) {
    Find::ByType<EnemyWeapon>()->Fire();
    const Ref<Object> arrow = Find::ByName("Arrow(Clone)");
    ASSERT_TRUE(arrow);
    const ArrowProjectile& projectile = *arrow->Get<ArrowProjectile>();
    const float start = Time::Now();
    // The limit of three seconds ends the loop when the arrow never strikes; the flight time
    // checked below then fails.
    while (!Instance(const_cast<ArrowProjectile&>(projectile)).Get("Hit").AsBool() && Time::Now() - start < 3) {
        Step();
        // Nose first.
        EXPECT_GT(Dot(arrow->transform().forward(), kForward), 0.99f);
    }
    const float flight = Time::Now() - start;
    EXPECT_GT(flight, 0.75f) << "long enough to step aside";
    EXPECT_LT(flight, 1.2f);
    EXPECT_GT(arrow->transform().position().z, 11) << "past the comrade, to the wall";
    EXPECT_EQ(Find::ByName("Comrade")->Get<Stats>()->Health(), 100);

    const Vec3 stuck = arrow->transform().position();
    // The arrow must keep its place for half a second after the strike and be gone 0.9 seconds
    // after it. By then projectile refers to a destroyed object, and only the Ref may still be
    // asked.
    StepSeconds(0.5f);
    ASSERT_TRUE(arrow);
    EXPECT_THAT(arrow->transform().position(), IsNear(stuck, 0.001f));
    StepSeconds(0.4f);
    EXPECT_FALSE(arrow);
}

TEST_F(ArrowTest, AnArrowThatMeetsNothingIsGoneAfterItsLifeSpan) {
    // With the wall gone the comrade is all that stands in the line, and the arrow passes him.
    DestroyNow(Find::ByName("Wall"));
    Find::ByType<EnemyWeapon>()->Fire();
    const Ref<Object> arrow = Find::ByName("Arrow(Clone)");
    // It is still there after 4.8 seconds and gone after 5.1, which puts its life span at about
    // five.
    StepSeconds(4.8f);
    EXPECT_TRUE(arrow);
    StepSeconds(0.3f);
    EXPECT_FALSE(arrow);
}

}  // namespace
}  // namespace tessera
