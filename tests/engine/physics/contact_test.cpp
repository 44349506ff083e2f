/*
 * Checks which contact and trigger calls reach which listeners, and when. The tests hang contact
 * diaries on objects, step the physics a counted number of times and compare the recorded words
 * and the number of stays. The first step of a touch gives an enter or a hit and each later one a
 * stay, so ten steps of touching make one entry and nine stays. Taking the entries empties the
 * diary but leaves the count of stays, which runs on through a test.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace tessera {

// Scenes below list "ContactDiary" by name among their components. The class itself stands in a
// header that several test files include, so its registration is kept to this one source file.
TESSERA_CLASS(ContactDiary);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContactTest : public PhysicsTest {
protected:
    // The trigger reaches 2 each way from its position, so whatever is put at the same place
    // begins inside it.
    Ref<ContactDiary> Zone(Vec3 position = {}) {
        return Put("Zone", position, R"("BoxCollider": {"isTrigger": true, "size": 4})")->Add<ContactDiary>();
    }
    // Being kinematic, it has a body but does not fall out of the zone between steps.
    Ref<Object> Visitor() { return Put("Visitor", {}, R"("CapsuleCollider": {}, "Rigidbody": {"isKinematic": true})"); }
};

TEST_F(ContactTest, ATriggerReportsOnlyWhatHasABodyAndOnlyRealComingsAndGoings) {
    const Ref<ContactDiary> zone = Zone();
    Put("Scenery", {}, R"("BoxCollider": {})");
    const Ref<Object> visitor = Visitor();
    const Ref<ContactDiary> own = visitor->Add<ContactDiary>();
    for (int step = 0; step < 10; ++step) {
        // The collider changes its shape in each step of the touch, and this must not show up as
        // an exit and a new enter.
        visitor->Get<CapsuleCollider>()->SetHeight(1 + step * 0.1f);
        StepPhysics();
    }
    EXPECT_THAT(zone->Take(), ElementsAre("enter Visitor"));
    // Scenery lies in the zone throughout but has no body, so the stays are the visitor's alone.
    EXPECT_EQ(zone->stays, 9);

    for (const float x : {50.0f, 0.0f}) {
        visitor->transform().SetPosition({x, 0, 0});
        StepPhysics();
    }
    EXPECT_THAT(own->Take(), ElementsAre("enter Zone", "exit Zone", "enter Zone"));

    // Drops the exit and enter of the trip to x = 50, so that only what follows is compared.
    zone->Take();
    visitor->SetActive(false);
    StepPhysics();
    visitor->SetActive(true);
    StepPhysics();
    Destroy(visitor);
    StepPhysics(2);
    // The one entry comes from switching the visitor back on. Neither switching it off nor
    // destroying it counts as an exit.
    EXPECT_THAT(zone->Take(), ElementsAre("enter Visitor"));
}

TEST_F(ContactTest, ListenersThatComeAndGoDuringATouchHearOnlyWhileThere) {
    Zone();
    const Ref<Object> visitor = Visitor();
    StepPhysics();
    // The touch is already under way, so the new listener gets a stay in both of the next steps.
    const Ref<ContactDiary> first = visitor->Add<ContactDiary>();
    StepPhysics(2);
    EXPECT_EQ(first->stays, 2);

    DestroyNow(first);
    const Ref<ContactDiary> second = visitor->Add<ContactDiary>();
    const Ref<ContactDiary> third = visitor->Add<ContactDiary>();
    StepPhysics();
    DestroyNow(second);
    StepPhysics();
    // A held reference still reads a destroyed diary, whose count has stood still since.
    EXPECT_EQ(first->stays, 2);
    EXPECT_EQ(second->stays, 1);
    EXPECT_EQ(third->stays, 2);

    // Five, more than are held without an allocation: each still hears once a step.
    std::vector<Ref<ContactDiary>> crowd;
    for (int i = 0; i < 4; ++i) crowd.push_back(visitor->Add<ContactDiary>());
    StepPhysics();
    EXPECT_EQ(third->stays, 3);
    for (const Ref<ContactDiary>& each : crowd) EXPECT_EQ(each->stays, 1);
}

TEST_F(ContactTest, ACollisionTellsEachSideOfTheOtherAndSleepIsNoExit) {
    const Ref<ContactDiary> ground = Patchwork()->Add<ContactDiary>();
    const Ref<Rigidbody> body = Crate({1, 2, 5});
    const Ref<ContactDiary> crate = body->object().Add<ContactDiary>();
    StepSeconds(2);
    ASSERT_TRUE(body->asleep());
    // The crate has come to rest and fallen asleep, and still there is no "leave" after the hit.
    EXPECT_THAT(crate->Take(), ElementsAre("hit Blocks"));
    EXPECT_EQ(crate->last.tag, "Wood");
    EXPECT_THAT(crate->last.points.at(0).normal, IsNear(kUp, 1e-3f));
    EXPECT_NEAR(crate->last.points.at(0).point.y, 0, 0.01);
    EXPECT_EQ(ground->last.body, body);
    // Each side gets the normal that points towards itself: up for the crate, down for the ground,
    // which has no body and is told all the same.
    EXPECT_THAT(ground->last.points.at(0).normal, IsNear(kDown, 1e-3f));

    body->AddImpulse(kUp * 5.0f);
    StepPhysics(3);
    EXPECT_THAT(crate->Take(), ElementsAre("leave Blocks"));
}

TEST_F(ContactTest, AChildColliderHasItsOwnLayerAndAChildBodyItsOwnContacts) {
    const Ref<Object> parent = Build(R"({"name": "Parent", "layer": 11,
        "components": {"Rigidbody": {"isKinematic": true}, "ContactDiary": {}}, "children": [
        {"name": "Lean", "layer": 20, "components": {"SphereCollider": {}, "ContactDiary": {}}},
        {"name": "Cell", "position": [9, 0, 0],
         "components": {"SphereCollider": {}, "Rigidbody": {"isKinematic": true}, "ContactDiary": {}}}]})");
    Zone()->object().SetLayer(12);
    Zone({9, 0, 0})->object().SetName("Far");
    StepPhysics();
    // The parent has no collider and hears through Lean, which has no body of its own. It hears
    // nothing of Far, since Cell has a body and keeps its contacts to itself.
    EXPECT_THAT(parent->Get<ContactDiary>()->entries, ElementsAre("enter Zone"));
    EXPECT_THAT(parent->Child(0)->Get<ContactDiary>()->entries, ElementsAre("enter Zone"));
    EXPECT_THAT(parent->Child(1)->Get<ContactDiary>()->entries, ElementsAre("enter Far"));
}

TEST_F(ContactTest, AColliderTellsTheNearestBodyAboveItAsBodiesComeAndGo) {
    const Ref<Object> parent = Build(R"({"name": "Parent",
        "components": {"Rigidbody": {"isKinematic": true}, "ContactDiary": {}}, "children": [
        {"name": "Middle", "components": {"ContactDiary": {}}, "children": [
            {"name": "Lean", "components": {"SphereCollider": {}}}]}]})");
    const Ref<ContactDiary> outer = parent->Get<ContactDiary>();
    const Ref<ContactDiary> inner = parent->FindChild("Middle")->Get<ContactDiary>();
    Zone();
    StepPhysics(2);
    EXPECT_EQ(outer->stays, 1);

    const Ref<Rigidbody> nearer = inner->object().Add<Rigidbody>();
    // Set before the next step, so that the new body is not pulled away by gravity.
    nearer->isKinematic = true;
    StepPhysics(2);
    EXPECT_EQ(outer->stays, 1);
    // Two stays in two steps: the touch passes to the nearer body as one already running, without
    // a new enter. The outer body's count stands still meanwhile.
    EXPECT_EQ(inner->stays, 2);

    DestroyNow(nearer);
    StepPhysics(2);
    // With the nearer body gone, the outer one takes the touch up again, and its count goes from 1
    // to 3.
    EXPECT_EQ(outer->stays, 3);
    EXPECT_EQ(inner->stays, 2);
}

TEST_F(ContactTest, AStillTriggerHearsOfWhatComesToRoamAndOneThatRoamsOfWhatStandsStill) {
    const Ref<ContactDiary> zone = Zone();
    const Ref<Object> crate = Put("Crate", {}, R"("BoxCollider": {})");
    StepPhysics(2);
    // Neither side has a body yet, so the overlap goes unreported.
    EXPECT_THAT(zone->Take(), IsEmpty());

    for (int time = 0; time < 2; ++time) {
        const Ref<Rigidbody> body = crate->Add<Rigidbody>();
        body->isKinematic = true;
        StepPhysics(2);
        EXPECT_THAT(zone->Take(), ElementsAre("enter Crate"));
        DestroyNow(body);
        StepPhysics(2);
        // Losing its body ends the touch with an exit, although the crate has not moved. The
        // second round shows that this can be repeated.
        EXPECT_THAT(zone->Take(), ElementsAre("exit Crate"));
    }

    zone->object().Add<Rigidbody>()->isKinematic = true;
    StepPhysics(2);
    EXPECT_THAT(zone->Take(), ElementsAre("enter Crate"));
}

TEST_F(ContactTest, ATurnedBoxTriggerHoldsWhatLiesWithinItAndNotWhatLiesOnlyWithinItsBounds) {
    const Ref<ContactDiary> zone = Zone();
    // The turn must come before the balls are placed, because their places are converted through
    // this transform.
    zone->transform().SetEuler({0, 30, 0});
    // In the zone's own frame, where it reaches 2 each way: wholly inside near a corner, across a face, and two places
    // outside it that a turn of the other way, or none, would put inside.
    const std::pair<std::string_view, Vec3> balls[] = {{"Inside", {1.6f, 0, 1.6f}},
                                                       {"Across", {1.9f, 0, 0}},
                                                       {"Out", {2.32f, 0, -0.62f}},
                                                       {"Beyond", {-0.62f, 0, 2.32f}}};
    // Each ball has a radius of 0.2. Out reaches in to 2.32 - 0.2 = 2.12, just outside the face at
    // 2, yet the turned zone's bounds reach 2.73 each way in the world and hold it.
    for (const auto& [name, place] : balls) {
        Put(name, zone->transform().PointToWorld(place),
            R"("SphereCollider": {"radius": 0.2}, "Rigidbody": {"isKinematic": true})");
    }
    // No mesh is named here, so there is no surface to meet, and the zone must stay silent about
    // it.
    Put("Hollow", {}, R"("MeshCollider": {}, "Rigidbody": {"isKinematic": true})");
    StepPhysics(2);
    EXPECT_THAT(zone->Take(), testing::UnorderedElementsAre("enter Inside", "enter Across"));
}

TEST_F(ContactTest, LayersThatDoNotMeetPassThroughOneAnother) {
    // Must be written before anything touches the layers, as the settings are read at that moment.
    // The pair lets layer 5 fall through layer 0, where the floor is.
    WriteResource("settings/physics.json", R"({"passThrough": [[5, 0]]})");
    Floor();
    const std::array crates{Crate({0, 0.5f, 0}), Crate({3, 0.5f, 0})};
    crates[0]->object().SetLayer(5);
    crates[1]->object().SetLayer(6);
    StepSeconds(2);
    EXPECT_LT(crates[0]->transform().position().y, -5);
    EXPECT_NEAR(crates[1]->transform().position().y, 0.5, 0.01);

    // The change comes while the crate already rests on the floor, and it must still drop.
    Physics::SetLayersMeet(0, 6, false);
    StepSeconds(2);
    EXPECT_LT(crates[1]->transform().position().y, -5);
}

TEST_F(ContactTest, ABadLayerInTheSettingsIsNamed) {
    // The first pair is good and the second holds 32, one past the highest layer, so the error
    // must name index 1.
    WriteResource("settings/physics.json", R"({"passThrough": [[1, 2], [3, 32]]})");
    // The settings are read when the layers are first touched.
    Physics::SetLayersMeet(0, 0, true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("physics.json: passThrough[1]")));
}

TEST_F(ContactTest, AShellSkipsNeitherAThinTriggerNorAThinWall) {
    Put("Curtain", {0, 0, 11}, R"("BoxCollider": {"size": [9, 9, 0.05], "isTrigger": true})");
    Put("Wall", {0, 0, 21}, R"("BoxCollider": {"size": [9, 9, 0.05]})");
    // Seven steps at 4 units each would carry the shell past this wall too, so slipping through
    // the first one would show in the diary.
    Put("Behind", {0, 0, 22}, R"("BoxCollider": {"size": [9, 9, 0.05]})");
    for (const char* collider : {R"("BoxCollider": {"size": 0.2})", R"("SphereCollider": {"radius": 0.1})"}) {
        const Ref<Object> shell = Put("Shell", {}, fmt::format(R"({}, "Rigidbody": {{}})", collider));
        const Ref<ContactDiary> diary = shell->Add<ContactDiary>();
        float depth = 0;
        // Runs for the curtain and again for the wall, so the last value kept is the depth at the
        // hit: the wall's face at 20.975 less the shell's half size of 0.1.
        diary->onEnter = [&](Collider&) { depth = shell->transform().position().z; };
        shell->Get<Rigidbody>()->SetVelocity({0, 0, 200});
        StepPhysics(7);
        EXPECT_THAT(diary->entries, ElementsAre("enter Curtain", "exit Curtain", "hit Wall"));
        EXPECT_NEAR(depth, 20.875, 0.02);
        DestroyNow(shell);
    }
}

TEST_F(ContactTest, AFastTriggerMeetsAThinColliderThatItPassesInOneStep) {
    Put("Pane", {0, 0, 11}, R"("BoxCollider": {"size": [9, 9, 0.05]})");
    const Ref<Object> sweep =
        Put("Sweep", {}, R"("BoxCollider": {"isTrigger": true, "size": 0.2}, "Rigidbody": {"useGravity": false})");
    const Ref<ContactDiary> diary = sweep->Add<ContactDiary>();
    // At 4 units a step the trigger stands at 8 and then at 12, so it never overlaps the pane at
    // the end of a step.
    sweep->Get<Rigidbody>()->SetVelocity({0, 0, 200});
    StepPhysics(7);
    EXPECT_THAT(diary->Take(), ElementsAre("enter Pane", "exit Pane"));
}

TEST_F(ContactTest, ACallMayDestroySwitchOffAndFail) {
    const Ref<ContactDiary> shredder = Zone();
    const Ref<ContactDiary> second = Zone();
    const Ref<Object> visitor = Visitor();
    const Ref<ContactDiary> own = visitor->Add<ContactDiary>();
    // The visitor dies inside the first call, so neither its own diary nor the second zone may
    // hear of the touch afterwards.
    shredder->onEnter = [](Collider& other) { DestroyNow(other.object()); };
    StepPhysics(2);
    EXPECT_FALSE(visitor);
    EXPECT_THAT(own->entries, IsEmpty());
    EXPECT_THAT(second->entries, IsEmpty());

    shredder->onEnter = [&](Collider&) {
        // Once switched off, the zone gets no call for the second visitor, so the error appears
        // only once. The throw must not keep the other zone from hearing of both.
        shredder->object().SetActive(false);
        throw Error("spent");
    };
    Visitor();
    Visitor();
    StepPhysics(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("spent")));
    EXPECT_THAT(second->entries, ElementsAre("enter Visitor", "enter Visitor"));
}

}  // namespace
}  // namespace tessera
