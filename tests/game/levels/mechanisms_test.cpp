/*
 * Builds small scenes from JSON, steps them by frames or seconds, and checks what doors, gates,
 * platforms, lifts, triggers, hurting zones and small decor do. The door and gate tests share one
 * doorway scene, whose parts point at each other by paths such as /Door; they read the outcome
 * from the lamp's colour and from the clip that the door plays. Timed behaviour is looked at just
 * before or just after it is due, so the stepped lengths depend on the timers written in the JSON.
 * The unlock sound test runs beside the range's player instead and reads the mixer's voices frame
 * by frame.
 */
#include <set>
#include "engine/animation/clip_player.h"
#include "engine/assets/asset.h"
#include "engine/audio/mixer.h"
#include "engine/base/per_run.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/decor/decor.h"
#include "game/levels/objects/breakable_object.h"
#include "game/levels/triggers/doors.h"
#include "game/levels/triggers/lifts.h"
#include "game/levels/triggers/triggers.h"

#include "tests/driver/range_test.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// Something that can walk into triggers: the player when tagged so, anything else otherwise.
std::string Walker(std::string_view name, std::string_view tag, Vec3 at) {
    // Doubled braces come out of fmt::format as single ones, and the single pairs take the
    // arguments. Without gravity the body stays where it is put, so a walker at the origin remains
    // inside a trigger built there.
    return fmt::format(R"({{"name": "{}", "tag": "{}", "position": [{}, {}, {}],
        "components": {{"BoxCollider": {{"size": 0.5}}, "Rigidbody": {{"useGravity": false}}}}}})",
                       name, tag, at.x, at.y, at.z);
}

// The helpers keep no state and look objects up by name on each call, so a scene holding the Lamp
// or the Door must be built before they are used.
class MechanismTest : public SceneTest {
protected:
    // Reads the material that the lamp's renderer holds now, so it shows the last colour the lock
    // gave it.
    Color LockColour() { return Find::ByName("Lamp")->Get<MeshRenderer>()->material()->color; }
    /// A door or gate with its lock, its trigger, and an object that the trigger hides; `extra` joins them.
    void BuildDoorway(std::string_view door, std::string_view extra = "") {
        // The trigger lies at the origin and the door 20 units away, so a walker in the doorway
        // touches nothing but the trigger. `extra` is set between two array elements and must
        // therefore end with its own comma. The last argument picks the trigger's field: text
        // starting with "doorOpen", quotes included, gives doorToOpen, and anything else gives
        // gateToOpen.
        Build(fmt::format(R"([{{"name": "Lamp", "components": {{"MeshFilter": {{}}, "MeshRenderer": {{}}}}}},
            {{"name": "Door", "position": [0, 0, 20],
             "components": {{"ClipPlayer": {{"clips": "props/door"}}, {}}}, "children": [{{"name": "Leaf"}}]}},
            {{"name": "Secret", "position": [0, 0, 30]}}, {}
            {{"name": "Doorway", "components": {{"BoxCollider": {{"isTrigger": true, "size": 2}},
              "PlayerTrigger": {{"{}": "/Door", "objectsToActivate": ["/Secret"]}}}}}}])",
                          door, extra, door.starts_with(R"("doorOpen")") ? "doorToOpen" : "gateToOpen"));
    }
    // The area number is what ties an enemy to a door; it has no collider here, so it cannot set
    // off the doorway.
    Ref<Object> Enemy(std::string_view name, int area) {
        return Build(fmt::format(R"({{"name": "{}", "position": [5, 0, 0],
            "components": {{"EnemyAreaID": {{"areaID": {}}}}}}})",
                                 name, area));
    }
    // Doors and gates are both judged by this one clip, which the ClipPlayer on the Door object
    // plays.
    static bool Opening() { return Find::ByName("Door")->Get<ClipPlayer>()->IsPlaying("doorOpenSample1"); }
    /// With the player standing in the doorway all along, the clip runs once and then rests.
    void ExpectOpensOnce() {
        // Needs a lock that is already free and a player already built in the doorway, since
        // nothing here unlocks or moves anything.
        Step(2);
        // Stops the test if the clip never began; otherwise the check for rest below would pass
        // for a door that had not moved at all.
        ASSERT_TRUE(Opening());
        StepSeconds(2.5f);
        EXPECT_FALSE(Opening()) << "it began again over the player";
    }
};

TEST_F(MechanismTest, ADoorUnlocksWithinItsCheckOnceItsAreaIsClearAndOpensOnlyThen) {
    // Three enemies differ in one respect each: Guard is in the door's area and awake, Elsewhere
    // is in area 3, and Asleep is in area 2 but switched off. They are built before the door, so
    // they are there when it first gathers its enemies.
    const Ref<Object> guard = Enemy("Guard", 2);
    Enemy("Elsewhere", 3);
    Enemy("Asleep", 2)->SetActive(false);
    BuildDoorway(R"("doorOpen": {"Area": 2, "checkTimer": 0.5, "lockIndicator": "/Lamp"})");
    Step();
    const Ref<doorOpen> door = Find::ByName("Door")->Get<doorOpen>();
    EXPECT_EQ(LockColour(), (Color{1, 0, 0}));
    // Guard alone is counted.
    EXPECT_EQ(door->areaEnemies.size(), 1);
    // The object is expected to be inactive, so the search has to take in inactive ones too.
    EXPECT_FALSE(Find::ByName("Secret", Search::All)->active());

    const Ref<PlayerTrigger> doorway = Find::ByName("Doorway")->Get<PlayerTrigger>();
    Build(Walker("Player", "Player", {0, 0, 0}));
    // The player is noticed while the lock still holds. He is not moved again, so the later
    // opening has to come from the mark he left and not from a new entry.
    Step(2);
    EXPECT_TRUE(doorway->passed);
    EXPECT_TRUE(Find::ByName("Secret")->active()) << "what the trigger hides shows even while the door is locked";
    EXPECT_FALSE(Opening());

    Destroy(guard);
    // Slightly longer than the 0.5 second check, so one check falls within it wherever the timer
    // stood when the guard was removed.
    StepSeconds(0.55f);
    EXPECT_TRUE(door->unlocked) << "the switched-off enemy holds nothing";
    EXPECT_EQ(LockColour(), (Color{0, 1, 0}));
    EXPECT_TRUE(Opening());
}

TEST_F(MechanismTest, ADoorWhoseAreaIsClearShowsRedUntilItsNextCheck) {
    // No enemy is built, so area 1 is clear from the start.
    BuildDoorway(R"("doorOpen": {"Area": 1, "checkTimer": 1, "lockIndicator": "/Lamp"})");
    Step();
    // The lock and its lamp part ways here: the door is already unlocked after one step, while the
    // lamp waits for the check a second later.
    EXPECT_TRUE(Find::ByName("Door")->Get<doorOpen>()->unlocked);
    EXPECT_EQ(LockColour(), (Color{1, 0, 0}));
    StepSeconds(1.05f);
    EXPECT_EQ(LockColour(), (Color{0, 1, 0}));
}

TEST_F(MechanismTest, AGateUnlocksOnceItsBreakableIsBrokenAndStopsCheckingWhenOpened) {
    // The "." names the object itself, so the gate uses the ClipPlayer beside it. A removal time
    // of 5 seconds keeps the broken crate in the scene for the whole test, so the gate sees it
    // broken and not missing.
    BuildDoorway(R"("openGate": {"trigger1": "/Crate", "animz": ".", "lockIndicator": "/Lamp"})",
                 R"({"name": "Crate", "components": {"BreakableObjectNew": {"hitPoints": 10, "time": 5}}},)");
    Step();
    const Ref<openGate> gate = Find::ByName("Door")->Get<openGate>();
    EXPECT_FALSE(Opening()) << "the first frame only readies the clip";
    Build(Walker("Player", "Player", {0, 0, 0}));
    Step(2);
    // The player is in place but the crate is whole, so the lock alone holds the gate.
    EXPECT_FALSE(Opening());

    // Takes exactly the crate's 10 hit points, which is enough to break it.
    Find::ByName("Crate")->Get<BreakableObjectNew>()->ApplyDamage(10);
    Step(2);
    EXPECT_EQ(LockColour(), (Color{0, 1, 0}));
    EXPECT_TRUE(Opening());
    // An opened gate switches itself off, which ends its checks.
    EXPECT_FALSE(gate->enabled());
}

TEST_F(MechanismTest, AGateStillUnlocksWhenItsBreakableHasRemovedItselfBeforeTheCheck) {
    // The half-second check leaves a gap in which the crate can break and vanish unseen. The crate
    // has no "time" here, so it goes almost at once.
    BuildDoorway(R"("openGate": {"trigger1": "/Crate", "animz": ".", "lockIndicator": "/Lamp", "checkTimer": 0.5})",
                 R"({"name": "Crate", "components": {"BreakableObjectNew": {"hitPoints": 10}}},)");
    Build(Walker("Player", "Player", {0, 0, 0}));
    Step(2);
    Find::ByName("Crate")->Get<BreakableObjectNew>()->ApplyDamage(10);
    Step();
    ASSERT_FALSE(Find::ByName("Crate")) << "it should be gone before the gate looks";
    // Carries the gate past its next look, where it finds no crate at all and has to take that as
    // broken.
    StepSeconds(0.6f);
    EXPECT_EQ(LockColour(), (Color{0, 1, 0}));
    EXPECT_TRUE(Opening());
}

/// A door and a gate that unlock at their first look and look again five times a second, beside the range's player.
class UnlockSoundTest : public RangeTest {};

TEST_F(UnlockSoundTest, ADoorOrGateSoundsItsUnlockOnceOnThePlayersSourceThoughItKeepsLooking) {
    const Shared<Sound> unlock = Assets::Load<Sound>("props/unlock");
    const Ref<Object> crate = Object::Create("Crate");
    // Marked as broken when it is added, so the gate's condition is met without a hit.
    crate->Add<BreakableObjectNew>([](BreakableObjectNew& breakable) { breakable.broken = true; });
    // Pairs a name for the failure message with the function that puts that kind of lock on an
    // object, so both kinds go through the same loop. The functions capture locals by reference
    // and are used only within this test.
    const std::vector<std::pair<std::string_view, std::function<void(Object&)>>> locks = {
        {"door",
         [&](Object& door) {
             door.Add<doorOpen>([&](doorOpen& rules) {
                 rules.Area = 99;
                 rules.checkTimer = 0.2f;
                 rules.successSound = unlock;
             });
         }},
        {"gate",
         [&](Object& gate) {
             gate.Add<openGate>([&](openGate& rules) {
                 rules.trigger1 = crate->Get<BreakableObjectNew>();
                 rules.checkTimer = 0.2f;
                 rules.successSound = unlock;
             });
         }},
    };
    for (const auto& [kind, add] : locks) {
        SCOPED_TRACE(kind);
        const Ref<Object> lock = Object::Create("Lock");
        add(*lock);
        // Holds voice ids, not sightings: a voice that sounds through many frames is seen in each
        // of them but adds one id, while a second start would add another.
        std::set<int> heard;
        // Spans many of the 0.2 second checks, so a lock that sounded at each check would leave
        // several ids.
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            for (const detail::Voice& voice : PerRun<detail::Mixer>().voices) {
                if (voice.sound != unlock) continue;
                // Compares the components themselves, so an equal source on some other object
                // would not do.
                EXPECT_EQ(voice.source.get(), player().Get<AudioSource>().get());
                heard.insert(voice.id);
            }
        }
        EXPECT_EQ(heard.size(), 1);
        // Takes the door away before the gate is tried, so that its checks cannot add to the
        // gate's count.
        Destroy(lock);
    }
}

TEST_F(MechanismTest, AnOpenedDoorIsNotSwungAgainWhileThePlayerWaitsInItsDoorway) {
    BuildDoorway(R"("doorOpen": {"Area": 1})");
    Build(Walker("Player", "Player", {0, 0, 0}));
    ExpectOpensOnce();
}

TEST_F(MechanismTest, AnOpenedGateIsNotRaisedAgainWhileThePlayerWaitsUnderIt) {
    // The crate is built already broken, so the gate is free without a hit and the clip's single
    // run is all that is tested.
    BuildDoorway(R"("openGate": {"trigger1": "/Crate", "animz": "."})",
                 R"({"name": "Crate", "components": {"BreakableObjectNew": {"broken": true}}},)");
    Build(Walker("Player", "Player", {0, 0, 0}));
    ExpectOpensOnce();
}

TEST_F(MechanismTest, ThePlayersMarkOutlastsHisLeavingUntilSomethingElseComesIn) {
    BuildDoorway(R"("doorOpen": {"Area": 1})");
    const Ref<PlayerTrigger> doorway = Find::ByName("Doorway")->Get<PlayerTrigger>();
    const Ref<Object> player = Build(Walker("Player", "Player", {0, 0, 0}));
    Step(2);
    ASSERT_TRUE(doorway->passed);
    // The trigger reaches 1 unit from the origin, so 10 units away the player is well outside it.
    player->transform().SetPosition({0, 0, 10});
    StepSeconds(3);
    EXPECT_TRUE(doorway->passed) << "he has been through, though he is gone";
    // The crate spans 0.35 to 0.85 along x, inside the trigger. Its entry, not the player's
    // leaving, is what clears the mark.
    Build(Walker("Crate", "Untagged", {0.6f, 0, 0}));
    Step(2);
    EXPECT_FALSE(doorway->passed);
}

TEST_F(MechanismTest, APlatformSlidesAlongItsDiagonalAndTurnsByItsZ) {
    // Both points have x at 0, yet the platform leaves that line: x changes by as much as z, the
    // other way. The points serve only to tell where along z it turns.
    const Ref<Object> platform = Build(R"([{"name": "Platform",
        "components": {"MovingPlatform": {"pointA": "/A", "pointB": "/B", "speed": 0.05}}},
        {"name": "A", "position": [0, 0, -1]}, {"name": "B", "position": [0, 0, 2]}])");
    // Half a second is 30 steps of 0.05, or 1.5 units, short of the turn at 2.
    StepSeconds(0.5f);
    EXPECT_THAT(platform->transform().position(), IsNear(Vec3{-1.5f, 0, 1.5f}, 0.06f)) << "3 units a second";
    StepSeconds(1);
    // Just past 2 it turns back.
    const Vec3 back = platform->transform().position();
    // After a second and a half it has gone 4.5 units: up to about 2.05, the first step past 2,
    // and then 2.45 back, which gives -0.4. Turning at exactly 2 would give -0.5, outside the
    // tolerance.
    EXPECT_NEAR(back.z, -0.4f, 0.06f);
    EXPECT_FLOAT_EQ(back.x, -back.z);
}

TEST_F(MechanismTest, ALiftRisesALittleThenRidesBetweenItsLowerPointAndItsStart) {
    // No upper point is given, so the lift's own starting height of 0 has to serve as the top.
    const Ref<Object> lift = Build(R"([{"name": "Lift",
        "components": {"MovingElevator": {"pointB": "/Bottom", "speed": 0.05}}}, {"name": "Bottom", "position": [0, -2, 0]}])");
    Step();
    // The first move is upward, although the lift already stands at its top.
    EXPECT_GT(lift->transform().position().y, 0);
    float lowest = 0;
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        lowest = std::min(lowest, lift->transform().position().y);
        highest = std::max(highest, lift->transform().position().y);
    }
    // The tolerance leaves room for one step of 0.05 past either end.
    EXPECT_NEAR(lowest, -2, 0.06f);
    EXPECT_NEAR(highest, 0, 0.06f);
}

TEST_F(MechanismTest, TheDeadlyColliderRemovesAFallingCrateByItsBody) {
    Build(
        R"({"name": "Pit", "components": {"BoxCollider": {"isTrigger": true, "size": 2}, "InstantDeathCollider": {}}})");
    // The body is on the crate and the collider on its child, so what touches the pit is Side
    // while what must vanish is the whole crate. Its underside starts at 2.75 and has 1.75 units
    // to fall to the pit's top at 1.
    Build(R"({"name": "Crate", "position": [0, 3, 0], "components": {"Rigidbody": {}},
        "children": [{"name": "Side", "components": {"BoxCollider": {"size": 0.5}}}]})");
    ASSERT_TRUE(StepUntil([] { return !Find::ByName("Crate"); }, 2));
}

TEST_F(MechanismTest, EnemiesThatFallOutDieAndThoseInAHurtingZoneTakeItsDamage) {
    Build(R"([{"name": "Fall-out", "components": {"BoxCollider": {"isTrigger": true, "size": 2}, "Death": {}}},
        {"name": "Fire pit", "position": [0, 0, 10], "components": {"BoxCollider": {"isTrigger": true, "size": 2},
          "DamageZone": {"damage": 30}}}])");
    // Known by its tag, whereas the beast below is known by its layer. Each is built inside its
    // own zone, 10 units apart, so neither zone touches the other's victim.
    Build(R"({"name": "Soldier", "tag": "Enemy", "components": {"BoxCollider": {"size": 0.5},
        "Rigidbody": {"useGravity": false}, "CharacterDamage": {}}})");
    const Ref<Stats> beast = Build(R"({"name": "Beast", "layer": 13, "position": [0, 0, 10],
        "components": {"BoxCollider": {"size": 0.5}, "Rigidbody": {"useGravity": false}, "Stats": {"maxHealth": 100}}})")
                                 ->Get<Stats>();
    // Something on the enemies' layer without health is passed over.
    Build(R"({"name": "Shell", "layer": 13, "position": [0, 0, 10.6],
        "components": {"BoxCollider": {"size": 0.2}, "Rigidbody": {"useGravity": false}}})");
    Step(3);
    EXPECT_FALSE(Find::ByName("Soldier"));
    // Three steps at 30 a step would leave 10; 70 shows that staying inside costs nothing more.
    EXPECT_FLOAT_EQ(beast->Health(), 70) << "once for the entry";
}

TEST_F(MechanismTest, HiddenEnemiesShowWhenThePlayerComesInOrUsesTheTrap) {
    // Both hidden objects are built active, and it is their trap or trigger that hides them. The
    // null in the list has to be passed over.
    Build(R"([{"name": "Ambush"}, {"name": "Inside"}, {"name": "Trap", "position": [0, 0, 20],
        "components": {"MonsterItemTrap": {"npcsToTrigger": ["/Inside", null]}}},
        {"name": "Tripwire", "components": {"BoxCollider": {"isTrigger": true, "size": 2},
          "MonsterTrigger": {"npcsToTrigger": ["/Ambush"]}}}])");
    // Stands in the tripwire first, to show that an untagged body neither reveals anyone nor uses
    // the tripwire up.
    Build(Walker("Dog", "Untagged", {0, 0, 0}));
    Step(2);
    EXPECT_FALSE(Find::ByName("Ambush", Search::All)->active());
    EXPECT_FALSE(Find::ByName("Inside", Search::All)->active());
    ASSERT_TRUE(Find::ByName("Tripwire"));

    Build(Walker("Player", "Player", {0, 0, 0}));
    Step(2);
    EXPECT_TRUE(Find::ByName("Ambush")->active());
    // Having done its work, the tripwire is no longer found.
    EXPECT_FALSE(Find::ByName("Tripwire"));
    // Uses the trap by message; it has no collider, so walking could not set it off.
    Find::ByName("Trap")->SendUp("ActivateObject");
    EXPECT_TRUE(Find::ByName("Inside")->active());
}

TEST_F(MechanismTest, TriggersActOnlyOnTheirTagAndReArmTheirZone) {
    // Two components share the sensor: the message waits for the Player tag, while the other one
    // enables the ledge's collider for whatever comes in. The dog therefore changes the ledge and
    // leaves the lamp lit, and the player then puts the lamp out.
    Build(R"([{"name": "Lamp"}, {"name": "Ledge", "components": {"BoxCollider": {"isTrigger": true, "enabled": false}}},
        {"name": "Sensor", "components": {"BoxCollider": {"isTrigger": true, "size": 2},
          "OnTriggerEnterMessage": {"targetTag": "Player", "action": {"target": "/Lamp", "method": "SetActive", "argument": false}},
          "EdgeClimbTriggerActivate": {"triggerToActivate": "/Ledge"}}}])");
    Build(Walker("Dog", "Untagged", {0, 0, 0}));
    Step(2);
    EXPECT_TRUE(Find::ByName("Lamp")->active());
    EXPECT_TRUE(Find::ByName("Ledge")->Get<BoxCollider>()->enabled()) << "anything re-arms the zone";
    Build(Walker("Player", "Player", {0, 0, 0}));
    Step(2);
    EXPECT_FALSE(Find::ByName("Lamp", Search::All)->active());
}

TEST_F(MechanismTest, ALightFlickersInGameTimeAndHoldsWhileTimeStands) {
    const Ref<Light> light =
        Build(R"({"name": "Bulb", "components": {"Light": {}, "LightFlicker": {}}})")->Get<Light>();
    Step();
    EXPECT_FALSE(light->enabled());
    // These two stretches bracket the change: still dark after 0.9 seconds, lit by 1.1.
    StepSeconds(0.9f);
    EXPECT_FALSE(light->enabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(light->enabled());
    // At scale zero the steps go on but game time does not, so the flicker's timer must not
    // advance.
    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_TRUE(light->enabled());
    // Put back before the second part, so that it runs in ordinary time.
    Time::SetScale(1);

    Build(R"({"name": "Dark", "components": {"LightFlicker": {}}})");
    Step();
    // ElementsAre with one matcher also demands that nothing else was reported.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("There was no light in the gameobject")));
}

TEST_F(MechanismTest, WithoutAnIntervalTheSpriteChangesEveryFrame) {
    // Written before the scene is built, because the sign names these materials by their path
    // below materials/, without the ending.
    WriteResource("materials/test/red.json", R"({"color": "#ff0000"})");
    WriteResource("materials/test/blue.json", R"({"color": "#0000ff"})");
    const Ref<MeshRenderer> renderer = Build(R"({"name": "Sign", "components": {"MeshFilter": {}, "MeshRenderer": {},
        "changeSprite": {"mats": ["test/red", "test/blue"]}}})")
                                           ->Get<MeshRenderer>();
    std::set<std::string> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        seen.insert(renderer->material()->name);
    }
    // Equality asks for both names and no third one; the order in which they came is left open.
    EXPECT_EQ(seen, (std::set<std::string>{"test/red", "test/blue"}));
}

TEST_F(MechanismTest, TheDepthFixTakesOnlyTheThirteenthMaterialAndNeedsThatMany) {
    std::string materials = R"({"blend": "Transparent"})";
    // Adds twelve to the first one, which makes thirteen, the last at index 12.
    for (int i = 1; i < 13; ++i) materials += R"(, {"blend": "Transparent"})";
    const Ref<MeshRenderer> glass = Build(fmt::format(R"({{"name": "Glass", "components": {{"MeshFilter": {{}},
        "MeshRenderer": {{"materials": [{}]}}, "ZbufferFix": {{}}}}}})",
                                                      materials))
                                        ->Get<MeshRenderer>();
    // Lists no materials of its own, so the step below also runs the fix on a renderer that has
    // too few.
    Build(R"({"name": "Pane", "components": {"MeshFilter": {}, "MeshRenderer": {}, "ZbufferFix": {}}})");
    Step();
    ASSERT_EQ(glass->materials().size(), 13);
    EXPECT_TRUE(glass->materials()[12]->writesDepth);
    // The neighbour just before it is of the same kind and must stay as it was.
    EXPECT_FALSE(glass->materials()[11]->writesDepth);
}

TEST_F(MechanismTest, AStartedFireHidesItselfASecondLater) {
    const Ref<Object> fire = Build(R"({"name": "Fire", "active": false, "components": {"fireParticleFX": {}}})");
    Step();
    // As a scene's actions start it: shown, then started.
    fire->SetActive(true);
    // Being shown is not taken as the start here; the message follows it, and the second is
    // measured from there.
    fire->Send("OnEnabled");
    StepSeconds(0.9f);
    EXPECT_TRUE(fire->active());
    StepSeconds(0.2f);
    EXPECT_FALSE(fire->active());
}

}  // namespace
}  // namespace tessera
