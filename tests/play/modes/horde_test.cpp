#include "engine/navigation/navigation.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "game/levels/modes/horde_mode_event_recorder.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/ui/hud/ui_game_play.h"
#include "tests/driver/wave_pilot.h"

namespace tessera {
namespace {

/// A new player who picks the horde from the menu's modes and holds Hollin Clearing for all ten waves.
class HordeTest : public WavePilotTest {
protected:
    /// Game seconds that the pilot, who falls now and then, is given: past the longest a mode may last, so that one too
    /// long still reaches its end and shows its length.
    static constexpr float kModeSeconds = 18 * 60;
};

TEST_F(HordeTest, APlayerHoldsTheClearingForTenWavesAndGoesOnWithTheUsualHud) {
    PlayIntoMode("level4", "Level1_Horde_Woods");
    ASSERT_EQ(Scene(), "Level1_Horde_Woods");
    for (const Ref<Transform>& point : waves().spawnPoints) {
        const std::optional<Vec3> ground = Navigation::NearestPoint(point->position(), 5);
        ASSERT_TRUE(ground) << point->object().name();
        EXPECT_NEAR(ground->y, point->position().y, 0.25f) << point->object().name() << " is off the mesh";
    }
    EXPECT_FALSE(ObjectNamed("radar_panel")->activeInScene());
    Take(WeaponID::SwatRifle);
    const double gameStarted = Time::Exact();
    ASSERT_TRUE(FightAllWaves(kModeSeconds))
        << "held up in wave " << waves().currentWave + 1 << " after " << ModeMinutes() << " min";
    ASSERT_EQ(waves().currentWave, ABTest_HordeModeManager::kWaves - 1);
    ExpectModeLength();
    const Ref<ABTest_HordeModeEventRecorder> timer = ABTest_HordeModeEventRecorder::instance();
    ASSERT_TRUE(timer);
    // It counts game time from the scene's start, so also the seconds before the fight.
    EXPECT_GT(timer->timer, Time::Exact() - gameStarted);
    EXPECT_EQ(Store::GetInt("levelStars1"), 0);
    EXPECT_EQ(Store::GetInt("levelUnlocked2"), 0);

    Click("Next");
    ASSERT_TRUE(StepUntil([&] { return Shows("ARE YOU SURE?"); }, 1));
    Click("Not now");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 5));
    // The map turns to the second mission, still locked; the first is one step back.
    StepSeconds(2);
    if (Shows("No thanks")) {
        Click("No thanks");
        StepSeconds(0.5f);
    }
    Click("Previous level");
    StepSeconds(1.5f);
    Click("Easy");
    Click("Start mission");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 5));
    StepSeconds(3);
    // Nothing of the waves is left on the village's HUD.
    EXPECT_FALSE(Find::ByName("horde_wave_panel", Search::All));
    EXPECT_TRUE(ObjectNamed("radar_panel")->activeInScene());
    // The horde never shows the aiming cross; the truck's defence is the case where it could stay, and its test holds
    // it.
    EXPECT_FALSE(The<UIGamePlay>()->crosshairsAim->activeInScene());
    EXPECT_FALSE(Shows("WAVE"));
    EXPECT_FALSE(timer->isCounting);
}

}  // namespace
}  // namespace tessera
