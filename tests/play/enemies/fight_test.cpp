#include "game/enemies/framework/enemy_manager.h"
#include "game/ui/hud/killstreak.h"
#include "tests/driver/pilot_test.h"

namespace tessera {
namespace {

/// The yard of the four kinds of enemy, fought with the keyboard and the mouse alone.
class FightTest : public PilotTest {
protected:
    void SetUp() override { Enter("Enemies"); }

    EnemyManager& roster() { return *The<EnemyManager>(); }
};

TEST_F(FightTest, APlayerWhoAimsAndShootsBeatsOneOfEachKind) {
    const float startHealth = player().hitPoints;
    Take(WeaponID::SwatRifle);
    ASSERT_TRUE(ShootItOut()) << roster().Children() << " enemies left";
    EXPECT_EQ(The<killstreak>()->enemiesKilled, 4);
    EXPECT_LT(player().hitPoints, startHealth) << "nobody fought back";
    EXPECT_GT(player().hitPoints, 0);
}

}  // namespace
}  // namespace tessera
