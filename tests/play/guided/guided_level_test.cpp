/*
 * Leads a player through the first guided level and watches the stage that LinearLevelManager has
 * reached. One test goes from the menu to the second level, one enters the level directly to try
 * which weapons complete the pickup stage, and one searches the navigation mesh for paths to what
 * is placed there.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/guided/linear_level_manager.h"
#include "tests/driver/campaign/campaign_pilot.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// A new player who picks the guided levels from the menu's modes and is led through Harrow Vale.
class GuidedLevelTest : public CampaignPilot {
protected:
    static constexpr int kEnemies = 12;

    // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
    void PlayIntoGuidedLevel() { ASSERT_TRUE(EnterGuidedLevels()) << "the menu did not lead into the level"; }
};

TEST_F(GuidedLevelTest, ANewPlayerIsLedThroughEveryStageToTheResultAndOnToTheSecondLevel) {
    PlayIntoGuidedLevel();
    ASSERT_EQ(The<EnemyManager>()->Children(), kEnemies);
    const Ref<LinearLevelManager> stages = The<LinearLevelManager>();
    // Read after the menu has been passed and compared before "Next" is clicked, so the recorded
    // time covers the level alone.
    const double started = Time::Exact();
    ASSERT_TRUE(WinFirstGuidedLevel()) << "held up in stage " << EnumName(stages->stage) << " at " << Where(position());
    EXPECT_EQ(stages->stage, LinearLevelManager::TutorialStage::ShootBoss) << "the last stage never advances";
    const std::vector<Ref<AudioSource>> ambience = ObjectNamed("Atmosphere")->GetAll<AudioSource>();
    ASSERT_EQ(ambience.size(), 2);
    for (const Ref<AudioSource>& source : ambience) EXPECT_FALSE(source->enabled()) << "the valley falls silent";
    EXPECT_TRUE(TakeErrors().empty());
    RecordProperty("gameSeconds", std::to_string(Time::Exact() - started));

    // "Next" does not load the second level by itself: a question comes up first, and declining it
    // leads on.
    Click("Next");
    ASSERT_TRUE(StepUntil([&] { return Shows("ARE YOU SURE?"); }, 1));
    Click("Not now");
    EXPECT_TRUE(LoadedInto("Level2Linear"));
}

TEST_F(GuidedLevelTest, OnlyAGunWithMoreThanOneRoundToAClipEndsTheFirstStage) {
    using enum LinearLevelManager::TutorialStage;
    Enter("Level1Linear");
    const Ref<LinearLevelManager> stages = The<LinearLevelManager>();
    StepSeconds(4);
    EXPECT_EQ(stages->stage, Pickup) << "bare hands";
    // Crossbow and Glock are both real weapons, so the stage must depend on the size of the clip
    // and not just on the hand being filled.
    inventory().SelectWeapon(WeaponID::Crossbow);
    StepSeconds(2);
    EXPECT_EQ(stages->stage, Pickup) << "a single bolt";
    inventory().SelectWeapon(WeaponID::Glock);
    StepSeconds(2);
    EXPECT_EQ(stages->stage, PickupAmmo);
    EXPECT_FALSE(stages->TutorialGun) << "the gun left lying goes";
    EXPECT_TRUE(stages->ammoPickup->activeInScene()) << "and the ammunition shows";
}

TEST_F(GuidedLevelTest, EveryEnemyAndPickupCanBeWalkedToOnceTheGateIsOpen) {
    PlayIntoGuidedLevel();
    // The padlocks raise the leaves in play; here they are put away, which opens the mesh where they stood.
    for (const std::string_view leaf : {"West leaf", "East leaf"}) ObjectNamed(leaf)->SetActive(false);
    Step(2);
    const Vec3 start = Marker("Start");
    // The start is passed as a pointer and a count of one. The number beside each group is how
    // near a path must end: 0.6 for what is walked into, 1.5 for enemies and health.
    ExpectEverythingReachable(
        {&start, 1}, {{"Enemies", 1.5f}, {"Weapon Pickups", 0.6f}, {"Ammo Pickups", 0.6f}, {"Health Pickups", 1.5f}});
}

}  // namespace
}  // namespace tessera
