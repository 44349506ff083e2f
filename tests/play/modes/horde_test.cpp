#include "engine/navigation/navigation.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/widgets/shown_widgets.h"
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

TEST_F(HordeTest, AKillStreakTheWaveBannerAndItsCountdownShowApart) {
    Start("Level1_Horde_Woods");
    const Ref<Object> panel = ObjectNamed("horde_wave_panel");
    ASSERT_TRUE(StepUntil([&] { return panel->FindBelow("Title")->activeInScene(); }, 10)) << "no wave was announced";
    // The banner at its largest, the countdown at its first pulse, and the streak just past its own pop.
    StepSeconds(0.3f);
    ObjectNamed("Kill streak")->SetActive(true);
    StepSeconds(0.2f);
    const ShownWidgets shown;
    std::vector<std::pair<std::string, Rect>> areas;
    for (const Ref<Object>& part :
         {ObjectNamed("Kill streak"), panel->FindBelow("Title"), panel->FindBelow("Countdown")}) {
        const ShownWidget* widget = shown.Find(part);
        ASSERT_TRUE(widget) << part->name() << " does not show";
        areas.emplace_back(part->name(), widget->pixels());
    }
    for (std::size_t one = 0; one < areas.size(); ++one) {
        for (std::size_t other = one + 1; other < areas.size(); ++other) {
            EXPECT_TRUE(areas[one].second.Intersection(areas[other].second).empty())
                << areas[one].first << " and " << areas[other].first;
        }
    }
}

}  // namespace
}  // namespace tessera
