/*
 * Plays through the blades, the bows and two crossbows in one level: the wheel draws a weapon, a
 * body made for it takes one attack, and the reload key follows. The table sets both order and
 * distance, and a single loop walks it, so the wheel goes on from the weapon that the row before
 * left in hand. SetUp() records the unlocks before it enters the level, and each round removes its
 * target for the sake of the next.
 */
#include "engine/physics/collider.h"
#include "game/core/data.h"
#include "game/core/layers.h"
#include "game/enemies/framework/stats.h"
#include "game/player/view/ironsights.h"
#include "game/ui/hud/ui_game_play.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using enum WeaponID;

constexpr float kFullHealth = 10000;

struct Row {
    WeaponID id;
    /// From the eye to the target.
    float distance;
};

/// In the order in which the wheel reaches them.
constexpr Row kRows[] = {
    {Machete, 1.4f},
    {Sword, 1.4f},
    {RedSword, 1.4f},
    {BlueSword, 1.4f},
    {Katana, 1.6f},
    {DualBlade, 1.6f},
    {Saber, 1.6f},
    {GreenSaber, 1.8f},
    {Bow, 18},
    {FireBow, 18},
    {IceBow, 24},
    {PlasmaBow, 30},
    {SimpleCrossbow, 18},
    {RepeatingCrossbow, 24},
};

class ArsenalBladesTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        for (const Row& row : kRows) Data::WeaponUnlocked(row.id, true);
        Enter();
    }

    /// Turns the wheel one notch at a time, as a player looks for a weapon.
    void TakeByWheel(WeaponID id) {
        // One notch per carried weapon is a full turn, so a weapon that is not carried ends at the
        // assertion below instead of turning the wheel forever.
        for (int notch = 0; notch < inventory().Count() && weapon().id != id; ++notch) {
            driver().TurnWheel(-1);
            Step();
            StepSeconds(1.2f);
        }
        ASSERT_EQ(weapon().id, id);
    }

    /// A body on the enemies' layer straight ahead, too sturdy to fall.
    Ref<Stats> Target(float distance) {
        const Ref<Object> body = Object::Create("Target");
        body->SetLayer(Layer::kEnemy);
        body->transform().SetPosition(eye().position() + kForward * distance);
        body->Add<BoxCollider>()->SetSize({0.8f, 1.8f, 0.4f});
        const Ref<Stats> stats = body->Add<Stats>([](Stats& fresh) { fresh.maxHealth = kFullHealth; });
        Step();
        return stats;
    }
    // Rounded because health is a float and damage is compared as a whole number: 10000 - 9965
    // gives 35.
    static int Lost(const Ref<Stats>& stats) { return RoundToInt(kFullHealth - stats->Health()); }
    bool reloading() { return The<Ironsights>()->reloading; }
};

TEST_F(ArsenalBladesTest, EachIsTakenByTheWheelHitsATargetAndReloadsIfItShoots) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(EnumName(row.id));
        TakeByWheel(row.id);
        const Ref<Stats> target = Target(row.distance);
        const int clip = weapon().bulletsLeft;
        const int reserve = weapon().ammo;

        Fire();
        StepSeconds(weapon().meleeSwingDelay + 0.1f);
        EXPECT_EQ(Lost(target), weapon().damage());
        EXPECT_TRUE(The<UIGamePlay>()->crosshairsHit->active());

        StepSeconds(weapon().fireRate());
        Press("R");
        if (weapon().IsMelee()) {
            EXPECT_FALSE(reloading());
            EXPECT_EQ(weapon().bulletsLeft, clip) << "a swing costs nothing";
        } else {
            EXPECT_TRUE(reloading());
            StepSeconds(weapon().reloadTime + 0.1f);
            EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip);
            // One shot was spent, so one round leaves the reserve: a clip of 5 goes 5, 4, 5 while
            // a reserve of 20 becomes 19.
            EXPECT_EQ(weapon().ammo, reserve - 1);
        }
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // Left standing, the body at 1.4 m would shield the one that a bow aims at from 18 m.
        Destroy(target->object());
        StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace tessera
