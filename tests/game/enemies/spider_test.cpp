/*
 * Drives a spider bot through its hunt, fuse and explosion by moving its target, damaging it and
 * letting time pass. The bot acts on what it sees at intervals, so the tests step a little over
 * half a second before they look for a reaction.
 */
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/spider/spiderbot_controller.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/point_system_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using SpiderState = SpiderbotController::SpiderState;

/// A spider bot and the target it hunts, on no ground: it thinks, but does not walk.
class SpiderBrainTest : public SceneTest {
protected:
    // The target carries the Player tag and is built before the spider, which names no target of
    // its own and has to find it.
    void SetUp() override {
        Build(R"([{"name": "Registry", "components": {"Locator": {}}},
                  {"name": "Target", "tag": "Player", "layer": 11, "position": [0, 0, 20],
                   "components": {"BoxCollider": {}}}])");
        spider = Build(R"({"extends": "enemies/spider/spider"})")->Get<SpiderbotController>();
        target = Find::ByName("Target");
        Step();
    }
    void MoveTarget(Vec3 to) { target->transform().SetPosition(to); }
    bool Detonated() { return spider->Get<ExplosiveObject>()->detonated; }

    Ref<SpiderbotController> spider;
    Ref<Object> target;
};

TEST_F(SpiderBrainTest, ItHuntsThePlayerWhenTheSceneNamesNoTargetAndNoticesItAtItsNextThought) {
    EXPECT_EQ(spider->target, &target->transform());
    MoveTarget({0, 0, 1.5f});
    StepSeconds(0.55f);
    EXPECT_EQ(spider->spiderState, SpiderState::Attack);
    // Close to its target the spider does not go off at once: the attack begins at a thought, and
    // the charge goes off within the next 0.6 seconds.
    StepSeconds(0.6f);
    EXPECT_TRUE(Detonated());
}

TEST_F(SpiderBrainTest, ALevelThatEndsDuringTheFuseKeepsItsSpider) {
    const Ref<PointSystemManager> scores =
        Build(R"({"name": "Scores", "components": {"PointSystemManager": {}}})")->Get<PointSystemManager>();
    MoveTarget({0, 0, 1.5f});
    StepSeconds(0.55f);
    // The fuse must be burning before the level ends; otherwise a spider that had never attacked
    // would pass the checks below.
    ASSERT_EQ(spider->spiderState, SpiderState::Attack);
    scores->levelEndTriggered = true;
    // This is more than twice the time in which the fuse burns down in the test above.
    StepSeconds(1.5f);
    EXPECT_FALSE(Detonated());
    EXPECT_TRUE(spider->object().FindChild("Body")->active());
}

TEST_F(SpiderBrainTest, ASpiderShotToNothingGoesOffThroughItsChargeAndHidesItsBodyAtItsNextThought) {
    spider->Get<Stats>()->Damage(100, {}, {});
    // No frame has run since the hit, so the charge goes off within the call to Damage; hiding the
    // body waits for a later thought.
    EXPECT_TRUE(Detonated());
    StepSeconds(0.55f);
    EXPECT_FALSE(spider->object().FindChild("Body")->active());
    EXPECT_TRUE(spider) << "it stays until its bang has died away";
}

TEST_F(SpiderBrainTest, ASpiderInARosterLeavesItOnceItsBangHasDiedAway) {
    const Ref<EnemyManager> roster =
        Build(R"({"name": "Enemies", "components": {"EnemyManager": {}}})")->Get<EnemyManager>();
    // The spider joins the roster as a child object, and the roster counts it after the next
    // frame.
    spider->object().SetParent(&roster->object());
    Step();
    EXPECT_EQ(roster->Children(), 1);
    spider->Get<Stats>()->Damage(100, {}, {});
    StepSeconds(4);
    EXPECT_EQ(roster->Children(), 0);
}

}  // namespace
}  // namespace tessera
