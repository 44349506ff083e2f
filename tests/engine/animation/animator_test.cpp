/*
 * Runs small state machines over two one-second clips and checks poses, state names and the order
 * of entries and exits. Make builds an object from JSON, Run advances it in sixteenths of a
 * second, and the behaviours leave a trace in the ClipProbe beside the Animator, which TakeCalls
 * reads and clears.
 */
#include "engine/animation/animator.h"

#include "tests/engine/animation/probe.h"
#include "tests/support/scene_test.h"

namespace tessera {

// Writes each entry as + and each exit as - with the state's name, so a change from A to B reads
// "-A+B".
class Announcer : public StateBehaviour {
public:
    static void Describe(Type<Announcer>& type) { type.Extends<StateBehaviour>(); }

    void OnEnter(Animator& animator) override { animator.Get<ClipProbe>()->calls += "+" + animator.stateName(); }
    void OnExit(Animator& animator) override { animator.Get<ClipProbe>()->calls += "-" + animator.stateName(); }
};
TESSERA_CLASS(Announcer);

// Hides the object in the middle of a transition, when the old state is being left.
class Hider : public StateBehaviour {
public:
    static void Describe(Type<Hider>& type) { type.Extends<StateBehaviour>(); }

    void OnExit(Animator& animator) override { animator.object().SetActive(false); }
};
TESSERA_CLASS(Hider);

namespace {

class AnimatorTest : public SceneTest {
protected:
    void Make(const std::string& machine) {
        // A moves x from 0 to 4 over its second; B holds y at 8 and sets the label. `machine` is
        // pasted in as the JSON of the state machine.
        root = Build(R"({"components": {"ClipProbe": {}, "Animator": {"clips": {"clips": {
            "A": {"length": 1, "tracks": {"position.x Linear": [0, 4]}},
            "B": {"length": 1, "tracks": {"position.y": 8, "ClipProbe.label": "B"}}}, "machine": )" +
                     machine + "}}}}");
        animator = root->Get<Animator>();
    }
    // A sixteenth is exact in binary, so 0.875 seconds are 14 frames without rounding and poses
    // can be compared exactly.
    void Run(float seconds) { Step(RoundToInt(seconds * 16), 1.0 / 16); }
    std::string TakeCalls() { return std::exchange(root->Get<ClipProbe>()->calls, {}); }
    Vec3 Place() const { return root->transform().localPosition(); }

    Ref<Object> root;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesItAndInterruptionRunsTheExit) {
    Make(R"({"triggers": ["go", "skip"], "any": [{"to": "C", "when": "skip"}], "states": {
        "A": {"behaviours": ["Announcer"], "next": ["B"]},
        "B": {"behaviours": ["Announcer"], "next": [{"to": "A", "when": "go"}]}, "C": {"behaviours": ["Announcer"]}}})");
    // A has no transition that uses "go", so the trigger stays set until B takes it. It is then
    // spent, and the second visit to B lasts.
    animator->Cue("go");
    Run(0.875f);
    EXPECT_EQ(TakeCalls(), "+A");
    Run(3);
    EXPECT_EQ(TakeCalls(), "-A+B-B+A-A+B");
    // The second round goes from C to C: a trigger may enter the current state again, with its
    // exit and entry both run.
    for (const char* expected : {"-B+C", "-C+C"}) {
        animator->Cue("skip");
        Run(0.25f);
        EXPECT_EQ(TakeCalls(), expected);
    }
    animator->Play("A");
    Step();
    EXPECT_EQ(TakeCalls(), "-C+A");
}

TEST_F(AnimatorTest, LastingConditionsChooseAStateWithoutRestartingIt) {
    Make(R"({"bools": ["shut"], "integers": ["n"], "states": {"Zero": {}, "A": {}, "Low": {}, "High": {}}, "any": [
        {"to": "A", "when": "n == 1, !shut"}, {"to": "Low", "when": "n < 0"}, {"to": "High", "when": "n > 1"}]})");
    // The cases run in order on one animator. {1, true} meets no condition, since `shut` blocks A,
    // so Zero stays.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, "Zero"}, {1, true, "Zero"}, {2, true, "High"}, {-1, false, "Low"}, {1, false, "A"}};
    for (const auto& [number, shut, state] : cases) {
        animator->SetInt("n", number);
        animator->SetBool("shut", shut);
        Step();
        EXPECT_EQ(animator->stateName(), state);
    }
    // The condition for A holds on every frame. Half of the way to 4 is 2, which a restart on each
    // frame would not reach.
    Run(0.5f);
    EXPECT_EQ(Place().x, 2);
}

TEST_F(AnimatorTest, BlendsFromThePoseThatItLeaves) {
    Make(R"({"states": {"A": {"next": [{"to": "B", "blend": 1}]}, "B": {}}})");
    // A ends at 1 second and the blend is half done at 1.5: x is halfway from 4 to its rest at 0,
    // and y halfway from 0 to 8.
    Run(1.5f);
    EXPECT_EQ(Place(), Vec3(2, 4, 0));
    Run(1);
    EXPECT_EQ(Place(), Vec3(0, 8, 0));
}

TEST_F(AnimatorTest, ShowingItAgainStartsOverFromTheRestPose) {
    Make(R"({"keepPose": true, "triggers": ["cut"], "any": [{"to": "B", "when": "cut"}],
             "states": {"A": {"next": ["B"]}, "B": {}}})");
    Run(2);
    EXPECT_EQ(Place(), Vec3(4, 8, 0));
    // A cue given before hiding and one given while hidden must both be forgotten. A then starts
    // from rest and reaches x = 1 after a quarter of a second, with y back at 0.
    animator->Cue("cut");
    root->SetActive(false);
    animator->Cue("cut");
    root->SetActive(true);
    Run(0.25f);
    EXPECT_EQ(Place(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, AKeptValueThatNoStateSetsReturnsToItsRestWhenShownAgain) {
    Make(R"({"keepPose": true, "states": {"A": {"next": ["B"]}, "B": {"next": ["C"]}, "C": {}}})");
    // By now C is playing; it sets no label, so the one from B is kept.
    Run(2.5f);
    EXPECT_EQ(root->Get<ClipProbe>()->label, "B");
    root->SetActive(false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(root->Get<ClipProbe>()->label, "rest");
}

TEST_F(AnimatorTest, FollowsItsSpeedAndItsClock) {
    Make(R"({"states": {"Back": {"clip": "A", "speed": -1}}})");
    Time::SetScale(0);
    // Scaled time stands still, so the clip stays at its start, which for a negative speed is its
    // end, x = 4. In real time at a quarter speed, one second then takes it back by 1 to 3.
    Run(1);
    EXPECT_EQ(Place().x, 4);
    animator->realTime = true;
    animator->speed = 0.25f;
    Run(1);
    EXPECT_EQ(Place().x, 3);
}

TEST_F(AnimatorTest, ABehaviourThatHidesTheObjectEndsTheTransition) {
    Make(R"({"states": {"A": {"behaviours": ["Hider"], "next": ["B"]}, "B": {"behaviours": ["Announcer"]}}})");
    // The exit from A hides the object, so B is not entered and the animator still counts as in A.
    Run(2);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_TRUE(animator->IsIn("A"));
}

}  // namespace
}  // namespace tessera
