#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

// The way up to the inn's upper room: before its door, inside it, the foot of the stairs and the landing.
constexpr Vec3 kBeforeInn{16, 0, 45.5f};
constexpr Vec3 kInsideInn{21.5f, 0, 45.3f};
constexpr Vec3 kFootOfInnStairs{27, 0, 43.3f};
constexpr Vec3 kInnLanding{27, 4, 37.5f};

/// The player at the start of the first mission, in the fields south of the village.
class VillageTest : public RangeTest {
protected:
    /// The walks are about the ground alone, so what fights back or goes off is put away.
    void SetUp() override {
        Enter("Level1");
        for (const std::string_view group : kHazards) {
            if (const Ref<Object> parent = SceneRoot(group)) parent->SetActive(false);
        }
        Step();
    }

    static constexpr std::string_view kHazards[] = {"Enemies", "Mines", "Barrels"};

    /// Aims at the point and holds W until the body is over it, as a person steers with the mouse. Each time the walk
    /// goes past it, or is held up for a second, it stops and aims again. False when it keeps being held up.
    bool WalkTo(Vec3 there) {
        constexpr float kNear = 0.6f;
        constexpr float kEyeHeight = 1.9f;
        const auto distance = [&] { return Length(Flat(there - position())); };
        int holdUps = 0;
        for (int aim = 0; aim < 12 && holdUps < 3; ++aim) {
            LookAt(there + kUp * kEyeHeight);
            KeyDown("W");
            float best = distance();
            Vec3 lastSecond = position();
            for (int frame = 1; distance() > kNear && distance() < best + 0.05f; ++frame) {
                best = std::min(best, distance());
                Step();
                if (frame % options.fps != 0) continue;
                if (Length(Flat(position() - lastSecond)) < 1) {
                    ++holdUps;
                    break;
                }
                lastSecond = position();
            }
            KeyUp("W");
            Step(10);
            if (distance() <= kNear) return true;
        }
        return false;
    }
};

TEST_F(VillageTest, TheRoadLeadsOnFootFromTheFieldsToTheSawmillYard) {
    for (const std::string_view stop : {"Checkpoint", "Square", "North road", "Bridge", "Meadow", "Gate", "Goal"}) {
        ASSERT_TRUE(WalkTo(Marker(stop))) << "stuck at " << Where(position()) << " on the way to " << stop;
        EXPECT_NEAR(SoleHeight(), Marker(stop).y, 0.2f) << stop;
    }
}

TEST_F(VillageTest, TheStairsOfTheLookoutClimbToItsDeck) {
    StandAt(Marker("Lookout stairs"));
    const Vec3 top = Marker("Lookout stairs") + Vec3(0, 7, 7.5f);
    ASSERT_TRUE(WalkTo(top)) << Where(position());
    EXPECT_GT(SoleHeight(), 6.4f) << "on the top step";
    ASSERT_TRUE(WalkTo(top + Vec3(4, 0, 0))) << Where(position());
    EXPECT_NEAR(SoleHeight(), 7, 0.15f) << "on the deck";
}

TEST_F(VillageTest, TheInnsStairsClimbToItsUpperRoom) {
    StandAt(kBeforeInn);
    for (const Vec3& stop : {kInsideInn, kFootOfInnStairs, kInnLanding}) {
        ASSERT_TRUE(WalkTo(stop)) << Where(position()) << " on the way to " << Where(stop);
    }
    EXPECT_NEAR(SoleHeight(), kInnLanding.y, 0.15f);
    ASSERT_TRUE(WalkTo(ObjectNamed("Rifleman 4")->transform().position())) << Where(position());
    EXPECT_NEAR(SoleHeight(), kInnLanding.y, 0.15f) << "over the square";
}

TEST_F(VillageTest, APlayerWhoGetsOutOverTheDownsFallsAndGoesOnFromTheStart) {
    StandAt({0, 0, 60});
    EXPECT_FALSE(SaveMeShown());
    StandAt({70, 12, 60});
    ASSERT_TRUE(StepUntil([&] { return SaveMeShown(); }, 2));
    AnswerSaveMe("Continue");
    StepSeconds(1);
    EXPECT_LT(Length(Flat(position() - Marker("Start"))), 1);
}

TEST_F(VillageTest, EverythingPlacedCanBeWalkedToFromTheStart) {
    const Vec3 start = Marker("Start");
    ExpectEverythingReachable({&start, 1}, {{"Enemies", 1.5f},
                                            {"Barrels", 1.5f},
                                            {"Mines", 1.5f},
                                            {"Breakables", 1.5f},
                                            {"Ammo Pickups", 0.6f},
                                            {"Health Pickups", 1.5f}});
}

}  // namespace
}  // namespace tessera
