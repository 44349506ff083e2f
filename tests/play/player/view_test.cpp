/*
 * Checks how the view answers the mouse, the gamepad and recoil, and how hit marks and ejected
 * casings are reused. ViewTest enters the range with the Tommy gun in hand, and Block puts up
 * walls and targets relative to the eye. Turns are measured as signed angles within a single
 * frame, so any smoothing of the mouse would show. The last test uses a plain GameTest fixture and
 * a scene of its own.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/data.h"
#include "game/core/layers.h"
#include "game/player/effects/weapon_effects.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

class ViewTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        // The gun is unlocked before the range is entered, and taken in hand only once the player
        // is there.
        Data::WeaponUnlocked(WeaponID::TommyGun, true);
        Enter();
        Take(WeaponID::TommyGun);
    }

    // A signed angle from 0, so a heading of 350 reads as -10 and small turns to the left need no
    // special case.
    float Yaw() { return AngleBetween(0, eye().euler().y); }
    WeaponEffects& effects() { return *The<WeaponEffects>(); }

    /// The degrees that the view turns in the frame in which the mouse moves.
    float Flick(float pixels) {
        const float before = Yaw();
        driver().MoveMouseBy({pixels, 0});
        Step();
        return AngleBetween(before, Yaw());
    }

    // The offset runs along the world's axes, not the view's, so +z is straight ahead only while
    // the player has not turned.
    Ref<Object> Block(Vec3 offset, Vec3 size, int layer = Layer::kWorld) {
        const Ref<Object> block = Object::Create("Block");
        block->SetLayer(layer);
        block->transform().SetPosition(eye().position() + offset);
        block->Add<BoxCollider>()->SetSize(size);
        return block;
    }
};

TEST_F(ViewTest, TheMouseTurnsAtOnceAndHalfAsFarDownTheSightsEvenFacingAWall) {
    Block({0, 0, 5}, {20, 6, 1});
    const float turn = Flick(50);
    EXPECT_GT(turn, 1);
    // No mouse movement and no turn: the whole of the first flick was spent in its own frame.
    EXPECT_NEAR(Flick(0), 0, 0.01f);

    Aim(true);
    EXPECT_NEAR(Camera::Main()->fieldOfView, weapon().fov(), 0.1f);
    EXPECT_LT(Distance(weapon().transform().localPosition(), weapon().weaponZoomPosition), 0.002f);
    EXPECT_NEAR(Flick(50), turn / 2, 0.01f);

    Aim(false);
    EXPECT_NEAR(Flick(50), turn, 0.01f);
}

TEST_F(ViewTest, TheViewStopsShortOfStraightUpWithTheRecoilCountedIn) {
    Fire(0.5f);
    driver().MoveMouseBy({0, -2000});
    StepSeconds(2);
    // Up is negative. The push is far larger than needed, so the view must rest at the limit, with
    // the recoil inside the 85 degrees.
    EXPECT_NEAR(AngleBetween(0, eye().euler().x), -85, 0.1f);
}

TEST_F(ViewTest, TheGunStaysOnTheCrosshairThroughWalkingTurningAndKicks) {
    KeyDown("W");
    driver().SetMouseButton(MouseButton::Left, true);
    for (int frame = 0; frame < 90; ++frame) {
        // The hit adds a jolt of its own while the player is already walking, turning and firing.
        if (frame == 30) player().ApplyDamage(10);
        Flick(4);
        ASSERT_LT(Angle(weapon().transform().forward(), eye().forward()), 0.1f) << frame;
    }
}

TEST_F(ViewTest, AimAssistDrawsAGamepadOntoAnEnemyInPlainSightButNeverAMouse) {
    Block({1, 0, 10}, {3, 3, 1}, Layer::kEnemy)->SetTag("Enemy");
    Flick(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(), 0, 0.1f);

    PressPad("x");
    StepSeconds(0.5f);
    // The target's centre is 1 to the right and 10 ahead, so the heading is atan(0.1), about 5.7
    // degrees.
    EXPECT_NEAR(Yaw(), Degrees(std::atan(0.1f)), 0.1f);

    // This wall stands halfway to the enemy and hides it, and the view must go back to 0.
    Block({0, 0, 5}, {3, 3, 1});
    StepSeconds(0.5f);
    EXPECT_NEAR(Yaw(), 0, 0.1f);
}

TEST_F(ViewTest, MarksLieOnTheHitAndGoWithWhatWasHit) {
    const Ref<Object> wall = Block({0, 0, 5.5f}, {6, 6, 1});
    const Vec3 aimedAt = eye().position() + kForward * 5.0f;
    // The wall is centred at 5.5 and 1 deep, so its near face is at 5, where aimedAt lies. The
    // line runs one unit further to be sure of crossing that face.
    const auto hit = Physics::CastLine(eye().position(), aimedAt + kForward, {Layer::kWorld});
    ASSERT_TRUE(hit);
    effects().ImpactEffects(*hit);
    effects().BulletMarks(*hit);
    const Ref<Object> mark = effects().bulletDecalList.front();
    ASSERT_TRUE(mark->active());
    EXPECT_LT(Distance(mark->transform().position(), aimedAt), 0.04f);

    wall->transform().Move(kRight);
    Step();
    EXPECT_LT(Distance(mark->transform().position(), aimedAt + kRight), 0.04f);
    Destroy(wall);
    Step(2);
    // The mark must outlive the wall it lay on: it is put away, not destroyed with it.
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->active());
}

TEST_F(ViewTest, ThePoolThrowsItsFirstCasingAgainOnceAllAreOut) {
    const Ref<Object> first = effects().shellObjectList.front();
    const auto eject = [&] {
        weapon().StartRoutine(weapon().SpawnShell());
        Step(3);
    };
    // After one ejection for every casing in the pool, the next has to pick up the first again,
    // which by then lies on the ground.
    for (int i = 0; i < effects().numberOfShells; ++i) eject();
    StepSeconds(2);
    EXPECT_LT(first->transform().position().y, position().y - 1);
    eject();
    EXPECT_LT(Distance(first->transform().position(), eye().position()), 1);
    EXPECT_GT(first->Get<Rigidbody>()->velocity().x, 0.5f);
}

using ContraptionsTest = GameTest;

TEST_F(ContraptionsTest, SendersHurtAndTheDispenserReplacesOnlyWhatWasTaken) {
    Start("Contraptions");
    const auto dispensed = [] { return Find::AllByName("Crate(Clone)"); };
    // One jab of the turret, and the dart.
    StepSeconds(1.3f);
    EXPECT_EQ(The<FPSPlayer>()->hitPoints, 94);
    EXPECT_FALSE(Find::ByName("Dart"));

    StepSeconds(3);
    ASSERT_EQ(Size(dispensed()), 1);
    Destroy(dispensed().front());
    // The replacement is due about three seconds after the crate is taken: none at 2.8, one at
    // 3.2.
    StepSeconds(2.8f);
    EXPECT_TRUE(dispensed().empty());
    StepSeconds(0.4f);
    EXPECT_EQ(Size(dispensed()), 1);
}

}  // namespace
}  // namespace tessera
