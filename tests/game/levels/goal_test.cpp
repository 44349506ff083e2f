#include "engine/widgets/off_screen_indicator.h"
#include "game/levels/enemy_counter.h"
#include "game/player/fps_player.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// The goal of a defence scene, with the player's rig beside it and a marker list for the enemies.
class GoalTest : public SceneTest {
protected:
    GoalTest() {
        Build(R"({"name": "Locator", "components": {"Locator": {}}})");
        Build(R"({"name": "Ground", "components": {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}}})");
        Build(R"({"extends": "player/rig"})");
        indicators =
            Build(R"({"name": "Markers", "components": {"OffScreenIndicator": {}}})")->Get<OffScreenIndicator>();
        Build(R"({"name": "Goal", "position": [0, 1, 20], "components": {
            "BoxCollider": {"isTrigger": true, "size": [4, 2, 4]}, "EnemyGoalController": {"damageMultiplier": 2.5}}})");
        Step();
        player = Find::ByType<FPSPlayer>();
    }

    Ref<Object> Arrive(std::string_view tag) {
        const Ref<Object> entrant =
            Build(fmt::format(R"({{"extends": "enemies/rifleman", "tag": "{}", "position": [0, 0, 20]}})", tag));
        indicators->AddIndicator(entrant);
        Step(5);
        return entrant;
    }

    Ref<OffScreenIndicator> indicators;
    Ref<FPSPlayer> player;
};

TEST_F(GoalTest, AnEnemyThatReachesTheGoalHurtsThePlayerByItsGunAndLeaves) {
    const float health = player->hitPoints;
    const Ref<Object> enemy = Arrive("Enemy");
    // The rifleman's gun does 3; with the goal's multiplier that is 7.5, and the player takes whole points.
    EXPECT_EQ(player->hitPoints, health - 7);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(indicators->targets().empty());
}

TEST_F(GoalTest, WhatIsNotAnEnemyPassesThrough) {
    const float health = player->hitPoints;
    const Ref<Object> walker = Arrive("Untagged");
    EXPECT_EQ(player->hitPoints, health);
    EXPECT_TRUE(walker);
}

}  // namespace
}  // namespace tessera
