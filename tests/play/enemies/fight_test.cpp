#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/ui/hud/killstreak.h"
#include "tests/driver/pilot_test.h"

namespace tessera {
namespace {

/// The yard of the four kinds of enemy, fought with the keyboard and the mouse alone.
class FightTest : public PilotTest {
protected:
    void SetUp() override { Enter("Enemies"); }

    static constexpr float kAdvanceRange = 20;
    static constexpr float kRifleRange = 45;
    static constexpr int kFramesPerAim = 3;

    EnemyManager& roster() { return *The<EnemyManager>(); }
};

TEST_F(FightTest, APlayerWhoAimsAndShootsBeatsOneOfEachKind) {
    const float startHealth = player().hitPoints;
    Take(WeaponID::SwatRifle);
    const bool won = StepUntil(
        [&] {
            const Ref<Enemy> enemy = NearestEnemy();
            if (!enemy) return true;
            // The chest is the surest mark. One who is out of hearing may stand behind cover, so the player goes to
            // meet him; a hit brings him closer.
            const Vec3 chest = ChestOf(*enemy);
            const bool far = Distance(chest, position()) > kAdvanceRange;
            driver().SetKey("W", far);
            driver().SetMouseButton(MouseButton::Left, !far || Distance(chest, position()) < kRifleRange);
            TurnToward(chest);
            Step(kFramesPerAim);
            if (weapon().bulletsLeft == 0) Press("R");
            return false;
        },
        120);
    driver().SetMouseButton(MouseButton::Left, false);
    driver().SetKey("W", false);
    ASSERT_TRUE(won) << roster().Children() << " enemies left";
    EXPECT_EQ(The<killstreak>()->enemiesKilled, 4);
    EXPECT_LT(player().hitPoints, startHealth) << "nobody fought back";
    EXPECT_GT(player().hitPoints, 0);
}

}  // namespace
}  // namespace tessera
