/*
 * Fires the carbine's rocket launcher and the grenade launcher and watches ammunition, the HUD and
 * the harm done. Both fixtures unlock their weapon before entering the level and then take it in
 * hand. The rocket tests press the launch key directly when they need to act within the delay
 * between shots, and call Launch() when the delay should be over. Rockets and detonations are
 * found by the names of their clones, and harm is read from the health of bodies placed ahead of
 * the eye.
 */
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/layers.h"
#include "game/enemies/framework/stats.h"
#include "game/player/rockets/rocket_launcher.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// With the carbine that carries the launcher in hand.
class RocketTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        Data::WeaponUnlocked(WeaponID::M4, true);
        Enter();
        Take(WeaponID::M4);
    }

    // Looked up on each call, because entering another level brings another launcher; a reference
    // kept across Enter() would still mean the old one.
    RocketLauncher& launcher() { return *The<RocketLauncher>(); }
    UIManager& hud() { return *The<UIManager>(); }
    std::string Count() { return hud().rocketText->text; }
    /// By the HUD's key, and waits out the delay.
    void Launch() {
        Press("V");
        StepSeconds(launcher().shotDelayTime + 0.1f);
    }
    int Rockets() { return Size(Find::AllByName("Rocket(Clone)")); }
};

TEST_F(RocketTest, TenLaunchesCountDownAndTheLauncherIsRefilledAtOnce) {
    EXPECT_EQ(Count(), "10");
    // Aimed 45 degrees upward, away from the targets and the floor.
    LookAt(eye().position() + Vec3(0, 1, 1));
    for (int left = 9; left >= 0; --left) {
        Launch();
        EXPECT_FALSE(hud().EarnRocketButton->active());
        // The count runs 9, 8, ... 1; after the tenth launch it reads 10 instead of 0, since the
        // refill has come before Launch() returns.
        EXPECT_EQ(launcher().rocketAmmo, left == 0 ? 10 : left);
    }
    EXPECT_EQ(launcher().rocketAmmo, 10);
    EXPECT_EQ(Count(), "10");
    EXPECT_TRUE(hud().ShootRocketButton->active());
}

TEST_F(RocketTest, APressDuringTheDelayLaunchesNothing) {
    LookAt(eye().position() + Vec3(0, 1, 1));
    Press("V");
    Press("V");
    EXPECT_EQ(Rockets(), 1);
    EXPECT_EQ(Count(), "9");
    StepSeconds(launcher().shotDelayTime);
    Press("V");
    // Both must be in flight to make two, so the first rocket has to outlast the delay.
    EXPECT_EQ(Rockets(), 2);
}

TEST_F(RocketTest, ARocketBlowsUpOnAnEnemyAndTheBlastHurtsIt) {
    const Ref<Object> enemy = Object::Create("Enemy");
    enemy->SetLayer(Layer::kEnemy);
    enemy->SetTag(std::string(Tag::kEnemy));
    enemy->transform().SetPosition(eye().position() + kForward * 12.0f);
    enemy->Add<BoxCollider>()->SetSize({1, 2, 1});
    const Ref<Stats> stats = enemy->Add<Stats>([](Stats& fresh) { fresh.maxHealth = 1000; });
    StepSeconds(0.2f);
    Press("V");
    ASSERT_TRUE(StepUntil([&] { return Rockets() == 0; }, 1));
    // No rocket in flight would also be the case had none been launched; the detonation shows that
    // one was.
    EXPECT_TRUE(ObjectNamed("Detonation(Clone)"));
    StepSeconds(0.2f);
    EXPECT_LT(stats->Health(), stats->MaxHealth());
}

TEST_F(RocketTest, ARocketThatMeetsNoEnemyBlowsUpWhenItsTimeIsUp) {
    LookAt(eye().position() + Vec3(0, 2, 1));
    Press("V");
    const Ref<Object> rocket = ObjectNamed("Rocket(Clone)");
    ASSERT_TRUE(rocket);
    // Copied while the rocket exists, as the object is gone by the end of the test. The checks
    // fall 0.2 s either side of this time: for 3 s, at 2.8 s and 3.2 s.
    const float time = rocket->Get<Rocket>()->time;
    StepSeconds(time - 0.2f);
    EXPECT_TRUE(rocket);
    StepSeconds(0.4f);
    EXPECT_FALSE(rocket);
    EXPECT_TRUE(ObjectNamed("Detonation(Clone)"));
}

TEST_F(RocketTest, ARocketFiredAtTheFloorBlowsUpWhereItLands) {
    LookAt(eye().position() + Vec3(0, -1.5f, 3));
    Press("V");
    const Ref<Object> rocket = ObjectNamed("Rocket(Clone)");
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(StepUntil([&] { return !rocket; }, 1)) << "well before its time is up";
    EXPECT_TRUE(ObjectNamed("Detonation(Clone)"));
}

TEST_F(RocketTest, PuttingTheWeaponAwayDuringTheDelayLeavesTheLauncherReady) {
    LookAt(eye().position() + Vec3(0, 1, 1));
    Press("V");
    Take(WeaponID::Glock);
    Take(WeaponID::M4);
    // The delay was cut short by the switch, and the launcher must not stay locked when the
    // carbine returns. The two launches then take the count from 10 to 8.
    EXPECT_TRUE(launcher().canFire);
    Launch();
    EXPECT_EQ(launcher().rocketAmmo, 8);
}

TEST_F(RocketTest, TheButtonFindsTheLauncherOfTheNextLevelWhichShowsItsOwnCount) {
    LookAt(eye().position() + Vec3(0, 1, 1));
    Launch();
    EXPECT_EQ(Count(), "9");
    Enter("Yard");
    Take(WeaponID::M4);
    EXPECT_EQ(Count(), "10") << "a level starts with ten";
    Launch();
    // Had the button still served the first level's launcher, this one would have stayed at 10.
    EXPECT_EQ(launcher().rocketAmmo, 9);
    EXPECT_EQ(Count(), "9");
}

class GrenadeTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        Data::WeaponUnlocked(WeaponID::GrenadeLauncher, true);
        Enter();
        Take(WeaponID::GrenadeLauncher);
    }

    Ref<Stats> Enemy(Vec3 offset) {
        const Ref<Object> enemy = Object::Create("Enemy");
        enemy->SetLayer(Layer::kEnemy);
        enemy->transform().SetPosition(eye().position() + kForward * 12.0f + offset);
        enemy->Add<BoxCollider>()->SetSize({1, 2, 1});
        return enemy->Add<Stats>([](Stats& fresh) { fresh.maxHealth = 1000; });
    }
};

TEST_F(GrenadeTest, AGrenadeBlowsUpWhereItLandsAndHurtsWhatStandsNear) {
    const Ref<Stats> struck = Enemy({});
    // Two metres to the side of the first; with boxes one metre wide that leaves a gap of one
    // metre, so the round strikes only the other and this one is hurt by the blast alone.
    const Ref<Stats> beside = Enemy({2, 0, 0});
    StepSeconds(0.2f);
    Fire();
    EXPECT_TRUE(ObjectNamed("Detonation(Clone)"));
    StepSeconds(0.2f);
    EXPECT_LT(beside->Health(), beside->MaxHealth());
    EXPECT_LT(struck->Health(), beside->Health()) << "the one struck takes the round and the blast";
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 1);
}

}  // namespace
}  // namespace tessera
