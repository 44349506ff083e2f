/*
 * Checks at which point of a frame coroutines and delayed calls resume, what ends them and what
 * they outlive. Probes note labels in a shared journal, whose text the tests compare with the
 * expected order. Reading the journal empties it, so a check covers what was noted since the last
 * read, and a bare Journal() call drops the notes of the setup. Step runs frames of 1/60 s unless
 * given another length, which turns the waits into frame counts.
 */
#include "engine/scene/scenes.h"
#include "tests/engine/scene/probe.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RoutineTest = ProbeTest;

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
template <class Awaited>
Routine NoteAfter(Ref<Probe> probe, Awaited awaited, std::string label) {
    co_await std::move(awaited);
    probe->Note(label);
}

TEST_F(RoutineTest, EachWaitResumesAtItsPointOfTheFrame) {
    const Ref<Probe> probe = Object::Create("A")->Add<BusyProbe>();
    probe->StartRoutine(NoteAfter(probe, EndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(probe, NextFrame(), "next"));
    probe->StartRoutine(NoteAfter(probe, NextPhysicsStep(), "stepped"));
    probe->CallAfter(0, "Ping");
    Journal();
    runtime().Frame(0.03, [&] { probe->Note("draw"); });
    EXPECT_EQ(Journal(), "A.first A.physics A.stepped A.frame A.next A.ping A.late A.draw A.end");
}

TEST_F(RoutineTest, ATimedWaitLastsAtLeastAFrameAndOnlyRealTimeRunsInAPause) {
    const Ref<Probe> probe = AddProbe("A");
    // Starting the wait inside a delayed call puts it in mid-frame; even zero seconds must not end
    // within that same frame.
    probe->CallAfter(0, [&] { probe->StartRoutine(NoteAfter(probe, Seconds(0), "zero")); });
    Step();
    EXPECT_EQ(Journal(), "");

    probe->StartRoutine(NoteAfter(probe, Seconds(0.1f), "game"));
    probe->StartRoutine(NoteAfter(probe, RealSeconds(0.1f), "real"));
    Time::SetScale(0);
    // Five frames are 0.083 s, short of 0.1. The sixth completes the real wait, while the game
    // wait still has its whole 0.1 s to go.
    Step(5);
    EXPECT_EQ(Journal(), "A.zero");
    Step();
    EXPECT_EQ(Journal(), "A.real");
    Time::SetScale(1);
    Step(6);
    EXPECT_EQ(Journal(), "A.game");
}

TEST_F(RoutineTest, ATinyTimeScaleStillAdvancesAndALongFrameIsClamped) {
    // A frame of 5 s adds only 0.1 s of game time, so 10000 of them give 1000.
    Step(10000, 5);
    EXPECT_NEAR(Time::Now(), 1000, 0.01);
    EXPECT_EQ(Time::Real(), 50000);
    // Near 1000 a float moves in steps of about 0.00006, far more than the 0.00000017 s that a
    // frame adds here, so the difference is taken in double.
    const double before = Time::Exact();
    Time::SetScale(0.00001f);
    Step(60);
    EXPECT_NEAR(Time::Exact() - before, 0.00001, 1e-9);
}

TEST_F(RoutineTest, ARoutineAwaitsAnotherInlineOrByItsHandle) {
    const Ref<Probe> probe = AddProbe("A");
    probe->StartRoutine(NoteAfter(probe, NoteAfter(probe, NextFrame(), "inner"), "outer"));
    const RoutineHandle other = probe->StartRoutine(NoteAfter(probe, Seconds(0.03f), "other"));
    probe->StartRoutine(NoteAfter(probe, other, "waited"));
    Step();
    EXPECT_EQ(Journal(), "A.inner A.outer");
    Step();
    probe->StartRoutine(NoteAfter(probe, other, "at once"));
    EXPECT_EQ(Journal(), "A.other A.waited A.at once");
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesForGoodButDisablingAndDelayedCallsCarryOn) {
    const Ref<Probe> probe = AddProbe("A");
    probe->StartRoutine(probe->Tick("tick"));
    probe->CallEvery(0.05f, 0.05f, "Ping");
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(Journal(), "A.tick A.disable A.tick");

    probe->object().SetActive(false);
    probe->StartRoutine(probe->Tick("never"));
    // The pings count on while the object is inactive: 1 + 2 + 3 frames make 0.1 s, two periods of
    // 0.05.
    Step(2);
    probe->object().SetActive(true);
    Step(3);
    EXPECT_EQ(Journal(), "A.ping A.ping");

    DestroyNow(probe);
    Step(6);
    EXPECT_EQ(Journal(), "A.destroy");
}

TEST_F(RoutineTest, StoppingByNameEndsOnlyThatComponentsRoutinesStartedByThatName) {
    const Ref<Probe> a = AddProbe("A"), b = AddProbe("B");
    a->StartRoutine("Tick", a->Tick("named"));
    // A routine started by a message counts under the message's name, so StopRoutines ends "sent"
    // along with "named".
    a->object().Send("Tick", "sent");
    a->StartRoutine(a->Tick("plain"));
    b->StartRoutine("Tick", b->Tick("named"));
    a->StopRoutines("Tick");
    Journal();
    Step();
    EXPECT_EQ(Journal(), "A.plain B.named");
}

Routine EndItself(Ref<Probe> probe, std::function<void()> end) {
    const std::string local = "a text long enough to live on the heap";
    co_await NextFrame();
    // This may stop the routine or destroy its owner while it runs. The frame, and with it the
    // heap text of `local`, must last until the next suspension.
    end();
    probe->Note(local.substr(2, 4));
    co_await NextFrame();
    probe->Note("never");
}

TEST_F(RoutineTest, ARoutineThatEndsItselfFinishesItsStep) {
    const Ref<Probe> probe = AddProbe("A");
    probe->StartRoutine(EndItself(probe, [&] { probe->StopAllRoutines(); }));
    Step(3);
    EXPECT_EQ(Journal(), "A.text");
    probe->StartRoutine(EndItself(probe, [&] { DestroyNow(probe->object()); }));
    Step(3);
    EXPECT_EQ(Journal(), "A.disable A.destroy A.text");
}

TEST_F(RoutineTest, AnotherComponentsRoutineOutlastsThatComponentUntilTheSceneChanges) {
    WriteResource("scenes/dev/Next.json", "{}");
    const Ref<Probe> runner = AddProbe("Runner");
    runner->object().KeepAcrossScenes();
    AddProbe("Lender");
    runner->StartRoutine(NoteAfter(runner, Named("Lender")->Tick("tick"), "never"));
    DestroyNow(Named("Lender")->object());
    Journal();
    // The runner's routine still holds the Lender's coroutine, so the destroyed probe stays alive
    // and ticks. Loading a scene drops it after one more tick.
    Step(2);
    ASSERT_EQ(Probe::instances, 2);
    Scenes::Load("Next");
    Step(3);
    EXPECT_EQ(Journal(), "Lender.tick Lender.tick Lender.tick");
    EXPECT_EQ(Probe::instances, 1);
}

TEST_F(RoutineTest, AnObjectThatIsShownAgainWhileBeingHiddenKeepsTheRoutinesOfThoseNotYetDisabled) {
    const Ref<Probe> parent = AddProbe("A"), child = AddProbe("B");
    child->object().SetParent(parent->object());
    child->StartRoutine(child->Tick("tick"));
    // The parent is disabled first and shows itself again at once, before the child's turn comes.
    On("A.disable", [](Probe& probe) { probe.object().SetActive(true); });
    parent->object().SetActive(false);
    Step();
    EXPECT_EQ(Journal(), "B.tick A.disable A.enable B.tick");
}

TEST_F(RoutineTest, ARepeatingCallFasterThanTheFramesStopsInAPause) {
    // The interval would fit three times into a frame, yet a frame makes one call.
    AddProbe("A")->CallEvery(0.005f, 0, "Ping");
    Step(3);
    Time::SetScale(0);
    Step(3);
    EXPECT_EQ(Journal(), "A.ping A.ping A.ping");
}

TEST_F(RoutineTest, AnErrorEndsItsRoutineAndThoseThatItIsPartOf) {
    const Ref<Probe> probe = AddProbe("A");
    // The empty reference throws in the inner routine once it resumes; the outer one ends without
    // its note, and a single error is logged.
    const RoutineHandle handle = probe->StartRoutine(NoteAfter(probe, NoteAfter({}, NextFrame(), ""), "outer"));
    Step(2);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(Journal(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A (Probe): an empty reference")));
}

TEST_F(RoutineTest, DelayedCallsAreCancelledByName) {
    const Ref<Probe> probe = AddProbe("A");
    probe->CallAfter(0.01f, "Ping");
    probe->CallAfter(0.01f, [&] { probe->Note("kept"); });
    EXPECT_TRUE(probe->HasPendingCall("Ping"));
    probe->CancelCalls("Ping");
    Step(2);
    EXPECT_EQ(Journal(), "A.kept");
}

}  // namespace
}  // namespace tessera
