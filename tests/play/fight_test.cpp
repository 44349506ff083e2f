/*
 * Plays out one fight in the "Enemies" scene. At each check the test picks the closest enemy,
 * aims, fires and reloads, until no enemy is left or the limit of 120 runs out. Kills, damage
 * taken and survival are judged only after that.
 */
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/ui/hud/killstreak.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// The yard of the four kinds of enemy, fought with the keyboard and the mouse alone.
class FightTest : public RangeTest {
protected:
    void SetUp() override { Enter("Enemies"); }

    EnemyManager& roster() { return *The<EnemyManager>(); }
    /// The nearest that is still standing.
    Ref<Enemy> Nearest() {
        Ref<Enemy> nearest;
        for (const Ref<Enemy>& enemy : roster().Enemies()) {
            if (!enemy) continue;
            if (!nearest || Distance(enemy->position(), position()) < Distance(nearest->position(), position())) {
                nearest = enemy;
            }
        }
        // Null once no enemy is left, which is how the fight below learns that it is won.
        return nearest;
    }
};

TEST_F(FightTest, APlayerWhoAimsAndShootsBeatsOneOfEachKind) {
    Take(WeaponID::SwatRifle);
    int hurt = 0;
    float lastHealth = player().hitPoints;
    const bool won = StepUntil(
        [&] {
            const Ref<Enemy> enemy = Nearest();
            if (!enemy) return true;
            LookAt(enemy->eyePointPosition() + Vec3{0, -0.6f, 0});
            Fire(0.3f);
            if (weapon().bulletsLeft == 0) Press("R");
            // Compares with the health at the previous check, so several hits between two checks
            // count once, and a rise in health only moves the baseline.
            if (player().hitPoints < lastHealth) ++hurt;
            lastHealth = player().hitPoints;
            return false;
        },
        120);
    ASSERT_TRUE(won) << roster().Children() << " enemies left";
    EXPECT_EQ(The<killstreak>()->enemiesKilled, 4);
    EXPECT_GT(hurt, 0) << "nobody fought back";
    EXPECT_GT(player().hitPoints, 0);
}

}  // namespace
}  // namespace tessera
