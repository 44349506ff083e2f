/*
 * Runs development scenes whose checks log "Expected" and "Received" lines, and compares those
 * lines in order with lists built by Pass. TakePasses sorts the driver's log, so it has to run
 * before a test looks at the stored warnings and infos. StartChanged alters a piece of a scene
 * before it starts, to show that a check which should miss logs no pass. Other tests call the
 * proxies, the identifier and the JSON functions directly, and the parameterized test takes six
 * missions through JSON and back.
 */
#include "engine/assets/asset.h"
#include "engine/base/files.h"
#include "game/enemies/framework/stats.h"
#include "game/leveldata/containers/game_object_proxy_group.h"
#include "game/leveldata/containers/level_proxy.h"
#include "game/leveldata/identification.h"
#include "game/leveldata/level_data_json.h"
#include "game/leveldata/selfcheck/displays.h"
#include "game/leveldata/selfcheck/fixture_proxies.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;

class LevelDataTest : public GameTest {
protected:
    /// The pass lines of the checks that have run so far, in order; the other lines go to `warnings_` and `infos_`.
    std::vector<std::string> TakePasses() {
        // Local to the call, while the two member lists keep growing: a second call returns new
        // passes but adds to the warnings and infos already stored.
        std::vector<std::string> passes;
        for (LogLine& line : driver().TakeLog()) {
            if (line.level == LogLevel::Warning) warnings_.push_back(line.text);
            // A warning has been stored by now and stops here. A line of another level that is not
            // Info, such as an error, ends up in none of the lists.
            if (line.level != LogLevel::Info) continue;
            (line.text.starts_with("Expected: ") ? passes : infos_).push_back(line.text);
        }
        return passes;
    }

    /// Starts a development scene with one piece of its text replaced.
    void StartChanged(const std::string& scene, std::string_view from, std::string_view to) {
        const std::string file = "scenes/dev/" + scene + ".json";
        std::string text = ReadFile(SourceResources() / file).value();
        // Finds the first occurrence and no later one, so the piece has to be long enough to name
        // the intended spot.
        const std::size_t at = text.find(from);
        // Without this, a scene whose wording has changed would start unaltered and the test would
        // prove nothing. ASSERT_NE returns from the function it stands in, so the helper must
        // return void.
        ASSERT_NE(at, std::string::npos) << from;
        // The altered text has to be written before Start, or the scene would run with its usual
        // content.
        WriteResource(file, text.replace(at, from.size(), to));
        Start(scene);
    }

    // Builds the whole text of a pass line, the last line break included, because the lists are
    // compared for equality. Pass("True") gives "Expected: True", a break, "Received: True" and a
    // break.
    static std::string Pass(std::string_view expected, std::string_view received) {
        return fmt::format("Expected: {}\nReceived: {}\n", expected, received);
    }
    // For the usual check, where both sides read the same. The form with two arguments serves a
    // check that passes although its sides are written differently, like the two markers in the
    // copies scene.
    static std::string Pass(std::string_view both) { return Pass(both, both); }

    // Both lists stay empty until TakePasses runs, so an expectation about them placed before that
    // call would see nothing.
    std::vector<std::string> warnings_;
    std::vector<std::string> infos_;
};

// The list must match in number and order: thirteen checks, thirteen lines. The tests below that
// spoil one check of this scene count on that number.
TEST_F(LevelDataTest, EveryCopyCheckPasses) {
    Start("LevelDataCopies");
    // With no prefab the path and the guid are empty, so the line ends in a space after "guid:"
    // that has to stay.
    const std::string prefab = "[PrefabDetails] hasPrefab: False, assetPath: , guid: ";
    EXPECT_THAT(TakePasses(),
                ElementsAreArray({
                    Pass(R"({"aBool":true,"anInt":7})"),
                    Pass(R"({"aBool":false,"anInt":-12})"),
                    Pass(R"({"proxy":{"__type__":"ComponentWithPrivatePropertiesProxy","__value__":)"
                         R"({"publicVar":3,"protectedVar":2.5,"privateVar":"under the floor"}}})"),
                    Pass(R"({"proxy":{"__type__":"ComponentWithComplexPropertiesProxy","__value__":{"age":41,)"
                         R"("phoneNumbers":["555 0100","555 0199"],"country":2,"vectors":{"v2":{"x":1.0,"y":2.0},)"
                         R"("v3":{"x":0.5,"y":0.0,"z":-3.0},"v4":{"x":1.0,"y":2.0,"z":3.0,"w":4.0}},)"
                         R"("time":1234.5678,"stamp":"03/02/2026 10:30:00"}}})"),
                    Pass(R"({"proxy":{"__type__":"ComponentWithNoPropertiesProxy","__value__":{}}})"),
                    Pass(R"({"proxy":{"__type__":"HypotheticalComponentAProxy","__value__":{}}})"),
                    Pass(R"({"proxy":{"__type__":"HypotheticalComponentBProxy","__value__":{}}})"),
                    Pass("Transform, BoxCollider, ComponentWithPrivateProperties"),
                    Pass("True"),
                    Pass("False"),
                    Pass(prefab),
                    Pass("Crate"),
                    Pass("Marker (Transform)", "Loose marker (Transform)"),
                }));
    // Both sides hold the same three types, but the proxy has BoxCollider second and the object
    // has it third. That difference in order is enough for the paste to be refused with a warning.
    EXPECT_THAT(warnings_, Contains(HasSubstr("Cannot paste values from proxy into gameobjects. (Click for details).\n"
                                              "Proxy: Transform, BoxCollider, ComponentWithPrivateProperties\n"
                                              "GameObj: Transform, ComponentWithPrivateProperties, BoxCollider")));
    EXPECT_THAT(warnings_, Contains(HasSubstr("GameObjectContents: Transform, ComponentWithPrivateProperties, "
                                              "BoxCollider, proxyContents: Transform, BoxCollider, ")));

    // Each copy of the fixture with hidden settings names it twice.
    for (const char* copied :
         {"Source (ComponentWithPrivateProperties)", "Destination (ComponentWithPrivateProperties)"}) {
        EXPECT_EQ(std::ranges::count_if(infos_, [&](const std::string& line) { return line.ends_with(copied); }), 2)
            << copied;
    }
    // The hidden settings went across.
    const Ref<Object> destination = ObjectNamed("Destination");
    // The two values are read by field name, with the type spelled out for each. 2.5 has an exact
    // float form, so plain equality will do.
    const auto pasted = destination->Get<ComponentWithPrivateProperties>();
    EXPECT_EQ(ComponentProxy::GetFieldValue<float>(*pasted, "protectedVar"), 2.5f);
    EXPECT_EQ(ComponentProxy::GetFieldValue<std::string>(*pasted, "privateVar"), "under the floor");
}

TEST_F(LevelDataTest, EveryWrittenFormCheckPasses) {
    Start("LevelDataForms");
    // The horde's text spans three rows but is logged as one line, so it counts as one element. It
    // ends in a break of its own, and Pass adds another.
    EXPECT_THAT(TakePasses(),
                ElementsAreArray({
                    Pass("GameObjectProxy named: Crate with Transform, BoxCollider, ComponentWithPrivateProperties"),
                    Pass("[TransformProxy] Pos: (1, 2, 3), Rot: (0, 0, 0, 1), Scale: (1, 1, 1)"),
                    Pass("EnemyHordeProxy containing 2 enemies\n"
                         "- GameObjectProxy named: Ammo with Transform, BoxCollider, Rigidbody, AmmoPickupC17\n"
                         "- GameObjectProxy named: Health with Transform, HealthPickup, Rigidbody, BoxCollider\n"),
                }));
}

TEST_F(LevelDataTest, TheDisplaysFillTheirTextsOnlyWhenValidated) {
    Start("LevelDataForms");
    // Gives the displays a second of running time, so that one which filled its text during play
    // would be caught by the empty checks below.
    StepSeconds(1);
    const auto horde = The<ShowEnemyHordeAsJson>();
    const auto identity = The<ShowIdentityOfGameObject>();
    const auto reference = The<ShowAssetReferenceAsJson>();
    EXPECT_TRUE(horde->refresh);
    EXPECT_EQ(horde->result, "");
    EXPECT_EQ(identity->components, "");
    EXPECT_EQ(reference->jsonText, "");

    // The three displays have different types, so each is turned into a Ref<Component> to share
    // one list. Validate is then called by its name.
    for (const Ref<Component>& display : {Ref<Component>(horde), Ref<Component>(identity), Ref<Component>(reference)}) {
        Instance(*display).Call("Validate");
    }
    EXPECT_FALSE(horde->refresh);
    EXPECT_THAT(horde->result, testing::StartsWith("{\n    \"objects\""));
    // Reading the result back shows that it is complete level data and not just text with the
    // right beginning.
    const auto group = ReadLevelData<GameObjectProxyGroup>(horde->result, LevelDataOptions::TypeHinting);
    ASSERT_TRUE(group.objects);
    EXPECT_EQ(group.objects->size(), 2u);
    EXPECT_EQ(identity->components, "Transform\nBoxCollider\nRigidbody\nAmmoPickupC17");
    EXPECT_EQ(identity->type, RecognizedType::C20AmmoPickup);
    EXPECT_EQ(reference->jsonText, ":-(");
}

TEST_F(LevelDataTest, EveryGenerationThatAnObjectCanHaveIsIdentifiedAndAnOldSoldierConverts) {
    Start("LevelDataGenerations");
    // Nineteen identifications come first and the conversion's line last, twenty in all.
    // "Unrecognized" stands twice because two checks end that way, and dropping one would break
    // the match.
    std::vector<std::string> expected;
    for (const char* type : {"C10Enemy", "C18Enemy", "C10WeaponPickup", "C17WeaponPickup", "C18WeaponPickup",
                             "C10AmmoPickup", "C17AmmoPickup", "C20AmmoPickup", "C10HealthPickup", "C20HealthPickup",
                             "C10AmmoPickupStyle2", "C10ExplosiveBarrel", "C16ExplosiveBarrelType2", "C18_1SpiderBot",
                             "C18aSpiderBot", "C10SpiderBot", "C10Ragdoll", "Unrecognized", "Unrecognized"}) {
        expected.push_back(Pass(type));
    }
    expected.push_back(Pass("BlockNPC-Rifleman"));
    EXPECT_THAT(TakePasses(), ElementsAreArray(expected));

    // The conversion lent the three objects one name for the comparison, and gave each its own back.
    for (const char* name : {"BlockNPC-Rifleman", "Framework host", "Framework as converted"}) {
        EXPECT_TRUE(ObjectNamed(name)) << name;
    }
    EXPECT_EQ(ObjectNamed("Framework host")->Get<Stats>()->maxHealth, 140);
}

TEST_F(LevelDataTest, AConversionThatMissesItsExpectationLogsNothingAndStillGivesTheNamesBack) {
    // Raises one number on the expected side, maxHealth from 140 to 141, so the converted soldier
    // differs from it by a single value.
    StartChanged("LevelDataGenerations", R"("Stats": {"health": 140, "maxHealth": 140})",
                 R"("Stats": {"health": 140, "maxHealth": 141})");
    EXPECT_THAT(TakePasses(), testing::Not(Contains(Pass("BlockNPC-Rifleman"))));
    // The names must return on the failing path too. If they came back only after a match, these
    // lookups would miss.
    for (const char* name : {"BlockNPC-Rifleman", "Framework host", "Framework as converted"}) {
        EXPECT_TRUE(ObjectNamed(name)) << name;
    }
}

TEST_F(LevelDataTest, ACloneCheckWithoutItsComponentFailsRatherThanCompareTwoEmptyCopies) {
    // Moves the index from 1 to 2, where the scene has no such component, so this check has
    // nothing to copy.
    StartChanged("LevelDataCopies", R"("componentName": "ComponentWithProperties", "componentIndex": 1)",
                 R"("componentName": "ComponentWithProperties", "componentIndex": 2)");
    const std::vector<std::string> passes = TakePasses();
    EXPECT_THAT(passes, Contains(Pass(R"({"aBool":true,"anInt":7})")));
    // Two copies that were never filled would both hold anInt 0 and so agree. A pass line with
    // that value would mean that the check had compared nothing with nothing.
    EXPECT_THAT(passes, testing::Not(Contains(HasSubstr("anInt\":0"))));
    // One fewer than the thirteen of the unchanged scene: the other checks still run and pass.
    EXPECT_EQ(passes.size(), 12u);
}

TEST_F(LevelDataTest, ACloneCheckOfAnEngineClassSaysSoAndPassesNothing) {
    StartChanged("LevelDataCopies", R"("componentName": "ComponentWithNoProperties")",
                 R"("componentName": "Transform")");
    const std::vector<std::string> passes = TakePasses();
    EXPECT_THAT(passes, testing::Not(Contains(HasSubstr("TransformProxy"))));
    EXPECT_EQ(passes.size(), 12u);
    // Contains with a plain string asks for a line equal to it, unlike the HasSubstr matches
    // above, so the warning's full wording matters here.
    EXPECT_THAT(warnings_, Contains("There is no component class of the game named \"Transform\""));
}

TEST_F(LevelDataTest, AComplexProxySharesItsListAndRecordWithBothComponents) {
    Start("LevelDataCopies");
    const auto source = ObjectNamed("Source")->Get<ComponentWithComplexProperties>();
    const auto destination = ObjectNamed("Destination")->Get<ComponentWithComplexProperties>();
    // The proxy is the go-between: it must take the source's values before it pastes, or the
    // destination would receive the proxy's initial ones.
    ComponentWithComplexPropertiesProxy proxy;
    proxy.CopyComponentValuesIntoProxy(*source);
    proxy.PasteProxyValuesIntoComponent(*destination);
    EXPECT_EQ(destination->phoneNumbers, source->phoneNumbers);
    EXPECT_EQ(destination->vectors, source->vectors);
    EXPECT_EQ(destination->age, 41);
    EXPECT_EQ(ComponentProxy::GetFieldValue<float>(*destination, "shouldBeIgnored"), 0) << "it is never carried";
}

/// Generations whose lists name the agent as level data does, which no live object can have.
TEST_F(LevelDataTest, TheGenerationsThatOnlyLevelDataHasAreIdentifiedFromTheirFixtures) {
    // No scene is started here, so the driver is asked for by itself before the asset is read.
    driver();
    const auto group = ReadLevelData<GameObjectProxyGroup>(Assets::ReadText("leveldata/generations.json"),
                                                           LevelDataOptions::TypeHinting);
    ASSERT_TRUE(group.objects);
    std::vector<RecognizedType> types;
    for (const GameObjectProxy& proxy : *group.objects) types.push_back(GameObjectIdentifier().Identify(proxy));
    // The types follow the order of the objects in the fixture file, so a new object there needs
    // its type at the same place here.
    EXPECT_THAT(types, ElementsAreArray({RecognizedType::C16Enemy, RecognizedType::C18SpiderBot,
                                         RecognizedType::C16SpiderBot, RecognizedType::C16_3SpiderBot}));
}

class MissionLevelDataTest : public LevelDataTest, public testing::WithParamInterface<const char*> {};

TEST_P(MissionLevelDataTest, EnemiesAndPickupsGoToLevelDataAndBackWithEqualValues) {
    Start(GetParam());
    LevelProxy level;
    level.CollectData();
    // All four groups must exist before they are used below. Only the enemies also have to be
    // non-empty; a mission may have no pickups of some kind.
    ASSERT_TRUE(level.enemies && level.healthPickups && level.weaponPickups && level.ammoPickups);
    ASSERT_TRUE(level.enemies->objects);
    EXPECT_FALSE(level.enemies->objects->empty());

    const std::string text = WriteLevelData(level, LevelDataOptions::TypeHinting);
    const auto read = ReadLevelData<LevelProxy>(text, LevelDataOptions::TypeHinting);
    // A group that is missing on either side counts as a difference, and the null tests come first
    // so that Equals is never called through an empty pointer.
    const auto sameGroup = [](const Shared<GameObjectProxyGroup>& a, const Shared<GameObjectProxyGroup>& b) {
        return a && b && a->Equals(b.get());
    };
    EXPECT_TRUE(sameGroup(level.enemies, read.enemies));
    EXPECT_TRUE(sameGroup(level.healthPickups, read.healthPickups));
    EXPECT_TRUE(sameGroup(level.weaponPickups, read.weaponPickups));
    EXPECT_TRUE(sameGroup(level.ammoPickups, read.ammoPickups));
    // Writing the level that was read must give the same text again. This also covers written
    // values that the four group comparisons do not look at.
    EXPECT_EQ(WriteLevelData(read, LevelDataOptions::TypeHinting), text);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionLevelDataTest,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6"));

}  // namespace
}  // namespace tessera
