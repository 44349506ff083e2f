#include "game/leveldata/containers/level_proxy.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/pickups/pickups.h"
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
    // The rig has been dissolved by its first frame, so the weapons have no body above them to copy.
    EXPECT_FALSE(ObjectNamed("FPS Weapons")->parent());
    EXPECT_FALSE(level.playerPosition);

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

    const std::size_t all = tagged + packs + boxes + Members(level.weaponPickups) + Members(level.explosiveBarrels) +
                            Members(level.spiderBots) + Members(level.ragdolls);
    EXPECT_THAT(TakeErrors(), SizeIs(all));
}

}  // namespace
}  // namespace tessera
