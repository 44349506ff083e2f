/*
 * Builds small rigs from JSON and steps them frame by frame to check how clips drive fields, fade,
 * fire events and report faults. Most tests hand their clips to Make, start them through the
 * player, let time pass with Run or Step and compare the root, Arm and their probes with values
 * worked out by hand. The fixture's references are empty until Make has run, so it has to come
 * before any use of them.
 */
#include "engine/animation/clip_player.h"

#include "tests/engine/animation/probe.h"
#include "tests/support/scene_test.h"

namespace tessera {

TESSERA_CLASS(ClipProbe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipPlayerTest : public SceneTest {
protected:
    // Takes the JSON object of clips and splices it into a rig of Rig, Body and Arm, with a probe
    // on Rig and on Arm. Arm's rest pose, y = 2 and a pitch of -10, is part of the sums in the
    // tests. A second call in a test points all the references at a new rig.
    void Make(const std::string& clips) {
        root = Build(R"({"name": "Rig", "components": {"ClipProbe": {}, "ClipPlayer": {"clips": {"clips": )" + clips +
                     R"(}}}, "children": [{"name": "Body", "children": [
                         {"name": "Arm", "position": [1, 2, 3], "euler": [-10, 0, 0], "components": {"ClipProbe": {}}}]}]})");
        player = root->Get<ClipPlayer>();
        probe = root->Get<ClipProbe>();
        arm = root->FindBelow("Arm");
    }
    /// In sixteenths of a second, which add up exactly.
    void Run(float seconds) { Step(RoundToInt(seconds * 16), 1.0 / 16); }
    // Tracks that name no object drive the object that holds the player, so the root's position
    // shows their result.
    Vec3 Place() const { return root->transform().localPosition(); }

    Ref<Object> root;
    Ref<Object> arm;
    Ref<ClipPlayer> player;
    Ref<ClipProbe> probe;
};

TEST_F(ClipPlayerTest, DrivesEveryKindOfTrackAndRestoresWhatTheNextClipLacks) {
    Make(R"({"all": {"length": 1, "easing": "Linear", "tracks": {
        "Arm:+position.y": [0, 2], "Body/Arm:+euler.x": [0, 60], "Arm:scale In": [1, 5], "Gone?:active": false,
        "Body:active": {"0": true, "0.25": false}, "ClipProbe.amount": {"0": 0, "1 Out": 8}, "ClipProbe.count": [0, 7],
        "ClipProbe.tint.a": [1, 0], "Arm:ClipProbe.tint": ["#ff0000", "#0000ff"], "ClipProbe.label": ["a", "b", "c"]}},
        "none": {"length": 1}})");
    player->Play("all");
    Run(0.25f);
    // Written from outside while the clip runs. The clip drives only tint.a here and position.y on
    // Arm, so the red of 0.25 and the x of 9 must survive, while the y of 0 is overwritten in the
    // next frame.
    probe->tint.r = 0.25f;
    arm->transform().SetLocalPosition({9, 0, 3});
    Run(0.25f);
    // Half way through, "+" tracks add to the rest pose: y is 2 + 1 and the pitch is -10 + 30.
    // "In" squares the progress, so the scale is 1 + 4 * 0.25 = 2, and "Out" mirrors that, so
    // amount is 8 * 0.75 = 6. A count of 3.5 rounds to 4. Three labels lie at 0, 0.5 and 1, which
    // makes "b" the current one. Arm is inactive through its parent Body, switched off at 0.25.
    EXPECT_EQ(arm->transform().localPosition(), Vec3(9, 3, 3));
    EXPECT_THAT(arm->transform().localEuler(), IsNear(Vec3(20, 0, 0), 0.01f));
    EXPECT_EQ(arm->transform().localScale(), Vec3(2));
    EXPECT_FALSE(arm->activeInScene());
    EXPECT_EQ(probe->amount, 6);
    EXPECT_EQ(probe->count, 4);
    EXPECT_EQ(probe->tint, (Color{0.25f, 1, 1, 0.5f}));
    EXPECT_EQ(arm->Get<ClipProbe>()->tint, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(probe->label, "b");

    // The empty clip has none of the tracks, so what "all" drove goes back to its rest: y to 2,
    // the label to "rest". The x of 9 was never driven and stays.
    player->Play("none");
    Step();
    EXPECT_EQ(arm->transform().localPosition(), Vec3(9, 2, 3));
    EXPECT_TRUE(arm->activeInScene());
    EXPECT_EQ(probe->label, "rest");
}

TEST_F(ClipPlayerTest, AClipThatPlaysOnceLeavesItsLastPoseAndIsNotRestartedByPlaying) {
    Make(R"({"open": {"length": 1, "tracks": {"position.x Linear": [0, 4]}}})");
    player->Play();
    Run(0.5f);
    // None of these four calls may disturb the running clip. After 0.75 of the length x is 3; a
    // restart at 0.5 would give 1.
    player->Play("open");
    player->BlendTo("open");
    player->Play("missing");
    player->State("missing").SetProgress(1);
    Run(0.25f);
    EXPECT_EQ(Place().x, 3);
    Run(1);
    EXPECT_EQ(Place().x, 4);
    EXPECT_FALSE(player->playing());
    // The pose stays at the last key although the time has gone back to the start.
    EXPECT_EQ(player->State("open").progress(), 0);

    player->Play("open");
    Run(0.25f);
    root->SetActive(false);
    EXPECT_FALSE(player->playing());
}

TEST_F(ClipPlayerTest, AHeldClipRunsOutsideItsLengthInBothDirections) {
    Make(R"({"sprint": {"length": 1, "wrap": "Hold", "tracks": {"position.x Linear": [0, 4]}}})");
    ClipState& sprint = player->State("sprint");
    sprint.SetProgress(1);
    sprint.speed = -2;
    player->BlendTo("sprint", 0.35f);
    // Time runs from 1 at speed -2, so 0.125 seconds lead to 0.75 and x = 3. The fade of 0.35
    // seconds is not over yet, but does not weaken the pose.
    Run(0.125f);
    EXPECT_EQ(Place().x, 3) << "with nothing to fade from it shows in full, from the time it was given";
    Run(0.875f);
    // 0.75 - 2 * 0.875 = -1. The time leaves the clip's length while the pose stays at the nearest
    // key; with speed 4 it then climbs to 3 in the same way.
    EXPECT_EQ(sprint.progress(), -1);
    EXPECT_EQ(Place().x, 0);
    sprint.speed = 4;
    Run(1);
    EXPECT_EQ(sprint.progress(), 3);
    EXPECT_EQ(Place().x, 4);
}

TEST_F(ClipPlayerTest, FadesWithinALayerAndCoversLowerLayersOnlyWhereItHasTracks) {
    // "walk" takes its length and its layer of -1 from "idle", so those two fade into each other,
    // while "shoot" lies in a layer above them. Its own "Once" outranks the Loop set on the
    // player.
    Make(R"({"idle": {"length": 1, "layer": -1, "tracks": {"position": [[0, 1, 0]]}},
             "walk": {"like": "idle", "tracks": {"position": [[8, 1, 0]]}},
             "shoot": {"length": 1, "wrap": "Once", "tracks": {"position.y": 5}}})");
    player->wrap = ClipWrap::Loop;
    player->Play("idle");
    for (int frame = 0; frame < 8; ++frame) {
        // Asked for anew in each frame, as game code does, the fade must go on instead of starting
        // over. Eight sixteenths make half of it, so x is half way from 0 to 8.
        player->BlendTo("walk", 1);
        Run(0.0625f);
    }
    EXPECT_EQ(Place(), Vec3(4, 1, 0));
    Run(0.5f);
    EXPECT_EQ(player->playingClip(), "walk");

    player->BlendTo("shoot", 0.5f);
    Run(0.25f);
    // Half faded in, "shoot" lifts y from 1 towards 5, to 3. It has no track for x, which stays
    // with "walk". Once it has ended, y falls back to 1.
    EXPECT_EQ(Place(), Vec3(8, 3, 0));
    Run(1.25f);
    EXPECT_EQ(Place(), Vec3(8, 1, 0));

    player->BlendToAlone("shoot", 0.25f);
    Run(0.25f);
    EXPECT_FALSE(player->IsPlaying("walk"));
}

TEST_F(ClipPlayerTest, FiresEachEventOnceAPassInOrder) {
    Make(R"({"beat": {"length": 1, "events": [{"at": 1, "method": "ClipProbe.Note", "argument": "z"},
        {"at": 0, "method": "ClipProbe.Note", "argument": "a"}, {"at": 0.5, "method": "ClipProbe.Note", "argument": "m"}]}})");
    const auto callsOver = [&](ClipWrap wrap, float speed, float seconds) {
        // A clip that is already playing is not restarted by Play, and a held one does not end by
        // itself, so each case has to stop it first. The exchange empties the record for the next
        // case.
        player->Stop();
        player->wrap = wrap;
        player->State("beat").speed = speed;
        player->Play("beat");
        Run(seconds);
        return std::exchange(probe->calls, {});
    };
    EXPECT_EQ(callsOver(ClipWrap::Once, 1, 2), "amz");
    EXPECT_EQ(callsOver(ClipWrap::Hold, 1, 2), "amz");
    EXPECT_EQ(callsOver(ClipWrap::Once, -1, 2), "zma");
    EXPECT_EQ(callsOver(ClipWrap::Loop, 1, 1.75f), "amzam");
    // A single frame covers 44 / 16 = 2.75 lengths, so two full passes and the first two events of
    // a third must all fire within it.
    EXPECT_EQ(callsOver(ClipWrap::Loop, 44, 0.0625f), "amzamzam");
}

TEST_F(ClipPlayerTest, EventsReachOtherObjectsAndMayDestroyThePlayer) {
    const Ref<Object> far = Build(R"({"name": "Far", "components": {"ClipProbe": {}}})");
    // All three events fall due in the same frame and run in the order of the list. Arm has to be
    // met before Vanish destroys the rig that holds it, and "late" is then left without a probe to
    // reach.
    Make(R"({"end": {"events": [{"at": 0.1, "target": "#Far", "method": "ClipProbe.Meet", "object": "Arm"},
        {"at": 0.1, "method": "ClipProbe.Vanish"}, {"at": 0.1, "method": "ClipProbe.Note", "argument": "late"}]}})");
    player->Play("end");
    Run(0.25f);
    EXPECT_EQ(far->Get<ClipProbe>()->calls, "Arm");
    EXPECT_FALSE(root);
}

TEST_F(ClipPlayerTest, ReportsATrackThatFitsNothingOnce) {
    Make(R"({"a": {"length": 1, "tracks": {"Leg:euler.x": 5, "ClipProbe.amount": "much", "position.x": 2}}})");
    player->Play("a");
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Leg"), HasSubstr("much")));
    EXPECT_EQ(Place().x, 2);

    // Refused in every frame, it is still said once: added to its rest, the key is too large to be a place.
    Make(R"({"b": {"length": 1, "tracks": {"+position.x Linear": [3e38, 3e38]}}})");
    // Must precede Play, so that it counts as the rest. 3e38 fits a float, but the sum of 6e38 is
    // beyond its limit of about 3.4e38.
    root->transform().SetLocalPosition({3e38f, 0, 0});
    player->Play("b");
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("finite")));
}

TEST_F(ClipPlayerTest, ASetExtendsAnotherTrackByTrack) {
    WriteResource("clips/base.json",
                  R"({"clips": {"a": {"length": 1, "tracks": {"position.x": 1, "position.y": 2, "position.z": 3}}}})");
    Make(R"({"unused": {"length": 1}})");
    player->SetClips(Assets::Make<ClipSet>(
        Value::FromJson(R"({"extends": "base", "clips": {"a": {"tracks": {"position.y": 7, "position.z": null}}}})")));
    // Length and x come from the base, y is replaced, and null removes the track for z, which
    // therefore stays at 0.
    player->Play("a");
    Step();
    EXPECT_EQ(Place(), Vec3(1, 7, 0));
}

TEST_F(ClipPlayerTest, MalformedSetsNameTheFileAndThePlace) {
    // Each first string completes the text that the loop begins: it holds the value of clip "a"
    // and the brace that closes "clips". That lets the later cases add a "machine" beside the
    // clips.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"tracks": {"euler.x": [0, 1]}}})", "clips.a.tracks.euler.x"},
        {R"({"length": 1, "tracks": {"euler": [0, 90, 0]}}})", "[x, y, z]"},
        {R"({"tracks": {"euler.x": {"1": 0, "0.5": 1}}}})", "in order"},
        {R"({"tracks": {"euler.x": {"1 Wobbly": 0}}}})", "Wobbly"},
        {R"({"length": 1, "tracks": {"euler.x": 1, "+euler": [[0, 0, 0]]}}})", "same thing"},
        {R"({"length": 1, "tracks": {"ClipProbe.size": 1}}})", "no field \"size\""},
        {R"({"events": [{"at": 1, "method": "ClipProbe.Note"}]}})", "events[0]"},
        {R"({"like": "a"}})", "before this one"},
        {R"({"length": 1}}, "machine": {"any": ["b"]})", "no state \"b\""},
        {R"({"length": 1}}, "machine": {"integers": ["n"], "any": [{"to": "a", "when": "n = 1"}]})", "machine.any[0]"},
        {R"({"length": 1}}, "machine": {"states": {"a": {"behaviours": ["ClipProbe"]}}})", "no state behaviour"},
    };
    for (const auto& [rest, complaint] : cases) {
        WriteResource("clips/bad.json", R"({"clips": {"a": )" + rest + "}");
        EXPECT_THAT(ErrorOf([] { Assets::Load<ClipSet>("bad"); }),
                    AllOf(HasSubstr("clips/bad.json"), HasSubstr(complaint)));
    }
}

TEST_F(ClipPlayerTest, TheHumanoidAimsStraightAhead) {
    root = Build(R"({"extends": "characters/humanoid", "components": {"ClipPlayer": {"clips": "humanoid"}}})");
    root->Get<ClipPlayer>()->Play("run");
    root->Get<ClipPlayer>()->BlendTo("pistolAim");
    Run(1);
    // The aim has to hold while the run goes on beneath it. The hand's downward axis is the one
    // that points along the aim.
    EXPECT_LT(Angle(-root->FindBelow("Hand")->transform().up(), kForward), 3);
}

}  // namespace
}  // namespace tessera
