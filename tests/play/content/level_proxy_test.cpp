#include "game/leveldata/containers/level_proxy.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using testing::SizeIs;

constexpr std::string_view kMissing = "Could not find prefab at assetPath: , guid: ";

/// The first mission, collected into level data and placed back.
class LevelProxyTest : public GameTest {
protected:
    static std::size_t Members(const Shared<GameObjectProxyGroup>& group) { return group->objects.value().size(); }
    /// The children that stand for a copy that could not be placed.
    static std::size_t Placeholders(const Ref<Object>& parent) {
        return std::ranges::count(parent->children(), kMissing, [](const Ref<Object>& child) { return child->name(); });
    }
};

TEST_F(LevelProxyTest, TheFirstMissionIsCollectedAndEachCopyComesBackAsAPlaceholder) {
    Start("Level1");
    const std::size_t tagged = Find::AllByTag("Enemy").size();
    const std::size_t packs = Find::AllByType<HealthPickup>().size();
    const std::size_t boxes = Find::AllByType<AmmoPickupC17>().size();
    ASSERT_GT(tagged, 0u);
    ASSERT_GT(packs, 0u);

    LevelProxy level(1);
    level.CollectData();
    EXPECT_EQ(Members(level.enemies), tagged);
    EXPECT_EQ(Members(level.healthPickups), packs);
    EXPECT_EQ(Members(level.ammoPickups), boxes);
    EXPECT_EQ(Members(level.weaponPickups), Find::AllByType<WeaponPickupC17>().size());
    ASSERT_TRUE(level.playerPosition);

    const Ref<Object> roster = SceneRoot("Enemies");
    ASSERT_TRUE(roster);
    const std::size_t managers = roster->GetAll<EnemyManager>().size();
    level.AddDataToScene();
    EXPECT_THAT(Find::AllByTag("Enemy"), SizeIs(0));
    // The spider bots share the enemies' parent.
    EXPECT_EQ(Placeholders(roster), tagged + Members(level.spiderBots));
    EXPECT_THAT(roster->GetAll<EnemyManager>(), SizeIs(managers + 1));
    // Each group gets a parent of its own, made last, even where the level has one of that name for editing.
    EXPECT_EQ(Placeholders(Find::AllByName("Health Pickups").back()), packs);
    EXPECT_EQ(Placeholders(Find::AllByName("Ammo Pickups").back()), boxes);

    // The player's copy comes back at the root.
    EXPECT_TRUE(SceneRoot(kMissing));
    const std::size_t all = tagged + packs + boxes + Members(level.weaponPickups) + Members(level.explosiveBarrels) +
                            Members(level.spiderBots) + Members(level.ragdolls) + 1;
    EXPECT_THAT(TakeErrors(), SizeIs(all));
}

/// A running mission, the guided one too, keeps the rig whole: its root is the body that level data copies.
class LevelProxyPlayerTest : public LevelProxyTest, public testing::WithParamInterface<std::string> {};

TEST_P(LevelProxyPlayerTest, TheRigsRootIsThePlayersBodyWhileTheLevelRuns) {
    Start(GetParam());
    const Ref<Object> rig = SceneRoot("Player Rig");
    ASSERT_TRUE(rig);
    const Ref<FPSRigidBodyWalker> walker = The<FPSRigidBodyWalker>();
    EXPECT_EQ(walker->mainObj, rig);
    Hold("W", 1);
    for (const char* part : {"FPS Player", "FPS Camera", "FPS Weapons"})
        EXPECT_EQ(ObjectNamed(part)->parent(), rig) << part;

    std::vector<std::string> warnings;
    const LogSink sink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning && text.starts_with("Could not find")) warnings.emplace_back(text);
    });
    LevelProxy level;
    level.CollectData();
    ASSERT_TRUE(level.playerPosition);
    EXPECT_EQ(level.playerPosition->name, "Player Rig");
    EXPECT_THAT(warnings, SizeIs(0));
    EXPECT_THAT(TakeErrors(), SizeIs(0));
}

INSTANTIATE_TEST_SUITE_P(Missions, LevelProxyPlayerTest, testing::Values("Level1", "Level1Linear"));

}  // namespace
}  // namespace tessera
