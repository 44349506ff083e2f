/*
 * Plays out the save-me pop-up after a killing hit, a fall or a step out of bounds, and checks
 * what continuing or declining does to health, shield, place and power-ups. Presses count only
 * once the pop-up has been up for a second, so tests wait for the guard before they press. A
 * remembered fall decides whether a continue returns the player to the spawn point or leaves him
 * where he died.
 */
#include "engine/physics/collider.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/levels/power_up.h"
#include "game/services/analytics/level_analytics.h"
#include "tests/game/levels/save_me_test.h"

namespace tessera {
namespace {

/// The save-me pop-up's rules.
class SaveLifeTest : public SaveMeTest {
protected:
    /// A killing hit, after which the pop-up shows.
    void Kill(float damage = 120) {
        player().ApplyDamage(damage);
        Step();
        // A failed ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(popup->active());
    }
    void WaitForTheGuard() { StepSeconds(1.05f); }
    /// Where the player stands on the ground, whatever his stance.
    Vec3 Ground() { return position() * Vec3(1, 0, 1); }
};

TEST_F(SaveLifeTest, PressesInTheFirstRealSecondAreDroppedThenAContinueGivesFullHealthAndAShield) {
    const Vec3 place = Ground();
    Kill();
    EXPECT_FLOAT_EQ(player().hitPoints, -20);
    StepSeconds(0.5f);
    rules->SaveLife();
    rules->DontSave();
    EXPECT_TRUE(popup->active());
    // Together with the half second before it this makes 1.05, just past the guard.
    StepSeconds(0.55f);
    rules->SaveLife();
    EXPECT_FALSE(popup->active());
    EXPECT_FLOAT_EQ(player().hitPoints, 100);
    EXPECT_TRUE(player().invencibilityActive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Ground(), IsNear(place, 0.2f));

    // With no duration the next continue gives no shield, and four seconds let the first shield
    // run out so that the second hit can kill.
    rules->invulnerabilityShieldDuration = 0;
    StepSeconds(4);
    ASSERT_FALSE(player().invencibilityActive);
    Kill();
    WaitForTheGuard();
    rules->SaveLife();
    EXPECT_FALSE(player().invencibilityActive);
}

TEST_F(SaveLifeTest, EachContinueCountsOnceInTheLevelsFigures) {
    const Ref<LevelAnalytics> figures = Object::Create("Figures")->Add<LevelAnalytics>();
    // A shield left from the first continue would stop the second killing hit.
    rules->invulnerabilityShieldDuration = 0;
    for (int continues = 1; continues <= 2; ++continues) {
        Kill();
        WaitForTheGuard();
        rules->SaveLife();
        EXPECT_EQ(figures->deathAds, continues);
    }
}

TEST_F(SaveLifeTest, OnlyAContinueAfterAFallGoesBackToTheStartAndADeclinedFallIsForgotten) {
    Data::PlayerSpawnPoint(position());
    const Vec3 start = position();
    // Six across and eight along is ten units from the start, far beyond the 0.3 allowed below, so
    // a return cannot be mistaken for staying.
    StandAt(start + Vec3(6, 0, 8) - kUp * 1.1f);
    rules->FallingDown();
    // No hit has killed the player, so the pop-up is opened by hand.
    popup->SetActive(true);
    WaitForTheGuard();
    rules->SaveLife();
    StepSeconds(0.3f);
    EXPECT_THAT(position(), IsNear(start, 0.3f));

    PowerUp::bullet() = PowerUp::armor() = 1;
    rules->FallingDown();
    popup->SetActive(true);
    WaitForTheGuard();
    rules->DontSave();
    EXPECT_FALSE(rules->m_FellDown);
    EXPECT_EQ(std::pair(PowerUp::bullet(), PowerUp::armor()), std::pair(0, 0));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(std::pair(Store::GetInt("bulletBonus", -1), Store::GetInt("armorBonus", -1)), std::pair(0, 0));
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints == 100 && Time::SinceSceneLoad() > 2; }, 5));

    // The same spot as before, but now he dies by a hit. Had the declined fall been remembered,
    // the continue would take him to the start.
    StandAt(start + Vec3(6, 0, 8) - kUp * 1.1f);
    const Vec3 place = Ground();
    Kill();
    WaitForTheGuard();
    rules->SaveLife();
    StepSeconds(0.3f);
    EXPECT_THAT(Ground(), IsNear(place, 0.3f));
}

TEST_F(SaveLifeTest, LeavingTheLevelsBoundsAsksForAContinueThatReturnsToTheStart) {
    rules->saveText = Object::Create("Label")->Add<Text>();
    Data::PlayerSpawnPoint(position());
    const Vec3 start = position();
    const Ref<Object> bounds = Object::Create("Bounds");
    bounds->transform().SetPosition(start);
    // A box of 6 around the start reaches 3 to each side, so the player begins inside it and the
    // later move of 12 is well outside.
    bounds->Add<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; })->SetSize({6, 6, 6});
    bounds->Add<KillOnExit>();
    Step(2);
    EXPECT_FALSE(popup->active());

    StandAt(start + Vec3(12, 0, 0));
    Step(2);
    ASSERT_TRUE(popup->active());
    EXPECT_TRUE(rules->m_FellDown);
    EXPECT_EQ(rules->saveText->text, "Continue for free!");
    WaitForTheGuard();
    rules->SaveLife();
    StepSeconds(0.3f);
    EXPECT_THAT(position(), IsNear(start, 0.3f));
}

}  // namespace
}  // namespace tessera
