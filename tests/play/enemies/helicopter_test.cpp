#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/drawable.h"
#include "game/enemies/helicopter/bullet_pooling.h"
#include "game/enemies/helicopter/helicopter_attack.h"
#include "game/enemies/helicopter/helicopter_damage.h"
#include "game/enemies/helicopter/helicopter_movement.h"
#include "game/enemies/helicopter/helicopter_search.h"
#include "game/enemies/helicopter/helicopter_states_controller.h"
#include "game/levels/economy/cube_pickup.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using States = HelicopterStatesController::States;

/// The meadow of the gunship, which takes off from its pad as the scene starts. The player is put where each test
/// needs, and plays from there with the keys and the mouse.
class HelicopterTest : public RangeTest {
protected:
    void SetUp() override {
        Enter("Helicopters");
        helicopter_ = ObjectNamed("NPC-Helicopter");
        pool_ = helicopter_->Get<BulletPooling>();
    }

    HelicopterStatesController& brain() { return *helicopter_->Get<HelicopterStatesController>(); }
    NavMeshAgent& agent() { return *helicopter_->Get<NavMeshAgent>(); }
    Vec3 where() { return helicopter_->transform().position(); }
    States state() { return brain().currentState; }
    /// Puts the player on the ground that far from the helicopter, measured along the ground.
    void StandOffBy(float distance) {
        const Vec3 away = Normalized(Flat(position() - where()));
        StandAt(Flat(where()) + away * distance);
    }
    /// Waits for the take-off to end, then meets the helicopter within its attack distance.
    void FaceItsTurret() {
        ASSERT_TRUE(StepUntil([&] { return helicopter_->Get<HelicopterMovement>()->startMoving; }, 4));
        StandOffBy(25);
        ASSERT_TRUE(StepUntil([&] { return state() == States::Attacking; }, 2));
    }
    /// The corner of the meadow farthest from the helicopter, beyond its chase distance.
    Vec3 FarCorner() {
        const Vec3 at = where();
        return {at.x > 0 ? -kCorner : kCorner, 0, at.z > 0 ? -kCorner : kCorner};
    }
    int Out(const std::vector<Ref<Object>>& pool) {
        return static_cast<int>(std::ranges::count_if(pool, [](const Ref<Object>& made) { return made->active(); }));
    }

    static constexpr float kCorner = 52;

    Ref<Object> helicopter_;
    /// Kept, as it stays readable once the helicopter is gone.
    Ref<BulletPooling> pool_;
};

TEST_F(HelicopterTest, ItTakesOffPatrolsChasesAndFiresItsTurretAndItsBombsInTurn) {
    HelicopterMovement& movement = *helicopter_->Get<HelicopterMovement>();
    ASSERT_TRUE(StepUntil([&] { return movement.startMoving; }, 4));
    EXPECT_NEAR(agent().baseOffset, 24.2f, 0.05f) << "a step past the flying height";
    const Vec3 pad = where();
    StepSeconds(1.5f);
    EXPECT_GT(Distance(Flat(where()), Flat(pad)), 8) << "it patrols";
    EXPECT_EQ(state(), States::Flying);

    // Between the two radii it comes for the player, and within the inner one it hovers low and fires.
    StandOffBy(45);
    Step();
    EXPECT_EQ(state(), States::Chasing);
    const float health = player().hitPoints;
    ASSERT_TRUE(StepUntil([&] { return state() == States::Attacking; }, 5));
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 3)) << "the turret's rounds arrive";
    EXPECT_LE(agent().baseOffset, 18);
    const float gunPitch = ObjectNamed("Turret_gun")->transform().localEuler().x;
    EXPECT_GE(gunPitch, 5 - 0.01f);
    EXPECT_LE(gunPitch, 30 + 0.01f);

    // Ten seconds on, it climbs and circles, letting go two bombs at once; a player beneath one is hurt by it.
    player().HealPlayer(100);
    ASSERT_TRUE(StepUntil([&] { return Out(pool_->bombList) > 0; }, 11));
    EXPECT_EQ(brain().attackType, 1);
    EXPECT_EQ(Out(pool_->bombList), 2);
    const auto falling = std::ranges::find_if(pool_->bombList, [](const Ref<Object>& bomb) { return bomb->active(); });
    StandAt(Flat((*falling)->transform().position()));
    const float beforeBomb = player().hitPoints;
    ASSERT_TRUE(StepUntil([&] { return Out(pool_->bombList) == 0; }, 3));
    EXPECT_LT(player().hitPoints, beforeBomb);
    EXPECT_GT(Out(pool_->explosionList), 0);

    // The ring follows the player, and holds it to the attack beyond both radii until the turret's turn comes again.
    StandAt(FarCorner());
    EXPECT_GT(Distance(where(), position()), 60);
    EXPECT_EQ(state(), States::Attacking);
    ASSERT_TRUE(StepUntil([&] { return !brain().secondaryAttackActivated; }, 10));
    EXPECT_EQ(brain().attackType, 0);
}

TEST_F(HelicopterTest, APlayerWhoHidesIsSearchedForAndThenLeftAloneAWhile) {
    FaceItsTurret();
    const float health = player().hitPoints;
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 3));

    // The corner of the shelter, out of sight from the north through walls and roof.
    StandAt({-3.5f, 0, -14.5f});
    // Rounds already on their way land first; after them the turret's bursts are only heard, and no round leaves it.
    StepSeconds(1);
    const float hidden = player().hitPoints;
    int out = Out(pool_->bulletList);
    int fired = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            const int now = Out(pool_->bulletList);
            fired += std::max(0, now - out);
            out = now;
            return state() == States::Searching;
        },
        6));
    EXPECT_EQ(fired, 0) << "the turret fires only when its ray meets the player";
    EXPECT_EQ(player().hitPoints, hidden);
    Step();
    HelicopterSearch& search = *helicopter_->Get<HelicopterSearch>();
    EXPECT_EQ(search.searchingWaypointsList[0]->parent(), search.searchingWaypointsParentTransform)
        << "the search points stay where the search began";
    StepSeconds(2);
    EXPECT_EQ(state(), States::Searching);
    EXPECT_TRUE(agent().enRoute()) << "it flies the search points";

    // The search ends without a sight of the player; then it patrols, blind even to a player in the open.
    ASSERT_TRUE(StepUntil([&] { return state() == States::Flying; }, 15));
    Step();
    EXPECT_EQ(search.searchingWaypointsList[0]->parent(), helicopter_);
    StandOffBy(20);
    StepSeconds(3);
    EXPECT_EQ(state(), States::Flying);
    EXPECT_EQ(brain().chaseDistance, 0);
    ASSERT_TRUE(StepUntil([&] { return state() != States::Flying; }, 12)) << "it sees again";
    EXPECT_EQ(brain().chaseDistance, 60);
}

TEST_F(HelicopterTest, ATommyGunShootsItDownIntoThirtyCubesAndItsShotsStillBurstAfterIt) {
    Take(WeaponID::TommyGun);
    FaceItsTurret();
    HelicopterDamage& damage = *helicopter_->Get<HelicopterDamage>();
    const Ref<Drawable> body = damage.helicopterSkinnedRenderer;
    const float full = damage.health;
    bool flashed = false;
    const bool down = StepUntil(
        [&] {
            if (!helicopter_) return true;
            const Ref<Object> hull = ObjectNamed("TankHull");
            TurnToward(hull->transform().PointToWorld({0, 1.7f, -0.6f}));
            driver().SetMouseButton(MouseButton::Left, true);
            Step(2);
            if (weapon().bulletsLeft == 0) Press("R");
            if (helicopter_ && damage.health < full) flashed = flashed || body->material()->color == kRed;
            // The test is of its health, not the player's.
            player().HealPlayer(100);
            return false;
        },
        40);
    driver().SetMouseButton(MouseButton::Left, false);
    ASSERT_TRUE(down) << damage.health << " health left";
    EXPECT_TRUE(flashed) << "each hit flashes it red";
    EXPECT_LE(damage.health, 0);

    const CubePickupManager& cubes = *The<CubePickupManager>();
    const auto cubesOut =
        std::ranges::count_if(cubes.pool, [](const Ref<CubePickup>& c) { return c->object().active(); });
    EXPECT_EQ(cubesOut, 30) << "ten for each of its three materials";
    // Whatever it had in the air lands, bursts and comes back, with no helicopter to serve it.
    EXPECT_TRUE(StepUntil([&] { return Out(pool_->bulletList) + Out(pool_->bombList) == 0; }, 10));
}

}  // namespace
}  // namespace tessera
