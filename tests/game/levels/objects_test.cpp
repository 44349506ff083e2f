/*
 * Sets off charges, mines and bombs, breaks crates and loses cargo in small scenes, and checks
 * when each thing happens and what is left afterwards. Blasts are measured by the hit points
 * remaining on targets placed at chosen distances on layer 19. Going off, doing harm and being
 * removed are separate moments, so tests look between them by stepping fractions of a second.
 * Handles to objects turn false once the object is destroyed, which is how removal is told from
 * merely being hidden or switched off.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blob_shadow.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/objects/blastable.h"
#include "game/levels/objects/breakable_object.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/objects/mine_explosion.h"
#include "game/levels/objects/timed_bomb_detonate.h"
#include "game/player/water/return_when_lost.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// Something that a blast wears down, on the layer that blasts break.
std::string Target(std::string_view name, Vec3 at, float hitPoints = 1000) {
    // With 1000 hit points by default a target outlasts the blasts here, so what it has lost can
    // be read off exactly. Its centre is at `at`, and the blast's harm is reckoned from there.
    return fmt::format(R"({{"name": "{}", "layer": 19, "position": [{}, {}, {}],
        "components": {{"BoxCollider": {{"size": 0.2}}, "BreakableObject": {{"hitPoints": {}}}}}}})",
                       name, at.x, at.y, at.z, hitPoints);
}

class BlastTest : public SceneTest {
protected:
    Ref<Object> Charge(std::string_view extra = "") {
        // The mask takes in layer 0 as well as the targets' 19, so plain objects are reached too.
        // `extra` is added inside the charge's own fields and would have to begin with a comma.
        return Build(fmt::format(R"({{"name": "Charge", "components": {{"BoxCollider": {{"size": 0.5}},
            "ExplosiveObjectNew": {{"blastMask": [0, 19]{}}}}}}})",
                                 extra));
    }
    float HitPoints(std::string_view name) {
        // Searches inactive objects as well, so a target that was switched off can still be read.
        return Find::ByName(name, Search::All)->Get<BreakableObject>()->hitPoints;
    }
};

TEST_F(BlastTest, HurtsLessWithDistanceAndPushesBodiesThatItDoesNotHurt) {
    const Ref<ExplosiveObjectNew> charge = Charge()->Get<ExplosiveObjectNew>();
    // The targets and the crate lie on four different sides of the charge, so none of them stands
    // in the way of another.
    Build(Target("Near", {1.75f, 0, 0}));
    Build(Target("Halfway", {0, 0, 3.5f}));
    Build(Target("Edge", {-6.97f, 0, 0}));
    const Ref<Rigidbody> crate = Build(R"({"name": "Crate", "position": [0, 0, -3],
        "components": {"BoxCollider": {"size": 0.5}, "Rigidbody": {"useGravity": false}}})")
                                     ->Get<Rigidbody>();
    Step();
    charge->Explode();
    // The second call must change nothing; a second blast would take another 150 from Near.
    charge->Explode();
    StepSeconds(0.1f);
    // The harm comes a moment after the charge goes off, and after 0.1 seconds it has not yet been
    // done.
    EXPECT_EQ(HitPoints("Near"), 1000);

    StepSeconds(0.2f);
    // Harm falls evenly from 200 at the centre to nothing at 7 units: at 1.75 it is 200 * (1 -
    // 0.25) = 150, and at 3.5 it is 100.
    EXPECT_FLOAT_EQ(HitPoints("Near"), 1000 - 150);
    EXPECT_FLOAT_EQ(HitPoints("Halfway"), 1000 - 100);
    // 0.857 is less than one, which does no harm.
    EXPECT_EQ(HitPoints("Edge"), 1000);
    // The crate has nothing to wear down, so it is pushed instead, away from the charge towards
    // negative z.
    EXPECT_LT(crate->velocity().z, -1);
    // No sound to wait for, so the charge is gone.
    StepSeconds(0.1f);
    EXPECT_FALSE(charge);
}

TEST_F(BlastTest, TheFirstThingInTheWayTakesTheHurtMeantForWhatIsBehindIt) {
    const Ref<ExplosiveObjectNew> charge = Charge()->Get<ExplosiveObjectNew>();
    // Both targets are on the same line from the charge, Shield at 2 units and Behind at 3.5.
    Build(Target("Shield", {2, 0, 0}));
    Build(Target("Behind", {3.5f, 0, 0}));
    Step();
    charge->Explode();
    StepSeconds(0.3f);
    EXPECT_EQ(HitPoints("Behind"), 1000);
    // Once for itself and once for the one behind, each at the distance of that one.
    EXPECT_FLOAT_EQ(HitPoints("Shield"), 1000 - 200 * (1 - 2 / 7.0f) - 100);
}

TEST_F(BlastTest, AChargeWornDownByAnotherGoesOffADelayLater) {
    const Ref<ExplosiveObjectNew> first = Charge()->Get<ExplosiveObjectNew>();
    // At 3 units the first blast does about 114, more than this charge's 50 health. The "." makes
    // it use the Stats beside it.
    const Ref<Object> second = Build(R"({"name": "Second", "layer": 19, "position": [3, 0, 0],
        "components": {"BoxCollider": {"size": 0.5}, "Stats": {"maxHealth": 50},
                       "ExplosiveObjectNew": {"stats": ".", "blastMask": [0, 19]}}})");
    // Lies 9 units from the first charge, out of its reach of 7, but 6 from the second. Any harm
    // it takes must therefore come from the second blast.
    Build(Target("Beyond", {9, 0, 0}));
    Step();
    first->Explode();
    StepSeconds(0.25f);
    EXPECT_TRUE(second->Get<ExplosiveObjectNew>()->detonated);
    // The second charge has gone off by now, but its own harm is still on the way.
    EXPECT_EQ(HitPoints("Beyond"), 1000);
    StepSeconds(0.2f);
    EXPECT_LT(HitPoints("Beyond"), 1000);
}

TEST_F(BlastTest, WithoutItsOwnHealthAChargeIgnoresShots) {
    const Ref<ExplosiveObjectNew> charge = Charge()->Get<ExplosiveObjectNew>();
    Step();
    // This charge was built without Stats, so even a hit of 1000 has nothing to empty and does not
    // set it off.
    charge->Damage(1000);
    StepSeconds(0.5f);
    EXPECT_FALSE(charge->detonated);
}

TEST_F(BlastTest, ABlownBarrelLeavesNothingSolidNorItsShadowWhileItsSoundPlays) {
    const Ref<Object> barrel = Build(R"({"extends": "props/explosive_barrel"})");
    Step();
    // The charge sits on a child of the barrel, so the drum is what has to be followed.
    const Ref<Object> drum = barrel->FindBelow("Drum");
    drum->Get<ExplosiveObjectNew>()->Explode();
    StepSeconds(0.5f);
    // Has to stop the test on failure, because the shadows below are read through the drum.
    ASSERT_TRUE(drum) << "the sound still plays";
    // The ray runs straight down from 10 above the origin for 30 units on all layers, so a
    // collider left on the drum would be met even if it had dropped.
    EXPECT_FALSE(Physics::CastRay({0, 10, 0}, {0, -1, 0}, 30, LayerMask::All())) << "wherever it has fallen";
    for (const Ref<BlobShadow>& shadow : drum->GetAllBelow<BlobShadow>()) EXPECT_FALSE(shadow->enabled());
}

class MineTest : public SceneTest {
protected:
    /// A mine without a sound, which is gone as soon as its blast allows.
    Ref<MineExplosion> Mine(std::string_view name, Vec3 at) {
        // A mine is two MineExplosion components: one on the solid body, and one on a child whose
        // trigger sphere of 1.6 notices what comes near. The one on the body is returned, and it
        // is the one the tests hurt and ask about.
        const Ref<Object> body = Build(fmt::format(R"({{"name": "{}", "layer": 19, "position": [{}, {}, {}],
            "components": {{"BoxCollider": {{"size": [0.6, 0.2, 0.6]}}, "MineExplosion": {{"blastMask": [0, 19]}}}},
            "children": [{{"name": "Detector", "layer": 2, "components": {{
              "SphereCollider": {{"isTrigger": true, "radius": 1.6}}, "MineExplosion": {{"isRadiusCollider": true}}}}}}]}})",
                                                   name, at.x, at.y, at.z));
        return body->Get<MineExplosion>();
    }
    float HitPoints(std::string_view name) {
        return Find::ByName(name, Search::All)->Get<BreakableObject>()->hitPoints;
    }
    static bool State(const Ref<MineExplosion>& mine, std::string_view field) {
        // Reads a field by its name at run time, so a renamed field would not be caught by the
        // compiler.
        return Instance(*mine).Get(field).AsBool();
    }
    static bool Played(const Ref<MineExplosion>& mine) { return State(mine, "audioPlayed"); }
};

TEST_F(MineTest, AShotMineGoesOffAtOnceHurtsLaterAndOnlyThenIsRemoved) {
    const Ref<MineExplosion> mine = Mine("Mine", {});
    Build(Target("Near", {1, 0, 0}));
    // Stands at 0.8 units, between the mine and the target at 1.2, and is on layer 0, which the
    // mine's mask includes.
    Build(R"({"name": "Wall", "position": [-0.8, 0, 0], "components": {"BoxCollider": {"size": [0.1, 2, 2]}}})");
    Build(Target("Sheltered", {-1.2f, 0, 0}));
    Step();
    // One point is enough; a mine has no health to wear down.
    mine->ApplyDamage(1);
    Step();
    EXPECT_TRUE(Played(mine));
    // The sound has already started, yet the harm is still to come and the mine must stay until
    // then.
    StepSeconds(0.1f);
    ASSERT_TRUE(mine);
    EXPECT_EQ(HitPoints("Near"), 1000);

    StepSeconds(0.15f);
    // The whole 200 is taken at 1 unit. A charge, whose harm lessens with distance, would have
    // left about 829.
    EXPECT_EQ(HitPoints("Near"), 800);
    EXPECT_EQ(HitPoints("Sheltered"), 1000);
    Step(2);
    EXPECT_FALSE(mine);
}

TEST_F(MineTest, AMineSteppedOnBeepsThenGoesOffAndHurtsAtOnce) {
    const Ref<MineExplosion> mine = Mine("Mine", {});
    Build(Target("Near", {1, 0, 0}));
    // Starts 6 units away, outside the detector's 1.6, so that the later move counts as coming in.
    // It steps to z 1 while Near is on the x axis, so it does not shield the target.
    const Ref<Object> walker = Build(R"({"name": "Walker", "layer": 13, "position": [0, 0, 6],
        "components": {"BoxCollider": {"size": 0.4}, "Rigidbody": {"isKinematic": true}}})");
    StepSeconds(0.5f);
    walker->transform().SetPosition({0, 0, 1});
    StepSeconds(0.1f);
    // Detonated is already true during the beep, while the sound of the blast and the harm wait.
    EXPECT_TRUE(mine->Detonated());
    EXPECT_FALSE(Played(mine));
    EXPECT_EQ(HitPoints("Near"), 1000);
    StepSeconds(0.15f);
    // When stepped on, the mine waits before the blast and not after it: sound and harm are both
    // there by the same look.
    EXPECT_TRUE(Played(mine));
    EXPECT_EQ(HitPoints("Near"), 800);
}

TEST_F(MineTest, OneMineSetsOffAnotherWithinReachWithoutABeep) {
    const Ref<MineExplosion> first = Mine("First", {});
    // First's detector reaches x 1.6 and Second's body begins at 1.7, so neither mine sets the
    // other off merely by lying there.
    const Ref<MineExplosion> second = Mine("Second", {2, 0, 0});
    Step();
    first->ApplyDamage(1);
    StepSeconds(0.25f);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Detonated());
    EXPECT_TRUE(Played(second));
    // Harm set it off, not its detector, so it skips the beep and sounds straight away.
    EXPECT_FALSE(State(second, "triggered"));
    StepSeconds(0.3f);
    EXPECT_FALSE(second);
}

using BreakableTest = SceneTest;

TEST_F(BreakableTest, BreaksOnTheHitThatEmptiesItAndOnlyOnce) {
    // Hit points are left at their defaults for both kinds.
    const Ref<Object> crate = Build(R"({"name": "Crate", "components": {"BoxCollider": {},
        "BreakableObjectNew": {"breakParticles": "Splinters", "time": 0.5}},
      "children": [{"name": "Splinters", "active": false}]})");
    const Ref<Object> pane = Build(R"({"name": "Pane", "components": {"BoxCollider": {}, "BreakableObject": {}}})");
    const Ref<BreakableObjectNew> newer = crate->Get<BreakableObjectNew>();
    const Ref<BreakableObject> older = pane->Get<BreakableObject>();
    Step();
    // For the pane, 150 goes to 50, then -50, which breaks it, then -150. The third hit still
    // lowers the number but must not break it a second time.
    for (int hit = 1; hit <= 3; ++hit) {
        newer->ApplyDamage(100);
        older->ApplyDamage(100);
        EXPECT_EQ(newer->broken, hit >= 2);
        EXPECT_EQ(older->broken, hit >= 2);
    }
    EXPECT_EQ(older->hitPoints, -150);
    EXPECT_TRUE(crate->FindChild("Splinters")->active());
    EXPECT_FALSE(crate->Get<BoxCollider>()->enabled());
    EXPECT_FALSE(pane->Get<BoxCollider>()->enabled());
    StepSeconds(0.6f);
    // The newer kind removes itself half a second after breaking, while the older one stays with
    // its collider off.
    EXPECT_FALSE(crate);
    EXPECT_TRUE(pane);
}

TEST_F(BreakableTest, AHitOnTheBlastableLayerHurtsTheOlderBreakableChargeAndMineOnWhatItStrikesAndNoNewerKind) {
    // One object carries the older and the newer kinds together. The newer charge gets its health
    // from the child Core, so harm done to it would show there and not be mixed with the 70 left
    // on the heap.
    const Ref<Object> heap = Build(R"({"name": "Heap", "components": {"BoxCollider": {},
        "BreakableObject": {"hitPoints": 100}, "BreakableObjectNew": {"hitPoints": 100}, "Stats": {"maxHealth": 100},
        "ExplosiveObject": {"stats": "."}, "ExplosiveObjectNew": {"stats": "Core"}, "MineExplosion": {}},
      "children": [{"name": "Core", "components": {"Stats": {"maxHealth": 100}}}]})");
    Step();
    const auto [breakable, charge, mine] = HurtBlastable(*heap, 30);
    EXPECT_EQ(breakable->hitPoints, 70);
    EXPECT_EQ(charge->stats->Health(), 70);
    EXPECT_TRUE(mine->Detonated());
    EXPECT_EQ(heap->Get<BreakableObjectNew>()->hitPoints, 100);
    EXPECT_EQ(heap->FindChild("Core")->Get<Stats>()->Health(), 100);
}

TEST_F(BreakableTest, ATimedBombSetsItsChargeOffOnceWhenTheCountEnds) {
    // The bomb's charge is on the same object, reached by ".". The looks at 4.9 and 5.1 seconds
    // bracket the end of the count.
    const Ref<Object> bomb = Build(R"({"name": "Bomb", "components": {"BoxCollider": {},
        "ExplosiveObjectNew": {"blastMask": [19]}, "timedBombDetonate": {"bombToGo": ".", "countDownTimer": 5}}})");
    StepSeconds(4.9f);
    EXPECT_FALSE(bomb->Get<ExplosiveObjectNew>()->detonated);
    StepSeconds(0.2f);
    EXPECT_TRUE(bomb->Get<ExplosiveObjectNew>()->detonated);
}

TEST_F(BreakableTest, ABlastsEffectHidesItselfAfterItsTimeAndDoesSoAgainWhenShownAgain) {
    const Ref<Object> flash =
        Build(R"({"name": "Flash", "components": {"ExplosionDestroy": {"secondsToDestroy": 0.5}}})");
    // The second pass shows that the time starts afresh: if it carried over, the flash would be
    // gone before 0.4 seconds.
    for (int showing = 0; showing < 2; ++showing) {
        flash->SetActive(true);
        StepSeconds(0.4f);
        EXPECT_TRUE(flash->active()) << showing;
        StepSeconds(0.2f);
        ASSERT_TRUE(flash) << "it is only hidden, so that it can be shown again";
        EXPECT_FALSE(flash->active()) << showing;
    }
}

class ReturnWhenLostTest : public SceneTest {};

TEST_F(ReturnWhenLostTest, CargoThatFallsFarBelowItsPlaceComesBackAfterTheDelayAndOnlyThen) {
    Build(R"({"name": "Low quay", "position": [0, -4.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}})");
    // Its top is at height 0 and it ends at x -1, so a crate at x -3 lands on it and one at x 3
    // misses it. The low quay's top is at -4.
    Build(R"({"name": "Upper quay", "position": [-3, -0.5, 0], "components": {"BoxCollider": {"size": [4, 1, 4]}}})");
    const auto crate = [&](std::string_view name, Vec3 at) {
        // A starting turn of 30 degrees gives the return a rotation to restore as well as a place.
        return Build(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "euler": [0, 30, 0], "components": {{
                "BoxCollider": {{}}, "Rigidbody": {{}}, "ReturnWhenLost": {{"drop": 1.5, "delay": 3}}}}}})",
                                 name, at.x, at.y, at.z))
            ->Get<Rigidbody>();
    };
    // One settles a little below where it was put, and stays; the other falls off onto the lower quay.
    const Ref<Rigidbody> kept = crate("Kept", {-3, 1.2f, 0});
    // Falls from 0.5 to -3.5, far beyond the allowed drop of 1.5, while Kept settles just 0.7
    // below its start.
    const Ref<Rigidbody> lost = crate("Lost", {3, 0.5f, 0});
    StepSeconds(2.5f);
    EXPECT_NEAR(kept->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(lost->transform().position().y, -3.5f, 0.05f) << "lost for less than the delay";
    // Turned askew while it lies there, so the rotation checked later can only come from being put
    // back.
    lost->transform().SetEuler({0, 90, 40});
    ASSERT_TRUE(StepUntil([&] { return lost->transform().position().y > -1; }, 2));
    // Looked at in the frame it comes back, before it has had time to fall again.
    EXPECT_LT(Length(lost->transform().position() - Vec3(3, 0.5f, 0)), 0.1f);
    EXPECT_NEAR(Angle(lost->transform().rotation(), FromEuler({0, 30, 0})), 0, 1);
    // The speed of any earlier fall must not come back with it.
    EXPECT_LT(Length(lost->velocity()), 1);
    // Outlasts the delay of 3 seconds, so Kept would have been moved by now if 0.7 below its start
    // counted as lost.
    StepSeconds(5);
    EXPECT_NEAR(kept->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(kept->transform().position().x, -3, 0.01f) << "never moved back";
}

}  // namespace
}  // namespace tessera
