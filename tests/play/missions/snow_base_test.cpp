#include "engine/navigation/navigation.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/triggers/triggers.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// A new player in the fifth mission, the snow base, who gets there from the splash by the menus.
class SnowBaseTest : public CampaignPilot {
protected:
    static constexpr int kEnemies = 30;

    void EnterTheBase() {
        driver();
        Store::SetInt("levelUnlocked5", 1);
        PlayIntoMission(5, "Medium");
        ASSERT_EQ(Scene(), "Level5");
    }
    int EnemiesLeft() { return The<EnemyManager>()->Children(); }
};

TEST_F(SnowBaseTest, ANewPlayerFightsThroughTheYardsTakesTheSuitAndShootsDownTheGunship) {
    EnterTheBase();
    ASSERT_EQ(EnemiesLeft(), kEnemies) << "the gunship counts among them";
    const float walkSpeed = walker().walkSpeed;
    ASSERT_TRUE(WinSnowBase()) << EnemiesLeft() << " enemies left, the player at " << Where(position());
    EXPECT_GT(walker().walkSpeed, walkSpeed) << "the suit's legs";
    EXPECT_FALSE(SceneRoot("Suit")) << "the suit was taken";
}

TEST_F(SnowBaseTest, EverythingPlacedCanBeWalkedToFromTheStart) {
    EnterTheBase();
    const Vec3 start = Marker("Start");
    ExpectEverythingReachable(
        {&start, 1},
        {{"Enemies", 1.5f}, {"Barrels", 1.5f}, {"Breakables", 1.5f}, {"Ammo Pickups", 0.6f}, {"Health Pickups", 1.5f}},
        [&](const Ref<Object>& spot) {
            // The gunship is up and away by now: its points stand on its pad.
            return spot->name() == "NPC-Helicopter" ? SceneRoot("Helicopter points")->transform().position()
                                                    : spot->transform().position();
        });
    for (const std::string_view aside : {"Warm hut", "Radar stairs"}) {
        const NavigationPath path = Navigation::FindPath(start, Marker(aside));
        EXPECT_EQ(path.status, PathStatus::Complete) << aside;
    }
}

TEST_F(SnowBaseTest, AWalkRoundTheEastFenceRaisesEveryAlarm) {
    EnterTheBase();
    std::vector<Ref<Object>> guards;
    for (const Ref<Object>& alarm : SceneRoot("Alarms")->children()) {
        for (const Ref<Object>& guard : alarm->Get<MonsterTrigger>()->npcsToTrigger) guards.push_back(guard);
    }
    const auto shown = [](const Ref<Object>& guard) { return guard->active(); };
    // The roster is put away as a whole, which leaves each guard's own hiding as its alarm set it.
    SceneRoot("Enemies")->SetActive(false);
    Step();
    const auto ground = [](Vec3 near) {
        const std::optional<Vec3> point = Navigation::NearestPoint(near, 20);
        if (!point) throw Error("no ground near {}", Where(near));
        return *point;
    };
    // Outside the east fence the snow lies open between it and the hills, from the outer fence to the airfield.
    StandAt(ground({46, 5, 40}));
    ASSERT_TRUE(std::ranges::none_of(guards, shown));
    EXPECT_TRUE(WalkTo(ground({46, 1, 160}), 1.5f, 60)) << "stopped at " << Where(position());
    for (const Ref<Object>& guard : guards) EXPECT_TRUE(guard->active()) << guard->name();
}

}  // namespace
}  // namespace tessera
