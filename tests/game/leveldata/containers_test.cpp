/*
 * Builds small scenes from JSON, collects them into level records and places those records back,
 * checking which objects land in which group and what appears in the scene. The proxies collected
 * here name no prefab, so placing one gives a placeholder and an error rather than a working
 * object. The last tests cover records with groups left unset, which place nothing, and the trip
 * through level data text and back.
 */
#include "game/enemies/framework/enemy_manager.h"
#include "game/leveldata/containers/game_proxy.h"
#include "game/leveldata/containers/level_proxy.h"
#include "game/leveldata/level_data_json.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

// Both the path and the guid are blank because the proxies have no prefab to point to. The same
// text is the placeholder's name and the logged error, so one constant checks both.
constexpr std::string_view kMissing = "Could not find prefab at assetPath: , guid: ";

class ContainersTest : public SceneTest {
protected:
    void SetUp() override { Build(R"({"name": "Registry", "components": {"Locator": {}}})"); }

    // The group must have been filled: value() throws on one whose objects were never set. A
    // member without a name still counts, as an empty string.
    std::vector<std::string> Names(const GameObjectProxyGroup& group) {
        std::vector<std::string> names;
        for (const GameObjectProxy& member : group.objects.value()) names.push_back(member.name.value_or(""));
        return names;
    }
    std::vector<std::string> ChildNames(const Ref<Object>& parent) {
        std::vector<std::string> names;
        for (const Ref<Object>& child : parent->children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(ContainersTest, ExplosiveObjectsThatWalkOrAreNamedSoAreSpiderBotsAndTheRestBarrels) {
    Build(R"([
      {"name": "Barrel", "components": {"ExplosiveObject": {}}},
      {"name": "Crawler", "components": {"CharacterController": {}, "ExplosiveObject": {}}},
      {"name": "Walker", "components": {"NavMeshAgent": {}, "ExplosiveObject": {}}},
      {"name": "Old Spider bot", "components": {"ExplosiveObject": {}}},
      {"name": "Sleeping barrel", "active": false, "components": {"ExplosiveObject": {}}},
      {"name": "Blast charge", "components": {"ExplosiveObjectNew": {}}}
    ])");
    // The sleeping barrel is inactive and the blast charge has another component class, so neither
    // appears in this list or the next. The last bot has nothing to walk with and is told apart by
    // its name alone.
    EXPECT_THAT(Names(LevelProxy::AllExplosiveBarrels()), ElementsAre("Barrel"));
    EXPECT_THAT(Names(LevelProxy::AllSpiderBots()), ElementsAre("Crawler", "Walker", "Old Spider bot"));
    TakeLog(LogLevel::Warning);
}

TEST_F(ContainersTest, CollectingCopiesEachKindIntoItsGroupAndThePlayersBody) {
    Build(R"([
      {"name": "Soldier", "tag": "Enemy", "components": {"BoxCollider": {}},
       "children": [{"name": "Head", "tag": "Enemy", "components": {"BoxCollider": {}}}]},
      {"name": "Pack", "components": {"HealthPickup": {}}},
      {"name": "Gun", "components": {"WeaponPickupC17": {}}},
      {"name": "Old gun", "components": {"WeaponPickup": {}}},
      {"name": "Box", "components": {"AmmoPickupC17": {}}},
      {"name": "Corpse", "tag": "Enemy", "components": {"RemoveBody": {}}},
      {"name": "Body", "children": [{"name": "FPS Weapons", "components": {"PlayerWeapons": {}}}]}
    ])");
    LevelProxy level(3);
    level.CollectData();
    EXPECT_EQ(level.levelNumber, 3);
    // A tagged child is listed as a member of its own, after its parent. The corpse is tagged too,
    // so it lands both here and among the ragdolls.
    EXPECT_THAT(Names(*level.enemies), ElementsAre("Soldier", "Head", "Corpse"));
    EXPECT_THAT(Names(*level.healthPickups), ElementsAre("Pack"));
    // Only the C17 pickup is collected; the old gun's WeaponPickup is passed over.
    EXPECT_THAT(Names(*level.weaponPickups), ElementsAre("Gun"));
    EXPECT_THAT(Names(*level.ammoPickups), ElementsAre("Box"));
    EXPECT_THAT(Names(*level.ragdolls), ElementsAre("Corpse"));
    // A kind with no objects in the scene still gets a filled, empty group; an unset one would
    // make value() throw.
    EXPECT_THAT(level.explosiveBarrels->objects.value(), SizeIs(0));
    ASSERT_TRUE(level.playerPosition);
    // PlayerWeapons sits on the child, but the position is taken from its parent, the body.
    EXPECT_EQ(level.playerPosition->name, "Body");
    TakeLog(LogLevel::Warning);

    DestroyNow(Find::ByName("Body"));
    EXPECT_FALSE(LevelProxy::GetPlayerPosition());
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Could not find player in scene"));
}

TEST_F(ContainersTest, EveryMemberBecomesAPlaceholderInTheGameAndIsCounted) {
    const GameObjectProxyGroup group(
        {Build(R"({"name": "Pack", "components": {"HealthPickup": {}}})"), Build(R"({"name": "Bare"})")});
    const PlacedInSceneResults first = group.PlaceInScene("Health Pickups", false);
    EXPECT_EQ(first.objectsCreated, 0);
    EXPECT_EQ(first.objectsNotCreated, 2);
    EXPECT_THAT(ChildNames(first.parent), ElementsAre(kMissing, kMissing));
    // A single component, the count of an object with nothing but its transform: the pack's
    // HealthPickup is not carried onto the placeholder.
    EXPECT_THAT(first.parent->children()[0]->components(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(kMissing, kMissing));

    // Another call makes another parent, and an empty group still makes one.
    const PlacedInSceneResults second =
        GameObjectProxyGroup(std::vector<Ref<Object>>{}).PlaceInScene("Health Pickups", false);
    EXPECT_NE(second.parent, first.parent);
    EXPECT_EQ(second.parent->name(), "Health Pickups");
    EXPECT_EQ(second.objectsCreated + second.objectsNotCreated, 0);
    EXPECT_THAT(second.parent->children(), SizeIs(0));
    // A group never filled places nothing.
    EXPECT_EQ(GameObjectProxyGroup().PlaceInScene("Ragdolls", false).objectsNotCreated, 0);
    TakeLog(LogLevel::Warning);
}

TEST_F(ContainersTest, PlacingALevelReplacesTheTaggedEnemiesAndRostersWhatItPlacedUnderTheEnemies) {
    // The screens that outlast the level have a frame of that name, which comes first in a search.
    const Ref<Object> screens = Build(R"({"name": "Screens", "children": [{"name": "Enemies"}]})");
    screens->KeepAcrossScenes();
    const Ref<Object> enemies = Build(R"({"name": "Enemies", "components": {"EnemyManager": {}},
        "children": [{"name": "Guard", "tag": "Enemy"}]})");
    Build(R"({"name": "Spider", "components": {"ExplosiveObject": {}}})");
    LevelProxy level;
    level.CollectData();
    // Drops the collected guard, so whatever placeholder later stands under the enemies can only
    // be the spider bot's.
    level.enemies = std::make_shared<GameObjectProxyGroup>(std::vector<Ref<Object>>{});
    TakeLog(LogLevel::Warning);

    level.AddDataToScene();
    // The old guard goes even though the group that replaces the enemies is empty. Search::All
    // keeps an inactive leftover from passing unseen.
    EXPECT_FALSE(Find::ByName("Guard", Search::All));
    // The spider bot joins the enemies' own parent; the others come under new ones.
    EXPECT_THAT(ChildNames(enemies), ElementsAre(kMissing));
    // No pickups or barrels were collected, yet their empty groups still make their parents.
    EXPECT_THAT(Find::AllByName("Health Pickups"), SizeIs(1));
    EXPECT_THAT(Find::AllByName("Barrels"), SizeIs(1));
    // The fixture gave the parent one manager, and placing adds a second beside it instead of
    // reusing the first.
    EXPECT_THAT(enemies->GetAll<EnemyManager>(), SizeIs(2));
    // The frame of the same name stays empty, so the parent is not simply the first match by name.
    EXPECT_THAT(screens->Child(0)->children(), SizeIs(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(kMissing));
    TakeLog(LogLevel::Warning);
}

TEST_F(ContainersTest, ARecordReadFromTextMayLackGroupsAndTheGameRecordHasOnlyItsTitle) {
    LevelProxy sparse;
    // Groups that are null are skipped and make no parent, unlike the empty but filled groups of
    // the test above.
    sparse.AddDataToScene();
    EXPECT_FALSE(Find::ByName("Enemies"));
    EXPECT_FALSE(Find::ByName("Barrels"));

    GameProxy game;
    EXPECT_EQ(game.exporterVersion, "unknown");
    ASSERT_THAT(game.GetAllAssetReferences(), SizeIs(1));
    EXPECT_TRUE(game.GetAllAssetReferences()[0].IsNullAssetReference());
}

TEST_F(ContainersTest, LevelDataCarriesALevelsGroupsAndANewGameRecordWithItsEmptyParts) {
    Build(R"([{"name": "Pack", "components": {"HealthPickup": {"healthToAdd": 40}}},
              {"name": "Corpse", "components": {"RemoveBody": {"bodyStayTime": 3}}}])");
    LevelProxy level(2);
    level.CollectData();
    TakeLog(LogLevel::Warning);
    const std::string text = WriteLevelData(level, LevelDataOptions::TypeHinting);
    const auto read = ReadLevelData<LevelProxy>(text, LevelDataOptions::TypeHinting);
    EXPECT_EQ(read.levelNumber, 2);
    // Equals compares contents, since reading made new group objects and their pointers cannot
    // match.
    EXPECT_TRUE(read.healthPickups->Equals(level.healthPickups.get()));
    EXPECT_TRUE(read.ragdolls->Equals(level.ragdolls.get()));
    EXPECT_FALSE(read.playerPosition);
    // Writing the read record again must give the same text, which also covers fields that the
    // checks above do not name.
    EXPECT_EQ(WriteLevelData(read, LevelDataOptions::TypeHinting), text);

    // Unset parts are written as null rather than left out, and the title is an object whose guid
    // is null. The comparison is on the whole text, so a change in field order fails here too.
    EXPECT_EQ(WriteLevelData(GameProxy(), LevelDataOptions::TypeHinting),
              R"({"exporterVersion":"unknown","prefabs":null,"levels":null,"bundleIdentifier":null,)"
              R"("productName":null,"companyName":null,"version":null,"bundleVersionCode":0,)"
              R"("timeStamp":"01/01/0001 00:00:00","title":{"guid":null}})");
}

}  // namespace
}  // namespace tessera
