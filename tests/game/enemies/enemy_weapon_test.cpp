/*
 * Tests an enemy gun by what reaches a target. The fixture builds a shooter and a barrel, hooks
 * the barrel's damage event, and records the amount and time of the hits in two parallel vectors.
 * Tests change the gun's live properties or add objects, call Burst to fire and let 2.5 seconds
 * pass, then read the vectors. Shots that miss or strike something else leave no trace in them, so
 * a few tests also read the gun's own fields by name through Instance.
 */
#include "game/enemies/framework/enemy_weapon.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// A gun on a stand, and a barrel ten units ahead of it that notes down each hit.
class EnemyWeaponTest : public SceneTest {
protected:
    void SetUp() override {
        // Eye and barrel both sit at height 1.5, so the line of fire is level and meets the middle
        // of the barrel. Its 100000 health outlasts everything the tests fire: twenty hits of at
        // most 30 take 600.
        Build(R"([
          {"name": "Shooter", "components": {
             "Enemy": {"_dependencies": {"eyePoint": "Eye"}},
             "EnemyWeapon": {"dependencies": {"enemy": "."}, "properties": {"damage": 10}}},
           "children": [{"name": "Eye", "position": [0, 1.5, 0]}]},
          {"name": "Barrel", "layer": 19, "position": [0, 1.5, 10], "components": {
             "BoxCollider": {}, "Stats": {"maxHealth": 100000}, "ExplosiveObject": {"stats": "."}}}
        ])");
        gun = Find::ByType<EnemyWeapon>();
        const Ref<Stats> barrel = Find::ByName("Barrel")->Get<Stats>();
        // Both vectors grow in the same call, so one index means the same shot in each.
        barrel->onDamage().Add(nullptr, [this](float amount, Vec3, Vec3) {
            hits.push_back(amount);
            times.push_back(Time::Now());
        });
        AimAt({0, 1.5f, 10});
        // One frame lets the gun start before a test changes its properties or fires it.
        Step();
    }
    void AimAt(Vec3 point) { Find::ByType<Enemy>()->targetPosition = point; }
    // Clears the records before firing, so afterwards they hold this burst alone. The wait is
    // fixed at 2.5 seconds, so the longest burst used here, twenty shots, has to fit within it.
    void Burst(int burstShots, int randomShots) {
        gun->properties->burstShots = burstShots;
        gun->properties->randomShots = randomShots;
        hits.clear();
        times.clear();
        gun->Fire();
        StepSeconds(2.5f);
    }
    // Looks the field up by its name as a string, so renaming it in the gun breaks this at run
    // time and not when compiling.
    int ShotsFired() { return Instance(*gun).Get("shotsFired").AsInt(); }

    Ref<EnemyWeapon> gun;
    std::vector<float> hits;
    std::vector<float> times;
};

TEST_F(EnemyWeaponTest, ABurstFiresAsManyShotsAsItSaysOneIntervalApart) {
    gun->properties->inaccuracy = {0, 0};
    // A burst is one shot plus burstShots: 3 gives 4. With burstShots at 0 the random extra is
    // ignored, so {0, 6} still gives one shot.
    for (const auto& [burstShots, randomShots, shots] : {std::tuple{0, 0, 1}, {0, 6, 1}, {1, 0, 2}, {3, 0, 4}}) {
        Burst(burstShots, randomShots);
        EXPECT_EQ(hits.size(), shots) << burstShots << " and " << randomShots << " at random";
        for (size_t shot = 1; shot < times.size(); ++shot) {
            EXPECT_GE(times[shot] - times[shot - 1], gun->fireRate());
            // A shot can only fall on a frame, so it may come late by up to 1.5/60 = 0.025
            // seconds, but never early.
            EXPECT_LE(times[shot] - times[shot - 1], gun->fireRate() + 1.5f / 60);
        }
    }
    // The extra shots are drawn anew for each burst, below the bound.
    for (int burst = 0; burst < 8; ++burst) {
        // Three sure shots (2 + 1) and an extra of 0, 1 or 2, since the bound of 3 is itself
        // excluded: 3 to 5 hits.
        Burst(2, 3);
        EXPECT_GE(hits.size(), 3u);
        EXPECT_LE(hits.size(), 5u);
    }
}

TEST_F(EnemyWeaponTest, EachShotDoesBetweenOnceAndTwiceTheDamageAndMissesByTheSpread) {
    gun->properties->inaccuracy = {0, 0};
    for (int burst = 0; burst < 20; ++burst) Burst(0, 0);
    Burst(19, 0);
    EXPECT_EQ(hits.size(), 20u);
    EXPECT_THAT(hits, Each(testing::AllOf(testing::Ge(10.0f), testing::Le(20.0f))));

    // The barrel is one unit wide: a spread of five mostly misses it, and a miss is no shot, so the burst goes on.
    gun->properties->inaccuracy = {-5, 5};
    Burst(3, 0);
    EXPECT_LT(hits.size(), 4u);
    // The burst still waits for its missing hits when the time is up, so it has not been marked as
    // finished.
    EXPECT_FALSE(Instance(*gun).Get("finishShooting").AsBool());
}

TEST_F(EnemyWeaponTest, TheDifficultyAsTheGunStartsScalesEveryShotAndALaterOneDoesNot) {
    Build(R"({"name": "Registry", "components": {"Locator": {}}})");
    DynamicDifficultyManager& difficulty =
        *Build(R"({"components": {"DynamicDifficultyManager": {"m_Increment": 0.5}}})")
             ->Get<DynamicDifficultyManager>();
    difficulty.DifficultySelected(1);
    difficulty.IncrementDifficulty();
    // Selecting 1 and adding one increment of 0.5 gives 1.5, which turns the base damage of 10
    // into the 15 expected below.
    ASSERT_EQ(difficulty.GetDifficulty(), 1.5f);
    Build(R"({"name": "Scaled", "components": {
        "Enemy": {"_dependencies": {"eyePoint": "Eye"}},
        "EnemyWeapon": {"dependencies": {"enemy": "."}, "properties": {"damage": 10, "inaccuracy": {"min": 0, "max": 0}}}},
      "children": [{"name": "Eye", "position": [0, 1.5, 0]}]})");
    // The shooter from SetUp is still in the scene, so this gun and its enemy are fetched by name;
    // AimAt looks up by type and could aim the other one.
    gun = Find::ByName("Scaled")->Get<EnemyWeapon>();
    Find::ByName("Scaled")->Get<Enemy>()->targetPosition = {0, 1.5f, 10};
    Step();
    EXPECT_EQ(Instance(*gun).Get("currentDamage").AsFloat(), 15);

    difficulty.DifficultySelected(2);
    // Guards the test itself: if the difficulty had not risen, unchanged damage would prove
    // nothing.
    ASSERT_GT(difficulty.GetDifficulty(), 1.5f);
    Burst(19, 0);
    ASSERT_EQ(hits.size(), 20u);
    EXPECT_THAT(hits, Each(testing::AllOf(testing::Ge(15.0f), testing::Le(30.0f))));
    // A roll, not a constant.
    EXPECT_LT(*std::ranges::min_element(hits), 19);
    // No single value is both below 19 and above 26, so a fixed damage fails one of these two
    // checks.
    EXPECT_GT(*std::ranges::max_element(hits), 26);
}

TEST_F(EnemyWeaponTest, AShotIntoEmptyAirWaitsForSomethingToHit) {
    gun->properties->inaccuracy = {0, 0};
    // Twenty units to the side, the line of fire passes well clear of the barrel.
    AimAt({20, 1.5f, 10});
    Burst(1, 0);
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_EQ(ShotsFired(), 0);

    // Only shots that hit count toward the burst.
    AimAt({0, 1.5f, 10});
    StepSeconds(0.5f);
    // Both shots of the burst (1 + 1) are still owed, and arrive without a second call to Fire.
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(EnemyWeaponTest, AnEnemyInTheLineTakesTheShotAndNothingFromIt) {
    gun->properties->inaccuracy = {0, 0};
    Build(
        R"({"name": "Comrade", "layer": 13, "position": [0, 1.5, 5], "components": {"BoxCollider": {}, "Stats": {"maxHealth": 50}}})");
    // The comrade stands at 5, halfway to the barrel at 10. No hits on the barrel show that the
    // shots were stopped there, and the full 50 health shows that they did no harm.
    Burst(3, 0);
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_EQ(Find::ByName("Comrade")->Get<Stats>()->Health(), 50);
}

TEST_F(EnemyWeaponTest, AGunWithoutBulletsNeverFires) {
    Build(R"({"name": "Empty", "components": {
        "Enemy": {}, "EnemyWeapon": {"dependencies": {"enemy": "."}, "properties": {"maxBullets": 0, "inaccuracy": {"min": 0, "max": 0}}}}})");
    gun = Find::ByName("Empty")->Get<EnemyWeapon>();
    Find::ByName("Empty")->Get<Enemy>()->targetPosition = {0, 0, 10};
    // This enemy has no eye 1.5 units up, so the barrel comes down to height 0 with the aim point.
    // Otherwise the test could pass merely because the shots went under it.
    Find::ByName("Barrel")->transform().SetPosition({0, 0, 10});
    Step();
    Burst(3, 0);
    EXPECT_THAT(hits, IsEmpty());
}

}  // namespace
}  // namespace tessera
