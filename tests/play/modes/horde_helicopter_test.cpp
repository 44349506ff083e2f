/*
 * Plays against a horde helicopter, once without firing and once with a rifle. Both tests begin in
 * the scene that SetUp enters, and shots are told by the number of bullet objects present. The
 * first test checks position, warning glow and aim frame by frame; the second shoots until the
 * health runs out and then follows the wreck until it is removed.
 */
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// The yard with a horde helicopter drifting in its box, at (-12..12, 4..10, 12..30), in front of the player.
class HordeHelicopterTest : public RangeTest {
protected:
    void SetUp() override { Enter("HordeHelicopter"); }

    HelicopterMovementController& helicopter() { return *The<HelicopterMovementController>(); }
    Vec3 Centre() { return helicopter().Get<Collider>()->bounds().center(); }
    int Bullets() { return static_cast<int>(Find::AllByName("Helicopter bullet(Clone)").size()); }
};

TEST_F(HordeHelicopterTest, ItKeepsToItsBoxFacesThePlayerAndLightsItsGunBeforeEachShotThatHurts) {
    const float health = player().hitPoints;
    const Ref<Object> glow = helicopter().object().FindBelow("Muzzle glow");
    int shots = 0;
    // Far enough back that a first shot with no glow before it fails the 0.2 second check.
    double lastGlow = -10;
    for (int frame = 0; frame < 25 * 60; ++frame) {
        // Counted before the step, so a rise across it marks a shot; a count that stays level or
        // falls is skipped.
        const int before = Bullets();
        Step();
        const Vec3 at = helicopter().transform().position();
        ASSERT_TRUE(at.x >= -12 && at.x <= 12 && at.y >= 4 && at.y <= 10 && at.z >= 12 && at.z <= 30)
            << "out of its box at " << at.x << ", " << at.y << ", " << at.z;
        if (glow->active()) lastGlow = Time::ExactReal();
        if (Bullets() <= before) continue;
        ++shots;
        // The gun glowed and clicked in the second before the shot.
        EXPECT_LT(Time::ExactReal() - lastGlow, 0.2) << "shot " << shots << " came unwarned";
        const Vec3 facing = helicopter().transform().forward();
        // A dot product of 0.95 allows about 18 degrees between the nose and the line to the
        // player.
        EXPECT_GT(Dot(facing, Normalized(position() - at)), 0.95f) << "shot " << shots << " was not aimed";
    }
    // Ticking every other frame, the five counted seconds between shots take ten.
    EXPECT_EQ(shots, 2);
    EXPECT_LT(player().hitPoints, health) << "no bullet struck the player";
}

TEST_F(HordeHelicopterTest, TwentyRealHitsBringItDownInFlamesAndTakeItAway) {
    Take(WeaponID::SwatRifle);
    // Held as a Ref because the last check asks whether the component is gone, when helicopter()
    // would have nothing to refer to.
    const Ref<HelicopterMovementController> target = helicopter();
    const bool downed = StepUntil(
        [&] {
            if (target->health <= 0) return true;
            TurnToward(Centre(), 0.8f);
            Fire(0.05f);
            if (weapon().bulletsLeft == 0) Press("R");
            return false;
        },
        60);
    driver().SetMouseButton(MouseButton::Left, false);
    ASSERT_TRUE(downed) << target->health << " health left";
    EXPECT_FALSE(target->isMoving);
    EXPECT_TRUE(target->object().FindBelow("Burning")->activeInScene());
    const float height = target->transform().position().y;
    StepSeconds(1);
    EXPECT_LT(target->transform().position().y, height - 1) << "the wreck did not fall";
    // With the second above this makes 5.1 seconds after the kill, by which time the wreck must be
    // gone.
    StepSeconds(4.1f);
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace tessera
