/*
 * Follows a spider bot from the player's side: approached, it chases, leaps and explodes; shot, it
 * explodes short of the player; left far behind, it goes idle until the player is near again. Each
 * test enters the scene anew and begins with `WakeUp`, which leaves the chosen spider chasing and
 * the player standing still. From there the game is stepped until a state, a health value or an
 * object changes, within a limit in seconds. A `Ref` to the spider turns false once its object is
 * destroyed, which is how the tests see it cleared away.
 */
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/spider/spiderbot_controller.h"
#include "game/levels/objects/explosive_object.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using SpiderState = SpiderbotController::SpiderState;

/// The yard of three spider bots, met with the keys and the mouse.
class SpiderTest : public RangeTest {
protected:
    void SetUp() override { Enter("Spiders"); }

    // Gives a null `Ref` when no object has that name, so the result can itself be asserted as a
    // test of presence.
    Ref<SpiderbotController> Spider(std::string_view name) {
        const Ref<Object> found = Find::ByName(name);
        return found ? found->Get<SpiderbotController>() : nullptr;
    }
    Ref<SpiderbotController> open() { return Spider("Spider in the open"); }
    Vec3 Feet(const Ref<SpiderbotController>& spider) { return spider->transform().position(); }
    /// Walks straight at it, and stops once it has woken.
    void WakeUp(const Ref<SpiderbotController>& spider) {
        TurnToward(Feet(spider) + kUp * 0.4f);
        StepSeconds(0.3f);
        KeyDown("W");
        ASSERT_TRUE(StepUntil([&] { return spider->spiderState == SpiderState::Chase; }, 6));
        KeyUp("W");
    }
};

TEST_F(SpiderTest, ASpiderThatHearsThePlayerRunsUpBeepsLeapsAndBlowsUp) {
    const Ref<SpiderbotController> spider = open();
    const float health = player().hitPoints;
    WakeUp(spider);
    EXPECT_TRUE(spider->Get<Animator>()->IsIn("Walk"));
    // Measured after `WakeUp` has released the key: the player no longer walks, so a shorter
    // distance later is the spider's doing.
    const float start = Distance(Feet(spider), position());

    ASSERT_TRUE(StepUntil([&] { return spider->spiderState == SpiderState::Attack; }, 6));
    EXPECT_LT(Distance(Feet(spider), position()), start) << "it came to the player";
    StepSeconds(0.1f);
    EXPECT_TRUE(spider->Get<Animator>()->IsIn("Jump"));
    EXPECT_FALSE(spider->Get<ExplosiveObject>()->detonated) << "the crouch and the beeps come first";
    EXPECT_EQ(player().hitPoints, health);

    ASSERT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 1.5f));
    EXPECT_TRUE(spider->object().FindChild("Blast")->active());
    EXPECT_TRUE(StepUntil([&] { return !spider; }, 5)) << "the spider is cleared away once its bang has died";
    EXPECT_TRUE(Spider("Spider behind the sandbags")) << "the others stay where they were";
}

TEST_F(SpiderTest, AFewShotsSetASpiderOffWhereItStandsAndItsBlastHurtsNobodyFarAway) {
    const Ref<SpiderbotController> spider = open();
    Take(WeaponID::SwatRifle);
    WakeUp(spider);
    const float health = player().hitPoints;
    const Ref<Stats> stats = spider->Get<Stats>();
    const bool shotDown = StepUntil(
        [&] {
            // Aims afresh every three steps, since the spider keeps running while the button stays
            // down.
            TurnToward(Feet(spider) + kUp * 0.4f);
            driver().SetMouseButton(MouseButton::Left, true);
            Step(3);
            return !stats->Alive();
        },
        6);
    driver().SetMouseButton(MouseButton::Left, false);
    ASSERT_TRUE(shotDown);
    EXPECT_GT(Distance(Feet(spider), position()), 5) << "it never reached the player";
    EXPECT_TRUE(spider->Get<ExplosiveObject>()->detonated);
    EXPECT_TRUE(StepUntil([&] { return spider->object().FindChild("Blast")->active(); }, 2)) << "it went off unseen";
    // The killing shot may slow time down, and the bang with it.
    EXPECT_TRUE(StepUntil([&] { return !spider; }, 20));
    // Compared only after the spider is gone, so the whole blast is covered, not just its first
    // moment.
    EXPECT_EQ(player().hitPoints, health);
}

TEST_F(SpiderTest, ASpiderLeftBehindStopsAndWaitsForThePlayerToComeBack) {
    const Ref<SpiderbotController> spider = open();
    WakeUp(spider);
    StepSeconds(0.6f);
    StandAt({0, 0, -30});
    ASSERT_TRUE(StepUntil([&] { return spider->spiderState == SpiderState::Idle; }, 1));
    StepSeconds(0.6f);
    EXPECT_TRUE(spider->Get<Animator>()->IsIn("Idle"));

    // Eight units away along z, and put there without a key held: being near is enough to restart
    // the chase.
    StandAt(Feet(spider) + Vec3{0, 0, -8});
    EXPECT_TRUE(StepUntil([&] { return spider->spiderState == SpiderState::Chase; }, 1)) << "it hunts again";
    EXPECT_FALSE(spider->Get<ExplosiveObject>()->detonated);
}

}  // namespace
}  // namespace tessera
