/*
 * Puts trigger zones on the player and checks what each does to hit points, to the save-me pop-up
 * and to itself. Zone builds a box out of the player's reach, and StepIn and StepOut then move the
 * box, not the player, to cause an entry or an exit. Some zones act on every entry, one only on
 * its first, and the healing one removes itself when its work is done.
 */
#include "game/levels/triggers/hazards.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/levels/triggers/lifts.h"
#include "tests/game/levels/save_me_test.h"

namespace tessera {
namespace {

/// Zones around the player.
class HazardTest : public SaveMeTest {
protected:
    void SetUp() override {
        SaveMeTest::SetUp();
        // The arithmetic in the tests counts from this maximum, so it is set once the base class
        // has prepared the player.
        player().maximumHitPoints = 100;
    }
    /// A trigger box that holds the player, and the zone's rules on it.
    template <class T>
    Ref<T> Zone(std::function<void(T&)> setUp = {}) {
        zone = Object::Create("Zone");
        // Ten units off, while the box reaches only 1.5 each way, so the first contact waits for
        // StepIn.
        zone->transform().SetPosition(position() + Vec3(0, 0, 10));
        zone->Add<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; })->SetSize(Vec3(3));
        const Ref<T> rules = zone->Add<T>(setUp);
        Step();
        return rules;
    }
    void StepIn() {
        zone->transform().SetPosition(position());
        // Gives physics time to report the new overlap before a test reads its effect.
        Step(2);
    }
    void StepOut() {
        zone->transform().SetPosition(position() + Vec3(0, 0, 10));
        Step(2);
    }

    Ref<Object> zone;
};

TEST_F(HazardTest, AHealZoneGivesItsLimitOnePointAtATimeThenGoes) {
    player().hitPoints = 30;
    Zone<HealZone>();
    StepIn();
    StepSeconds(2);
    // A heal at each physics step that comes after 0.175 s have passed.
    EXPECT_NEAR(player().hitPoints, 30 + 2 / 0.19f, 1.5f);
    int frames = 0;
    // The reference turns false when the zone removes itself. The cap of 12 seconds ends the loop
    // if it does not.
    for (; zone && frames < 12 * 60; ++frames) Step();
    EXPECT_NEAR(2 + frames / 60.0f, 9.4f, 0.6f) << "about 9 s in all";
    // The zone gives 50 points in all: 30 + 50 = 80, below the maximum, so it is the limit that
    // stops it.
    EXPECT_FLOAT_EQ(player().hitPoints, 80);
}

TEST_F(HazardTest, AHealZoneEnteredAtFullHealthGoesAtOnceAndNeverTakesHitPoints) {
    Zone<HealZone>();
    player().hitPoints = 100;
    StepIn();
    EXPECT_FLOAT_EQ(player().hitPoints, 100);
    EXPECT_FALSE(zone);

    // Healed elsewhere beyond what the zone would give: the limit leaves the hit points alone.
    Zone<HealZone>([](HealZone& heal) { heal.limit = 10; });
    player().hitPoints = 40;
    StepIn();
    // From 40 a limit of 10 allows 50. The player is now above that, and the zone must go without
    // pulling 90 back down.
    player().hitPoints = 90;
    Step(2);
    EXPECT_FLOAT_EQ(player().hitPoints, 90);
    EXPECT_FALSE(zone);
}

TEST_F(HazardTest, ADamageZoneHurtsOnceEachEntryByTheWholePoints) {
    Zone<DamageZone>([](DamageZone& hurt) { hurt.damage = 12.7f; });
    StepIn();
    StepSeconds(1);
    // 12.7 counts as 12, so 100 becomes 88. The second spent inside costs nothing more, and the
    // next entry makes it 76.
    EXPECT_FLOAT_EQ(player().hitPoints, 88);
    StepOut();
    StepIn();
    EXPECT_FLOAT_EQ(player().hitPoints, 76);
}

TEST_F(HazardTest, TheDeadlyColliderKillsThePlayerAndLeavesTheRigWhole) {
    Zone<InstantDeathCollider>();
    KeyDown("Q");
    StepSeconds(0.5f);
    // Leaning turns on a second body collider, which the zone will also touch.
    ASSERT_TRUE(Find::ByName("Lean Collider")->Get<CapsuleCollider>()->enabled()) << "leaning";
    StepIn();
    EXPECT_LT(player().hitPoints, 0);
    EXPECT_TRUE(popup->active());
    StepSeconds(0.1f);
    EXPECT_TRUE(Find::ByName("Lean Collider", Search::All)) << "nor does it take the leaning body";
    KeyUp("Q");
}

TEST_F(HazardTest, ALiftCrushesThePlayerOnlyAtItsFirstContact) {
    Zone<ElevatorCrushCollider>();
    StepIn();
    EXPECT_LT(player().hitPoints, 0);
    // Hit points are restored by hand so that a second crushing would show.
    player().hitPoints = 100;
    StepOut();
    StepIn();
    EXPECT_FLOAT_EQ(player().hitPoints, 100);
}

TEST_F(HazardTest, FallingOutOpensTheSaveMePopUpAsAFallAtEachEntry) {
    Zone<Death>();
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    StepIn();
    EXPECT_TRUE(popup->active());
    EXPECT_TRUE(rules->m_FellDown);
    // This line names its colour; only the reload's goes through the hex-writing helper.
    EXPECT_THAT(lines, testing::Contains("<color=blue> Save popup actived it due to falling </color>"));
    // Closed by hand, so that only a new entry can explain its being open again.
    popup->SetActive(false);
    StepOut();
    StepIn();
    EXPECT_TRUE(popup->active());
}

}  // namespace
}  // namespace tessera
