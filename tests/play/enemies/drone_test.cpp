/*
 * Plays against one drone in a yard and follows its states: take-off and patrol, attack, search,
 * and back to patrol. Most steps wait with StepUntil for a state, within a time limit, because the
 * moment of a change is not fixed. DrawItsFire brings the drone into its attack, and three of the
 * tests begin with it.
 */
#include "game/enemies/drone/flying_movement_controller.h"
#include "game/enemies/drone/flying_object_damaged.h"
#include "game/enemies/drone/flying_object_states_controller.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using DroneState = FlyingObjectStatesController::ControllerStates;

/// The yard with one drone, met with the keys and the mouse.
class DroneTest : public RangeTest {
protected:
    void SetUp() override { Enter("Drones"); }

    FlyingObjectStatesController& drone() { return *The<FlyingObjectStatesController>(); }
    DroneState state() { return drone().controllerStates; }
    Vec3 at() { return drone().transform().position(); }
    /// Walks up the yard until the drone attacks, and a little further, so as not to stand at the edge of its range.
    void DrawItsFire() {
        KeyDown("W");
        const bool attacked = StepUntil([&] { return state() == DroneState::ATTACK; }, 15);
        StepSeconds(1);
        // The key is released before the assertion, which leaves the function when it fails and
        // would otherwise keep the player walking.
        KeyUp("W");
        ASSERT_TRUE(attacked) << "it never attacked";
    }
};

TEST_F(DroneTest, ADroneTakesOffPatrolsAndComesForThePlayerItSeesWithBurstsThatHurt) {
    // Its height is measured only after startStates turns true, since before that the drone may
    // still be rising.
    ASSERT_TRUE(StepUntil([&] { return drone().startStates; }, 5));
    EXPECT_GE(at().y, 7) << "it rose from its pad on the ground";
    const Vec3 risen = at();
    StepSeconds(1.5f);
    EXPECT_GT(Distance(Flat(at()), Flat(risen)), 1) << "it patrols";
    EXPECT_EQ(state(), DroneState::FLIGHT) << "the player at the gate is out of hearing";

    const float health = player().hitPoints;
    DrawItsFire();
    EXPECT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 6)) << "no bolt struck";
}

TEST_F(DroneTest, TheDroneFliesItsFigureOfEightRoundThePlayerAndThenAimsAgain) {
    DrawItsFire();
    ASSERT_TRUE(StepUntil([&] { return drone().attackType == 1; }, 10));
    // It swoops round the player, who stands at the figure's middle.
    float nearest = 1000, farthest = 0;
    // The condition is expected to stay false for the full six seconds. It serves to measure the
    // distance at each test, and would turn true if the drone left its attack.
    ASSERT_FALSE(StepUntil(
        [&] {
            // Height is left out, so the drone's altitude does not count as distance from the
            // player.
            const float flat = Distance(Flat(at()), Flat(position()));
            nearest = std::min(nearest, flat);
            farthest = std::max(farthest, flat);
            return state() != DroneState::ATTACK;
        },
        6))
        << "the figure holds it in its attack";
    EXPECT_LT(nearest, 4);
    EXPECT_GT(farthest, 7);
    EXPECT_TRUE(StepUntil([&] { return drone().attackType == 0; }, 6));
}

TEST_F(DroneTest, ThePlayerWhoHidesUnderTheDeckIsSearchedForAndOneWhoRunsOffIsLeftToThePatrol) {
    DrawItsFire();
    StandAt({-14, 0, 33.5f});
    ASSERT_TRUE(StepUntil([&] { return state() == DroneState::SEARCH; }, 30)) << "it never searched";
    const Ref<Object> point = ObjectNamed("Search point 1");
    EXPECT_EQ(point->parent(), ObjectNamed("Drone search points")) << "the search path stays where the player was lost";
    // It turns toward the first point before it flies off.
    const Vec3 lost = at();
    // The wait allows for the turn: moving more than 2 from where the search began is the proof of
    // flight.
    EXPECT_TRUE(StepUntil([&] { return Distance(at(), lost) > 2; }, 6)) << "it flies the search path";

    StandAt({0, 0, -8});
    // Both parts are needed, as the state alone would not show that the search has been called
    // off.
    const bool givenUp = StepUntil([&] { return state() == DroneState::FLIGHT && !drone().isSearching; }, 20);
    EXPECT_TRUE(givenUp) << "still in state " << static_cast<int>(state());
}

TEST_F(DroneTest, NoWeaponOfThePlayersHurtsADrone) {
    Take(WeaponID::SwatRifle);
    DrawItsFire();
    const float hull = drone().Get<FlyingObjectDamaged>()->health;
    const bool fired = StepUntil(
        [&] {
            // The drone keeps moving, so the aim is renewed before every three steps of firing.
            TurnToward(at());
            driver().SetMouseButton(MouseButton::Left, true);
            Step(3);
            return weapon().bulletsLeft == 0;
        },
        8);
    driver().SetMouseButton(MouseButton::Left, false);
    // An empty magazine proves that shots were fired; without it, an unchanged health would say
    // nothing.
    ASSERT_TRUE(fired);
    EXPECT_EQ(drone().Get<FlyingObjectDamaged>()->health, hull);
}

}  // namespace
}  // namespace tessera
