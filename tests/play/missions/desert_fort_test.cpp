/*
 * Plays the desert fort level through a simulated player and checks it by what that player can
 * see, reach and open. One test goes in through the menus and fights to a win; the others load the
 * level directly through EnterQuietly, which hides the enemies and mines before they place the
 * player at named markers. Hidden enemies stay in the scene, so the door test can show them again
 * and then destroy them area by area. Marker, object and group names are the link between these
 * tests and the level, so renaming one there means changing it here.
 */
#include "engine/blocks/block_world.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/enemy_counter.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// The third mission, the desert fort, entered from the menus once the second has opened it.
class DesertFortTest : public CampaignPilot {
protected:
    static constexpr int kEnemies = 20;

    void SetUp() override {
        driver();
        // Sets the unlock flag directly, so that the menus offer mission 3 without the second
        // being played first.
        Store::SetInt("levelUnlocked3", 1);
    }

    /// Straight into the fort, with what fights back put away: these tests are about the ground and the doors.
    void EnterQuietly() {
        Enter("Level3");
        for (const Ref<Object>& enemy : SceneRoot("Enemies")->children()) enemy->SetActive(false);
        SceneRoot("Mines")->SetActive(false);
        Step();
    }

    /// The names of the roster's enemies still standing.
    std::string Left() {
        std::string names;
        for (const Ref<Object>& enemy : SceneRoot("Enemies")->children()) names += enemy->name() + "; ";
        return names;
    }

    /// Kills the soldiers of that area, as the player would.
    void Clear(int area) {
        for (const Ref<Object>& enemy : SceneRoot("Enemies")->children()) {
            // Enemies without an area component are passed over, as are those of other areas.
            const Ref<EnemyAreaID> id = enemy->Get<EnemyAreaID>();
            if (id && id->areaID == area) Destroy(enemy);
        }
        StepSeconds(1);
    }

    // Degrees the door's leaf has turned about its vertical axis from its shut position at 0. The
    // sign is dropped, so a leaf turned to -90 counts as 90 and either direction passes as open.
    float Swing(std::string_view door) {
        return std::abs(AngleBetween(0, ObjectNamed(door)->FindChild("Leaf")->transform().localEuler().y));
    }
};

TEST_F(DesertFortTest, ANewPlayerFightsThroughTheFortOnMediumToTheResultScreen) {
    PlayIntoMission(3, "Medium");
    ASSERT_EQ(Scene(), "Level3");
    ASSERT_EQ(The<EnemyManager>()->Children(), kEnemies);
    const double started = Time::Exact();
    // The stored count is a running total, so only its growth is judged: 2 before and 3 after is
    // one death, which is allowed.
    const int deaths = Store::GetInt("Deaths");
    ASSERT_TRUE(WinDesertFort()) << Left() << " left, the player at " << Where(position());
    RecordProperty("gameSeconds", std::to_string(Time::Exact() - started));
    EXPECT_LE(Store::GetInt("Deaths") - deaths, 1) << "it went on past the free continue";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DesertFortTest, EachDoorStaysShutUntilTheSoldiersOfItsAreaAreDeadAndThenLetsThePlayerThrough) {
    EnterQuietly();
    for (const auto& [door, before, beyond, area] : {std::tuple{"Great gate", "Before the gate", "Outer yard", 1},
                                                     {"Inner door", "Before the inner door", "Court", 2}}) {
        SCOPED_TRACE(door);
        // The area's soldiers are hidden, not dead, and a door ignores hidden ones: bring them back first.
        for (const Ref<Object>& enemy : SceneRoot("Enemies")->children()) enemy->SetActive(true);
        // Each pass places the player afresh, so the second door does not depend on where the walk
        // through the first one ended.
        StandAt(Marker(before));
        StepSeconds(2);
        EXPECT_LT(Swing(door), 1) << "it opened with its guards alive";
        Clear(area);
        StepSeconds(2);
        EXPECT_GT(Swing(door), 45) << "it stayed shut";
        EXPECT_TRUE(WalkTo(Marker(beyond), 1, 20)) << "held up at " << Where(position());
    }
}

TEST_F(DesertFortTest, ShootingThePadlockRaisesTheArmourysPortcullis) {
    EnterQuietly();
    // The bars' height is read relative to the portcullis, so the limits below hold wherever it
    // stands: under 0.1 is shut, over 2.5 is raised.
    const Ref<Object> bars = ObjectNamed("Portcullis")->FindChild("Bars");
    StandAt(Marker("Before the portcullis"));
    StepSeconds(1);
    EXPECT_LT(bars->transform().localPosition().y, 0.1f);
    Take(WeaponID::SwatRifle);
    LookAt(ObjectNamed("Padlock")->transform().position());
    Fire(0.5f);
    StepSeconds(3);
    EXPECT_GT(bars->transform().localPosition().y, 2.5f);
    ASSERT_TRUE(WalkTo(Marker("Armoury"), 0.8f, 10)) << Where(position());
}

TEST_F(DesertFortTest, EverythingPlacedCanBeReachedOnTheMeshOnceTheDoorsStandOpen) {
    EnterQuietly();
    // The doors are taken away whole, because a single starting point has to lead to everything
    // behind them.
    for (const char* leaf : {"Great gate", "Inner door", "Portcullis"}) ObjectNamed(leaf)->SetActive(false);
    Step();
    const Vec3 start = Marker("Start");
    ExpectEverythingReachable({&start, 1}, {{"Enemies", 1.5f},
                                            {"Barrels", 1.5f},
                                            {"Mines", 1.5f},
                                            {"Breakables", 1.5f},
                                            {"Weapon Pickups", 0.6f},
                                            {"Ammo Pickups", 0.6f},
                                            {"Health Pickups", 1.5f}});
}

TEST_F(DesertFortTest, APlayerWalkingIntoTheCurtainWallFromItsFootingNeverHasHisEyesInsideIt) {
    EnterQuietly();
    for (const Vec3& footing : {Vec3{-11.6f, 1, 127.5f}, Vec3{-20.4f, 1, 127.5f}, Vec3{20.5f, 1, 127.5f}}) {
        SCOPED_TRACE(Where(footing));
        StandAt(footing);
        LookAt(footing + Vec3{0, 1, 4});
        // Pressed against the wall, the head still bobs.
        KeyDown("W");
        // Checked after every frame, since a bob could carry the eyes into the wall for one frame
        // and out again.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            ASSERT_TRUE(BlockWorld::SurfaceAt(eye().position()).empty()) << "eyes at " << Where(eye().position());
        }
        KeyUp("W");
    }
}

TEST_F(DesertFortTest, APlayerWhoGetsOutOverTheDunesFallsAndGoesOnFromTheStart) {
    EnterQuietly();
    StandAt({0, 0, 60});
    // Inside the fort the prompt must be absent, or the wait below would prove nothing.
    EXPECT_FALSE(SaveMeShown());
    StandAt({-62, 14, 60});
    ASSERT_TRUE(StepUntil([&] { return SaveMeShown(); }, 2));
    AnswerSaveMe("Continue");
    StepSeconds(1);
    // Height is ignored; only the ground distance to the start counts.
    EXPECT_LT(Length(Flat(position() - Marker("Start"))), 1);
}

}  // namespace
}  // namespace tessera
