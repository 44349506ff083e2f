/*
 * Tests how the helicopter chooses between flying, chasing, attacking and searching. The scene
 * holds little more than a player and the controller with its chase component. Tests place the
 * player at a distance along z, let frames or seconds pass, and read the controller's public
 * state. The waits sit just before or after its 10 and 12 second timers.
 */
#include "engine/scene/find.h"
#include "game/enemies/helicopter/helicopter_states_controller.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using States = HelicopterStatesController::States;

/// The helicopter's brain and its chase alone, at the origin, with a player to place: the brain chooses its states,
/// and the behaviours that it would start are not there.
class HelicopterBrainTest : public SceneTest {
protected:
    void SetUp() override {
        Build(R"([
          {"name": "Player", "tag": "Player"},
          {"name": "Brain", "components": {
            "HelicopterStatesController": {"chaseDistance": 60, "attackDistance": 40, "secondsToStopLooking": 12,
                                           "secondsToChangeAttackType": 10, "helicopterChase": "."},
            "HelicopterChase": {"playerTransform": "/Player"}}}])");
        brain = Find::ByType<HelicopterStatesController>();
        Step();
    }

    Ref<HelicopterStatesController> brain;
};

TEST_F(HelicopterBrainTest, BothRadiiHoldThePlayerStandingExactlyOnThem) {
    const std::pair<float, States> cases[] = {
        {61, States::Flying},    {60, States::Chasing},  {41, States::Chasing},
        {40, States::Attacking}, {0, States::Attacking},
    };
    // The cases share one scene, so each starts in the state that the last one left, with the
    // player coming steadily closer.
    for (const auto& [distance, expected] : cases) {
        PlayerAt({0, 0, distance});
        Step();
        EXPECT_EQ(brain->currentState, expected) << "at " << distance;
    }
}

TEST_F(HelicopterBrainTest, AnAttackTakesTurnsAndEveryOtherEntryStartsTheNextWithTheTurret) {
    PlayerAt({0, 0, 30});
    Step();
    ASSERT_EQ(brain->currentState, States::Attacking);
    EXPECT_EQ(brain->attackType, 0);
    StepSeconds(10.1f);
    EXPECT_EQ(brain->attackType, 1) << "the bombing circle's turn";
    EXPECT_TRUE(brain->secondaryAttackActivated);

    // The circle holds the attack wherever the player goes, until the turret's turn comes round again.
    PlayerAt({0, 0, 500});
    StepSeconds(5);
    EXPECT_EQ(brain->currentState, States::Attacking);
    // 5 + 5.1 seconds pass the 10 second turn. With the turret back and the player at 500, beyond
    // both radii, the state falls to flying.
    StepSeconds(5.1f);
    EXPECT_EQ(brain->attackType, 0);
    EXPECT_EQ(brain->currentState, States::Flying);

    PlayerAt({0, 0, 30});
    StepSeconds(10.1f);
    ASSERT_EQ(brain->attackType, 1);
    PlayerAt({0, 0, 50});
    // While this flag is set the circle holds the attack at any distance. Clearing it lets the
    // distance count again, and 50 lies between the attack radius of 40 and the chase radius of
    // 60.
    brain->secondaryAttackActivated = false;
    Step();
    EXPECT_EQ(brain->currentState, States::Chasing);
    EXPECT_EQ(brain->attackType, 0) << "the chase's entry";
}

TEST_F(HelicopterBrainTest, ASearchIgnoresDistanceAndItsEndBlindsTheHelicopterForAWhile) {
    brain->currentState = States::Searching;
    PlayerAt({0, 0, 10});
    StepSeconds(1);
    EXPECT_EQ(brain->currentState, States::Searching);

    brain->FromSearchToFly();
    // Half a second short of the 12 in secondsToStopLooking. The chase radius is 0 meanwhile, so
    // even a player at 10 is out of range; the next second restores both radii and the attack
    // begins.
    StepSeconds(11.5f);
    EXPECT_EQ(brain->currentState, States::Flying) << "blind to a player right beside it";
    EXPECT_EQ(brain->chaseDistance, 0);
    StepSeconds(1);
    EXPECT_EQ(brain->chaseDistance, 60);
    EXPECT_EQ(brain->attackDistance, 40);
    EXPECT_EQ(brain->currentState, States::Attacking);
}

}  // namespace
}  // namespace tessera
