/*
 * Drives small trees of probes through activation, frames, reparenting, messages and destruction,
 * and checks which calls they get and in what order. Most tests act on a tree and compare
 * Journal(), which also empties the journal, so an expected string holds just the calls since the
 * last read. Hooks set through On() act from inside a call, which is how the tests re-enter the
 * engine halfway through its work. Others compare revision numbers around a change, and the last
 * reads a per-run trail that two stage functions fill.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"
#include "tests/engine/scene/probe.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct StageTrail {
    std::vector<std::string> seen;
};
TESSERA_STAGE(Stage::Sound, [] { PerRun<StageTrail>().seen.emplace_back("sound"); });
TESSERA_STAGE(Stage::Drawn, [] { PerRun<StageTrail>().seen.emplace_back("drawn"); });

class LifeCycleTest : public ProbeTest {
protected:
    /// "A", hidden, with the children "B" and "C".
    Ref<Object> Family() {
        // A starts inactive, so no probe gets its create call before the test has set its hooks or
        // switched a component off.
        return Build(R"({"name": "A", "active": false, "components": {"Probe": {}}, "children": [
            {"name": "B", "components": {"Probe": {}}}, {"name": "C", "components": {"Probe": {}}}]})");
    }
};

TEST_F(LifeCycleTest, ActivationWakesOnceParentFirstAndFollowsTheAncestors) {
    const Ref<Object> a = Family();
    // This disables C's component and not its object, so C later gets its create call but no
    // enable.
    Named("C")->SetEnabled(false);
    Step();
    EXPECT_EQ(Journal(), "");

    a->SetActive(true);
    a->SetActive(true);
    EXPECT_EQ(Journal(), "A.create A.enable B.create B.enable C.create");
    a->SetActive(false);
    Step();
    EXPECT_EQ(Journal(), "A.disable B.disable");
    a->SetActive(true);
    // The first-frame calls were still owed, since A was off again before a frame came. They
    // arrive once, though two frames are played.
    Step(2);
    EXPECT_EQ(Journal(), "A.enable B.enable A.first B.first");

    Named("B")->object().SetParent(Build(R"({"active": false})"));
    EXPECT_EQ(Journal(), "B.disable");
}

TEST_F(LifeCycleTest, ActivationMayReenter) {
    const Ref<Object> a = Family();
    // The hook runs while activation is still on its way down the tree. A and B are disabled at
    // once, and C never gets its create call.
    On("B.enable", [&](Probe&) { a->SetActive(false); });
    a->SetActive(true);
    EXPECT_EQ(Journal(), "A.create A.enable B.create B.enable A.disable B.disable");
}

TEST_F(LifeCycleTest, AnObjectRemovedInItsCreationWakesNothingElse) {
    const Ref<Object> a = Family();
    // A second component on the same object: it too must stay asleep once the first one's create
    // call has destroyed the object. No disable is noted, as nothing had been enabled.
    a->Add<BusyProbe>();
    On("A.create", [](Probe& probe) { DestroyNow(probe.object()); });
    a->SetActive(true);
    Step();
    EXPECT_EQ(Journal(), "A.create A.destroy");
    EXPECT_TRUE(Find::AllObjects(Search::All).empty());
}

TEST_F(LifeCycleTest, AFrameKeepsItsOrderAndClassesTheirDeclaredPlace) {
    Build(R"([{"name": "A", "components": {"BusyProbe": {}}}, {"name": "B", "components": {"EarlyProbe": {}}}])");
    Journal();
    // A physics step has its own fixed length: the frame of 0.03 s holds one step of 0.02 s.
    On("A.physics", [](Probe&) { EXPECT_EQ(Time::Delta(), 0.02f); });
    Step(1, 0.03);
    EXPECT_EQ(Journal(), "B.first A.first B.physics A.physics A.frame B.frame A.late B.late");

    Time::SetScale(0);
    // C is made during A's frame call, so it wakes at once and gets its first-frame and late calls
    // in this same frame, but no frame call. With time at scale 0 there is no physics step either.
    On("A.frame", [](Probe&) { Object::Create("C")->Add<BusyProbe>(); });
    Step(1, 0.03);
    EXPECT_EQ(Journal(), "A.frame C.create C.enable B.frame C.first A.late B.late C.late");
}

TEST_F(LifeCycleTest, DestructionComesAtFrameEndOrAfterItsDelay) {
    const Ref<Probe> a = AddProbe("A");
    const Ref<Probe> b = AddProbe("B");
    Destroy(a->object());
    Destroy(a->object());
    // Only the component is destroyed here, so object B remains. The delay outlasts the five steps
    // below but not the sixth.
    Destroy(b, 0.1f);
    EXPECT_TRUE(a);
    Step(5);
    EXPECT_EQ(Journal(), "A.disable A.destroy");
    Step();
    EXPECT_EQ(Journal(), "B.disable B.destroy");
    EXPECT_EQ(Size(Find::ByName("B")->components()), 1);
}

TEST_F(LifeCycleTest, AChildCanBeSavedInADisableCallButNoLongerInADestroyCall) {
    const Ref<Object> a = Family();
    const Ref<Object> b = a->Child(0), c = a->Child(1);
    a->SetActive(true);
    // Disable comes while the children can still be moved out, so B survives as a root. By the
    // destroy call, moving C no longer saves it.
    On("A.disable", [&](Probe&) { b->SetParent({}); });
    On("A.destroy", [&](Probe&) { c->SetParent({}); });
    DestroyNow(a);
    EXPECT_THAT(Find::AllObjects(Search::All), ElementsAre(b));
    EXPECT_TRUE(Named("B")->running());
}

TEST_F(LifeCycleTest, ADestroyedComponentKeepsItsFieldsButRefusesEngineCalls) {
    const Ref<Probe> probe = AddProbe("A");
    const Ref<Transform> transform = probe->transform();
    probe->health = 7;
    transform->position();
    DestroyNow(probe->object());
    Step();
    // A reference to a destroyed component tests as empty, yet it still keeps the memory, so plain
    // fields stay readable.
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe, nullptr);
    EXPECT_EQ(probe->health, 7);
    EXPECT_THAT(ErrorOf([&] { probe->transform(); }), HasSubstr("after its destruction"));
    EXPECT_THAT(ErrorOf([&] { transform->position(); }), HasSubstr("after its destruction"));
}

TEST_F(LifeCycleTest, AnErrorIsLoggedWithObjectAndClassAndPlayGoesOn) {
    Family()->SetActive(true);
    Journal();
    // The partner was never set, so this call fails inside B's first frame. The entry is already
    // noted by then, and C still gets its turn.
    On("B.first", [](Probe& probe) { probe.partner->Ping(); });
    Step();
    EXPECT_EQ(Journal(), "A.first B.first C.first");
    EXPECT_THAT(TakeErrors(), ElementsAre("A/B (Probe): an empty reference to Probe was followed"));
}

TEST_F(LifeCycleTest, MessagesReachActiveObjectsInEachDirection) {
    const Ref<Object> a = Family();
    a->SetActive(true);
    Named("C")->object().SetActive(false);
    Journal();
    EXPECT_TRUE(a->Send("Hurt", 3));
    EXPECT_FALSE(a->Send("Unheard"));
    EXPECT_TRUE(a->SendDown("Ping", "an argument that is not taken"));
    EXPECT_TRUE(a->Child(0)->SendUp("Ping"));
    EXPECT_EQ(Journal(), "A.hurt3 A.ping B.ping B.ping A.ping");
    EXPECT_FALSE(Named("C")->object().SendDown("Ping")) << "an inactive object takes nothing";
    EXPECT_FALSE(a->SendDown("Unheard"));

    // Taken only further down, or only further up.
    const Ref<Object> b(&Named("B")->object());
    // Neither object has a probe, so only B between them can take the message. Once it is gone,
    // both directions must report that nobody did.
    const Ref<Object> bare = Build(R"({"name": "Bare"})"), leaf = Build(R"({"name": "Leaf"})");
    b->SetParent(bare);
    leaf->SetParent(b);
    EXPECT_TRUE(bare->SendDown("Ping"));
    EXPECT_TRUE(leaf->SendUp("Ping"));
    leaf->SetParent(bare);
    DestroyNow(b);
    EXPECT_FALSE(bare->SendDown("Ping"));
    EXPECT_FALSE(leaf->SendUp("Ping"));
}

TEST_F(LifeCycleTest, ASignalIsWalkedAsACopyAndSkipsDestroyedOwners) {
    const Ref<Probe> a = AddProbe("A"), b = AddProbe("B"), c = AddProbe("C");
    Signal<int> signal;
    signal.Add(a.get(), &Probe::Hurt);
    signal.Add(a.get(), &Probe::Ping);
    signal.Add(b.get(), &Probe::Hurt);
    // The first signal walks the list as it was: A's removal and C's addition wait for the second,
    // while B, still in the copy, is skipped because it is destroyed. So 1 gives hurt1 and ping on
    // A, and 2 gives ping on A and hurt2 on C.
    On("A.hurt1", [&](Probe&) {
        signal.Remove(a.get(), &Probe::Hurt);
        signal.Add(c.get(), &Probe::Hurt);
        DestroyNow(b);
    });
    signal(1);
    signal(2);
    EXPECT_EQ(Journal(), "A.hurt1 B.disable B.destroy A.ping A.ping C.hurt2");
}

TEST_F(LifeCycleTest, ANewParentKeepsTheWorldPlacementUnlessToldOtherwise) {
    const Ref<Object> parent = Build(R"({"position": [1, 0, 0], "euler": [0, 90, 0], "scale": 2})");
    const Ref<Object> child = Build(R"({"position": [3, 0, 0]})");
    child->SetParent(parent);
    // The child lies 2 units along +x from the parent. Undoing the quarter turn makes that 2 along
    // +z, and the parent's scale of 2 halves it to 1.
    EXPECT_THAT(child->transform().localPosition(), IsNear(Vec3(0, 0, 1), 1e-5f));
    EXPECT_THAT(child->transform().scale(), IsNear(Vec3(1), 1e-5f));

    const auto revision = child->transform().revision();
    parent->transform().Move(kUp);
    EXPECT_NE(child->transform().revision(), revision);
    EXPECT_THAT(child->transform().position(), IsNear(Vec3(3, 1, 0), 1e-5f));
    EXPECT_THAT(ErrorOf([&] { parent->SetParent(child); }), HasSubstr("below itself"));

    // With Keep::Local the numbers stay and the place changes: the local (0, 0, 1) is now read in
    // world space.
    child->SetParent({}, Keep::Local);
    EXPECT_THAT(child->transform().position(), IsNear(Vec3(0, 0, 1), 1e-5f));
}

TEST_F(LifeCycleTest, TheTreeRevisionMarksEachChangeOfShapeUpToTheRootAndNothingElse) {
    const Ref<Object> top = Build(R"({"name": "Top", "children": [{"name": "Middle", "children": [
        {"name": "Leaf", "components": {"Probe": {}}}, {"name": "Hidden", "active": false}]}]})");
    const Ref<Object> aside = Build(R"({"name": "Aside"})");
    const auto named = [&](std::string_view path) { return top->FindChild(path); };
    // These run in order on one tree and lean on each other: what is moved out was moved in just
    // before.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a child made", [&] { Object::Create("New", named("Middle/Leaf")); }},
        {"a component added", [&] { named("Middle/Leaf")->Add<Probe>(); }},
        {"a component destroyed", [&] { DestroyNow(named("Middle/Leaf")->Get<Probe>()); }},
        {"switched off", [&] { named("Middle/Leaf")->SetActive(false); }},
        {"switched on", [&] { named("Middle/Hidden")->SetActive(true); }},
        {"moved in", [&] { aside->SetParent(named("Middle")); }},
        {"moved out", [&] { named("Middle/Aside")->SetParent({}); }},
        {"reordered",
         [&] {
             named("Middle/Leaf")->SetParent(top);
             named("Leaf")->SetParent(named("Middle"));
         }},
        {"a child copied", [&] { Spawn(named("Middle/Leaf"), named("Middle")); }},
        {"a child destroyed",
         [&] {
             // Destroy waits for the end of a frame, so the change is complete only after the
             // step.
             Destroy(named("Middle/Hidden"));
             Step();
         }},
    };
    for (const auto& [change, make] : changes) {
        const auto before = top->treeRevision();
        make();
        EXPECT_NE(top->treeRevision(), before) << change;
    }

    // After the rename the paths below start with Centre. The last entry relies on aside being a
    // root again since it was moved out above.
    const std::vector<std::pair<std::string, std::function<void()>>> others{
        {"switched on again", [&] { named("Middle")->SetActive(true); }},
        {"moved",
         [&] {
             named("Middle/Leaf")->transform().SetLocalPosition({1, 2, 3});
         }},
        {"renamed", [&] { named("Middle")->SetName("Centre"); }},
        {"a field written", [&] { named("Centre/Leaf")->Get<Probe>()->health = 5; }},
        {"a component disabled", [&] { named("Centre/Leaf")->Get<Probe>()->SetEnabled(false); }},
        {"a frame played", [&] { Step(); }},
        {"another tree changed", [&] { Object::Create("Else", aside); }},
    };
    for (const auto& [change, make] : others) {
        const auto before = top->treeRevision();
        make();
        EXPECT_EQ(top->treeRevision(), before) << change;
    }
}

TEST_F(LifeCycleTest, AMoveReachesWhatIsBelowAsTheTreeNowStands) {
    const Ref<Object> first = Build(R"({"children": [{"name": "Child", "children": [{"name": "Grandchild"}]}]})");
    const Ref<Object> second = Build(R"({"position": [5, 0, 0]})");
    const Ref<Object> child = first->FindChild("Child");
    // A plain reference that keeps nothing alive, so it is not read after the child is destroyed
    // below.
    const Transform& grandchild = child->FindChild("Grandchild")->transform();
    child->SetParent(second, Keep::Local);
    EXPECT_THAT(grandchild.position(), IsNear(Vec3(5, 0, 0), 1e-5f));

    auto revision = grandchild.revision();
    first->transform().Move(kUp);
    EXPECT_EQ(grandchild.revision(), revision);
    second->transform().Move(kUp);
    EXPECT_NE(grandchild.revision(), revision);
    EXPECT_THAT(grandchild.position(), IsNear(Vec3(5, 1, 0), 1e-5f));

    child->SetParent({}, Keep::Local);
    revision = grandchild.revision();
    second->transform().Move(kUp);
    EXPECT_EQ(grandchild.revision(), revision);

    child->SetParent(first, Keep::Local);
    DestroyNow(child);
    // A buried transform is freed at the next scene change. A link to it left below `first` would then be followed by
    // the move: the sanitized run catches that.
    first->KeepAcrossScenes();
    WriteResource("settings/scenes.json", R"({"scenes": ["Next"]})");
    WriteResource("scenes/Next.json", R"({"objects": []})");
    Scenes::Load("Next");
    Step();
    first->transform().Move(kUp);
    EXPECT_THAT(first->transform().position(), IsNear(Vec3(0, 2, 0), 1e-5f));
}

TEST_F(LifeCycleTest, TheDrawnStageFollowsTheDrawingAndComesWithoutIt) {
    PerRun<StageTrail>().seen.clear();
    runtime().Frame(kFrameSeconds, [] { PerRun<StageTrail>().seen.emplace_back("draw"); });
    runtime().Frame(kFrameSeconds);
    EXPECT_THAT(PerRun<StageTrail>().seen, ElementsAre("sound", "draw", "drawn", "sound", "drawn"));
}

}  // namespace
}  // namespace tessera
