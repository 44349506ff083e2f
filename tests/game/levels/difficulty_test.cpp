/*
 * Drives the difficulty manager by direct calls and reads back its step, its value and its death
 * count. Each test starts from Make, which puts a Locator in the scene before the manager.
 * Clearing a level moves the index up inside the chosen band, and deaths move it down. Deaths also
 * reach the enemies, which a counting component placed beside them records.
 */
#include "game/core/locator.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// Counts the requests to scale its values again.
class Recalculations : public Component {
public:
    int calls = 0;

    // Registered by name because the count rises through a call by name, with no C++ call here.
    static void Describe(Type<Recalculations>& type) {
        type.Method("RecalculateDifficulty", [](Recalculations& self) { ++self.calls; });
    }
};
TESSERA_CLASS(Recalculations);

class DifficultyTest : public SceneTest {
protected:
    DynamicDifficultyManager& Make(const char* settings = R"({"m_Increment": 0.1, "m_TimesToDieToLower": 3})") {
        Build(R"({"name": "Registry", "components": {"Locator": {}}})");
        // The doubled braces are format escapes for single ones; settings goes in as the
        // component's JSON.
        return *Build(fmt::format(R"({{"name": "App", "components": {{"DynamicDifficultyManager": {}}}}})", settings))
                    ->Get<DynamicDifficultyManager>();
    }
    static int MediumDeaths(DynamicDifficultyManager& manager) {
        return Instance(manager).Get("m_MediumDeaths").AsInt();
    }
};

TEST_F(DifficultyTest, ClearingClimbsTheChosenBandAndEachBandKeepsItsStep) {
    DynamicDifficultyManager& difficulty = Make();
    EXPECT_EQ(difficulty.DifficultyIndex(), 4);
    EXPECT_FLOAT_EQ(difficulty.GetDifficulty(), 1.0f);

    difficulty.DifficultySelected(2);
    EXPECT_EQ(difficulty.DifficultyIndex(), 7);
    // The first clear climbs from 7 to 8, and the second finds the band's top and stays.
    for (const int expected : {8, 8}) {
        difficulty.IncrementDifficulty();
        EXPECT_EQ(difficulty.DifficultyIndex(), expected);
    }
    // Index 4 is worth 1.0 and a step adds 0.1, so index 8 gives 1.0 + 4 * 0.1 = 1.4.
    EXPECT_NEAR(difficulty.GetDifficulty(), 1.4f, 1e-5f);
    // The top step has nothing above it, so enemies that undo it by the one above are left as they are.
    EXPECT_FLOAT_EQ(difficulty.GetPreviousDifficulty(), difficulty.GetDifficulty());

    difficulty.DifficultySelected(1);
    difficulty.IncrementDifficulty();
    EXPECT_EQ(difficulty.DifficultyIndex(), 5);
    // "Previous" reads the step above: from index 5 that is index 6, or 1.2.
    EXPECT_NEAR(difficulty.GetPreviousDifficulty(), 1.2f, 1e-5f);
    for (const auto& [choice, index] : {std::pair{0, 1}, {1, 5}, {2, 8}, {3, 8}}) {
        difficulty.DifficultySelected(choice);
        EXPECT_EQ(difficulty.DifficultyIndex(), index) << "choice " << choice;
    }
    EXPECT_EQ(difficulty.GetDifficultyHighlight(), 2);
}

TEST_F(DifficultyTest, DeathsDropTheStepAndGoOnCountingAtTheBottom) {
    DynamicDifficultyManager& difficulty = Make();
    // The third death meets the limit of 3, so the index drops from 4 to 3 and the count restarts.
    for (int death = 0; death < 3; ++death) difficulty.IncrementDeath();
    EXPECT_EQ(difficulty.DifficultyIndex(), 3);
    EXPECT_EQ(MediumDeaths(difficulty), 0);
    // Index 3 is the band's bottom, so passing the limit again neither lowers it nor clears the
    // count.
    for (int death = 0; death < 6; ++death) difficulty.IncrementDeath();
    EXPECT_EQ(difficulty.DifficultyIndex(), 3);
    EXPECT_EQ(MediumDeaths(difficulty), 6);
}

TEST_F(DifficultyTest, EveryDeathAsksEachLivingEnemyToScaleAgain) {
    // A limit of 99 keeps the index still, so all three deaths stay in the count.
    DynamicDifficultyManager& difficulty = Make(R"({"m_Increment": 0.1, "m_TimesToDieToLower": 99})");
    // This death comes before there is a roster, so it counts but reaches no enemy.
    difficulty.IncrementDeath();
    const Ref<Object> roster = Build(R"({"name": "Enemies", "components": {"EnemyManager": {}}, "children": [
        {"name": "Rifleman", "components": {"Enemy": {}, "Recalculations": {}}},
        {"name": "Sniper", "components": {"Enemy": {}, "Recalculations": {}}}]})");
    roster->Get<EnemyManager>()->FindEnemies();
    // Destroyed after the roster was gathered, so the next deaths must cope with an enemy that has
    // gone.
    DestroyNow(roster->children()[1]);
    difficulty.IncrementDeath();
    difficulty.IncrementDeath();
    EXPECT_EQ(roster->children()[0]->Get<Recalculations>()->calls, 2);
    EXPECT_EQ(MediumDeaths(difficulty), 3);
    EXPECT_EQ(difficulty.DifficultyIndex(), 4);
}

}  // namespace
}  // namespace tessera
