/*
 * Checks how Stats turns hits into lost health, events and floating numbers, and how power-ups,
 * difficulty and head shots bear on it. Body builds the object under test, subscribes to its
 * events and runs a frame; a test then deals damage and reads the health, the heard list and the
 * numbers on the canvas.
 */
#include "game/enemies/framework/stats.h"
#include "engine/base/strings.h"
#include "engine/scene/find.h"
#include "engine/widgets/text/text.h"
#include "game/enemies/framework/head_shot.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/power_up.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;

// The stats field is empty until Body has run, so a test calls Body before it uses stats or
// Numbers. The listeners capture the fixture and append to heard as the events arrive, which makes
// the order of the entries the order of the events.
class StatsTest : public SceneTest {
protected:
    /// A body of 100 with a head, a canvas for its numbers, and a listener that writes down each hit.
    Stats& Body(float maxHealth = 100) {
        // The head is given by the name of the child below, and the canvas is what the floating
        // numbers are attached to.
        const Ref<Object> body = Build(fmt::format(R"({{"name": "Body", "components": {{
            "Stats": {{"maxHealth": {}, "CBTprefab": "@enemies/damage_number", "hShot": "Head"}}}},
          "children": [{{"name": "Head", "components": {{"HeadShot": {{}}}}}},
                       {{"name": "DamageCanvas", "position": [0, 2, 0], "components": {{"Canvas": {{"space": "World"}}}}}}]}})",
                                                   maxHealth));
        stats = body->Get<Stats>();
        stats->onDamageTaken().Add(nullptr, [this] { heard.push_back("taken"); });
        stats->onNoMoreHealth().Add(nullptr, [this] { heard.push_back("no more"); });
        stats->onDamage().Add(nullptr, [this](float amount, Vec3, Vec3) { heard.push_back(ToText(amount)); });
        Step();
        return *stats;
    }
    // Reads the text of each number still on the canvas. A number that has run out is no longer a
    // child, so an empty result means that none is showing.
    std::vector<std::string> Numbers() {
        std::vector<std::string> shown;
        const Ref<Object> canvas = stats->object().FindChild("DamageCanvas");
        for (const Ref<Object>& number : canvas->children()) shown.push_back(number->Get<Text>()->text);
        return shown;
    }

    Ref<Stats> stats;
    std::vector<std::string> heard;
};

TEST_F(StatsTest, BulletPowerUpsAddToEachHitAndItsNumberFloatsBrieflyOverTheBody) {
    PowerUp::bullet() = 1;
    PowerUp::bulletRIP() = 1;
    Body().Damage(40, {}, {});
    // The bullet power-up adds a quarter and the other a half of the hit: 40 + 10 + 20 = 70, which
    // leaves 30 of 100.
    EXPECT_EQ(stats->Health(), 30);
    EXPECT_THAT(Numbers(), ElementsAre("70"));
    StepSeconds(0.5f);
    EXPECT_THAT(Numbers(), ElementsAre());

    PowerUp::bulletRIP() = 0;
    stats->Damage(10, {}, {});
    // With the bullet power-up alone a hit of 10 costs 12.5, and 30 - 12.5 = 17.5.
    EXPECT_EQ(stats->Health(), 17.5f);
    EXPECT_THAT(Numbers(), ElementsAre("12.5"));
}

TEST_F(StatsTest, TheKillingHitIsHeardInOrderAndTheDeadHearNothingMore) {
    Body().Damage(30, {}, {});
    stats->Damage(500, {}, {});
    EXPECT_EQ(stats->Health(), 0);
    EXPECT_FALSE(stats->Alive());
    // For the killing hit the end of health is reported between the taken event and the amount.
    // The amount is the full 500 although only 70 was left, while the health stops at 0.
    EXPECT_THAT(heard, ElementsAre("taken", "30", "taken", "no more", "500"));

    heard.clear();
    // The numbers of the first two hits have to fade first, so that the empty canvas speaks for
    // the last hit alone.
    StepSeconds(0.5f);
    stats->Damage(10, {}, {});
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(Numbers(), ElementsAre());
}

TEST_F(StatsTest, ABodyNeverGivenHealthIsDeadFromTheStartAndCannotBeHit) {
    Body(0).Damage(10, {}, {});
    EXPECT_FALSE(stats->Alive());
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(StatsTest, MaximumHealthSetLaterLeavesTheHealthAsItIs) {
    Body().SetMaxHealth(300);
    EXPECT_EQ(stats->Health(), 100);
    // Raising the maximum does not heal; Set fills the health up to it.
    stats->Set();
    EXPECT_EQ(stats->Health(), 300);
}

TEST_F(StatsTest, HealthFollowsTheDifficultyAndADroppedStepRescalesWhatIsLeft) {
    Build(R"({"name": "Registry", "components": {"Locator": {}}})");
    DynamicDifficultyManager& difficulty = *Build(R"({"components": {"DynamicDifficultyManager": {
        "m_Increment": 0.1, "m_TimesToDieToLower": 1}}})")
                                                ->Get<DynamicDifficultyManager>();
    difficulty.DifficultySelected(2);
    Stats& body = Body(50);
    // 50 * 1.3 = 65.
    EXPECT_FLOAT_EQ(body.Health(), 65) << "hard at its middle step is 1.3";

    body.Damage(15, {}, {});
    // One death is enough here, as the manager is built with m_TimesToDieToLower at 1.
    difficulty.IncrementDeath();
    body.RecalculateDifficulty();
    // What is left is taken back to its plain value and scaled anew: 50 / 1.3 * 1.2 is about 46.2.
    // The lost 15 is not given back.
    EXPECT_FLOAT_EQ(body.Health(), 50 / 1.3f * 1.2f) << "a death drops hard to its lower step";
}

TEST_F(StatsTest, AHeadShotMarksTheBodyForGoodWithoutAHud) {
    Body();
    const Ref<HeadShot> head = Find::ByName("Head")->Get<HeadShot>();
    EXPECT_EQ(head->curEnemyDmg, stats);
    head->Hit();
    stats->Damage(10, {}, {});
    // The mark outlasts the hit that follows it, and that hit still costs its plain 10.
    EXPECT_TRUE(head->isHeadShot);
    EXPECT_EQ(stats->Health(), 90);
}

TEST_F(StatsTest, WithoutADamageCanvasTheNumberStandsAlone) {
    Body();
    // The canvas is removed after the body has had its first frame, so the missing parent is met
    // only when a hit needs it.
    DestroyNow(stats->object().FindChild("DamageCanvas"));
    stats->Damage(25, {}, {});
    const Ref<Object> number = Find::ByName("Damage number(Clone)");
    ASSERT_TRUE(number);
    EXPECT_FALSE(number->parent());
    EXPECT_EQ(number->Get<Text>()->text, "25");
}

}  // namespace
}  // namespace tessera
