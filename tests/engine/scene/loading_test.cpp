/*
 * Checks how scenes, templates and bindings written as JSON turn into live objects, when a load
 * takes effect, and what is freed or refused. The fixture writes two scenes of one probe each and
 * a template, loads the first scene and empties the journal, so its tests start from a single
 * running probe A. A load changes nothing at the moment it is asked for; the tests step frames to
 * see it happen. Those that copy a template compare the copy's references with the template's own.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"
#include "tests/engine/scene/probe.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoadingTest : public ProbeTest {
protected:
    LoadingTest() {
        WriteResource("settings/scenes.json", R"({"scenes": ["One", "Two"]})");
        WriteResource("scenes/One.json", R"({"objects": [{"name": "A", "components": {"Probe": {}}}]})");
        WriteResource("scenes/Two.json", R"({"objects": [{"name": "B", "components": {"Probe": {}}}]})");
        // Guard and Arm refer to each other, through several ways of writing a path, so a copy has
        // to redirect references in a field, in a nested object and in a binding.
        WriteResource("templates/guard.json", R"({"name": "Guard", "tag": "Enemy",
            "components": {"Probe": {"health": 5, "partner": "/Arm", "loadout": {"holster": "#Arm"},
                                     "fired": {"target": "Arm", "method": "Probe.Hurt"}}},
            "children": [{"name": "Arm", "components": {"Probe": {"health": 1, "partner": ".."}}}]})");
        Scenes::Load("One");
        Step();
        Journal();
    }
};

TEST_F(LoadingTest, ALoadTakesEffectAfterTheFrameAndInOrder) {
    const Ref<Probe> keeper = AddProbe("Keeper");
    keeper->object().KeepAcrossScenes();
    // Even switched off, the keeper is pinged through the signal. A is not, since it goes with its
    // scene before the signal comes.
    keeper->object().SetActive(false);
    Scenes::Loaded().Add(keeper.get(), &Probe::Ping);
    Scenes::Loaded().Add(Named("A").get(), &Probe::Ping);
    // B's create call comes before the signal, so a listener added there hears of its own scene's
    // load.
    On("B.create", [](Probe& probe) { Scenes::Loaded().Add(&probe, &Probe::Ping); });
    Scenes::Load(1);
    EXPECT_EQ(Scenes::Active().name, "One");
    Journal();
    Step(2);
    EXPECT_EQ(Journal(), "A.disable A.destroy B.create B.enable Keeper.ping B.ping B.first");
    EXPECT_EQ(Scenes::Active().index, 1);
    EXPECT_EQ(Scenes::FindOpen("One").index, -1);
}

TEST_F(LoadingTest, AnAdditiveLoadKeepsTheActiveScene) {
    Shared<SceneLoad> load;
    // The delay of 0 makes the request come from within a frame, so the first step leaves the load
    // unfinished and the second completes it.
    Named("A")->CallAfter(0, [&] { load = Scenes::LoadAsync("Two", LoadMode::Additive); });
    Step();
    EXPECT_LT(load->progress, 1);
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::Active().name, "One");
    EXPECT_THAT(Find::AllByType<Probe>(), ElementsAre(Named("A"), Named("B")));
}

TEST_F(LoadingTest, AnOvertakenLoadStillFinishes) {
    const Shared<SceneLoad> overtaken = Scenes::LoadAsync("Two");
    Scenes::Load("One");
    Step(3);
    EXPECT_EQ(overtaken->progress, 1);
    EXPECT_EQ(Scenes::Active().name, "One");
}

TEST_F(LoadingTest, AnUnknownOrMalformedSceneOnlyLogs) {
    // The first object is valid and only the second is faulty. The counter still at 1 in the end
    // shows that no probe of the valid one is left.
    WriteResource("scenes/dev/Bad.json", R"({"objects": [{"components": {"Probe": {}}}, {"colour": 1}]})");
    for (const char* name : {"Nowhere", "../templates/guard", "Bad"}) {
        const Shared<SceneLoad> load = Scenes::LoadAsync(name);
        Step(2);
        EXPECT_TRUE(load->done);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(Probe::instances, 1);
}

TEST_F(LoadingTest, ComponentsThatHoldOneAnotherAreFreedWithTheirScene) {
    const Ref<Probe> remembered = Named("A");
    remembered->health = 9;
    // Each round adds a guard and its arm, so circles of references that were not broken would
    // leave six more probes after three rounds.
    for (int round = 0; round < 3; ++round) {
        const Ref<Probe> guard = Spawn(Template("guard"))->Get<Probe>();
        guard->friends = {guard, remembered};
        if (remembered) remembered->friends = {guard};
        // Tick loops without end, so the routine is still unfinished when the scene goes.
        guard->StartRoutine(guard->Tick("tick"));
        Scenes::Load("Two");
        Step();
    }
    // The scene's own, the template's two, and the one that this test holds.
    EXPECT_EQ(Probe::instances, 4);
    EXPECT_FALSE(remembered);
    EXPECT_EQ(remembered->health, 9);
}

TEST_F(LoadingTest, ACopyRefersToItsOwnPartsAndKeepsTheRest) {
    const Ref<Probe> original = Template("guard")->Get<Probe>();
    // A lies outside the template, so the copy must keep this reference, while those to Arm move
    // to the copy's own Arm.
    original->partner->partner = Named("A");
    // The template's guard has this tag, but a template is not among the objects that a search
    // finds.
    EXPECT_FALSE(Find::ByTag("Enemy"));

    On("Guard(Clone).create", [](Probe& probe) { EXPECT_EQ(probe.transform().position(), Vec3(1, 2, 3)); });
    const Ref<Probe> copy = Spawn(original, {1, 2, 3});
    EXPECT_EQ(Journal(), "Guard(Clone).create Guard(Clone).enable Arm.create Arm.enable");
    const Ref<Object> arm = copy->object().Child(0);
    EXPECT_EQ(copy->partner, arm->Get<Probe>());
    EXPECT_EQ(copy->loadout->holster, arm);
    EXPECT_NE(original->loadout->holster, arm);
    EXPECT_EQ(copy->fired.bindings.list[0].target, arm);
    EXPECT_EQ(copy->partner->partner, Named("A"));

    arm->SetActive(false);
    EXPECT_FALSE(Spawn(arm)->active());
    EXPECT_FALSE(Spawn(Ref<Object>()));
}

TEST_F(LoadingTest, TemplatesNestExtendAndReferToOneAnother) {
    // The templates boss and squad name each other with "@", which is a reference and not nesting,
    // so the circle is allowed. Probe#2 adds a second probe to Arm, and First picks it through
    // "Arm:Probe#2", hence a partner with health 2.
    WriteResource("templates/boss.json", R"({"extends": "guard", "components": {"Probe": {"health": 50}},
        "overrides": {"Arm": {"components": {"Probe": {"partner": "@squad>Second"}, "Probe#2": {"health": 2}}}}})");
    // In Third, null takes a component away, while the empty children list leaves Arm in place for
    // the override.
    WriteResource("templates/squad.json", R"({"children": [
        {"extends": "boss", "name": "First", "components": {"Probe": {"partner": "Arm:Probe#2"}}},
        {"extends": "guard", "name": "Second", "overrides": {"#Arm": {"components": {"BusyProbe": {"partner": "@boss"}}}}},
        {"extends": "guard", "name": "Third", "components": {"Probe": null}, "children": [], "overrides":
            {"Arm": {"components": {"Probe": null}}}}]})");
    Spawn(Template("squad"));
    EXPECT_EQ(Named("First")->health, 50);
    EXPECT_EQ(Named("First")->partner->health, 2);
    EXPECT_EQ(Named("Second")->loadout->holster->Path(), "Object(Clone)/Second/Arm");
    EXPECT_EQ(Named("Arm")->partner->name(), "Second");
    EXPECT_FALSE(Named("Third"));
}

TEST_F(LoadingTest, BindingsRunInOrderBeforeListeners) {
    Build(R"([{"name": "C", "components": {"Probe": {"fired": ["Probe.Ping", "Probe.Hurt",
                  {"target": "../D", "method": "Probe.Hurt", "argument": 8}, {"method": "Probe.Greet", "object": "/D"},
                  {"target": "#D", "method": "SetActive", "argument": false}]}}},
              {"name": "D", "components": {"Probe": {}}}])");
    Journal();
    Named("C")->fired.Add(Named("A").get(), &Probe::Hurt);
    // Called with 4: the plain Hurt binding passes the 4 on, the one with an argument passes its
    // own 8, and the listener on A comes last.
    Named("C")->fired(4);
    EXPECT_EQ(Journal(), "C.ping C.hurt4 D.hurt8 C.greetsD D.disable A.hurt4");
    EXPECT_EQ(Named("C")->fired.bindings.list[2].Label(), "Probe.Hurt(8)");
}

TEST_F(LoadingTest, AFaultNamesTheFileAndThePlace) {
    // Each pair is a template and a part of its error. The file is named bad, so extending "bad"
    // is a circle, and "#L" fails because two children bear that name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "X", "components": {"Prob": {}}}]})",
         R"(children[X].components.Prob: there is no class "Prob")"},
        {R"({"name": "X", "components": {"Probe": {"helth": 1}}})", R"(X (Probe): Probe has no field "helth")"},
        {R"({"components": {"Probe": {"partner": "Leg"}}})", R"(partner: the path "Leg" leads nowhere)"},
        {R"({"components": {"Probe": {"partner": "L"}}, "children": [{"name": "L"}]})", R"(no Probe at "L")"},
        {R"({"components": {"Probe": {"fired": "Probe.Pong"}}})", R"(fired: there is no method "Probe.Pong")"},
        {R"({"components": {"Probe": {"fired": {"method": "Probe.Hurt", "argument": "x"}}}})", "argument: expected"},
        {R"({"components": {"Probe": {"fired": {"method": "Probe.Greet", "argument": 1, "object": "."}}}})", "either"},
        {R"({"children": [{"name": "L"}, {"name": "L"}], "overrides": {"#L": {}}})", R"(are named "L")"},
        {R"({"children": [{"extends": "bad"}]})", "contains itself"},
        {R"({"components": {"Object": {}}})", "Object is no Component"},
        {R"({"layer": 32})", "layer: there is no layer 32"},
    };
    for (const auto& [json, message] : cases) {
        Restart();
        WriteResource("templates/bad.json", json);
        const std::string error = ErrorOf([] { Template("bad"); });
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith("templates/bad.json: "), HasSubstr(message)));
    }
}

TEST(ClassRegistryTest, TellsTheEnginesClassesFromATestsOwn) {
    const TypeInfo* transform = TypeInfo::Find("Transform");
    const TypeInfo* probe = TypeInfo::Find("Probe");
    // An assertion and not an expectation, as both pointers are dereferenced next.
    ASSERT_TRUE(transform && probe);
    EXPECT_TRUE(TypeInfo::IsEngineClass(*transform));
    EXPECT_FALSE(TypeInfo::IsEngineClass(*probe));
    EXPECT_TRUE(TypeInfo::IsTestClass(*probe));
    EXPECT_FALSE(TypeInfo::IsTestClass(*transform));
}

}  // namespace
}  // namespace tessera
