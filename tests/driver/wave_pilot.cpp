#include "tests/driver/wave_pilot.h"

#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/ui/shell/ui_loading.h"

namespace tessera {
namespace {

/// Minutes that a mode lasts for a player, at least and at most.
constexpr double kShortestMode = 8;
constexpr double kLongestMode = 14;
/// A helicopter is led by this many seconds of its drift, as it moves about while the view turns.
constexpr float kLead = 0.1f;

}  // namespace

void WavePilotTest::PlayIntoMode(std::string_view card, std::string_view scene) {
    ASSERT_TRUE(StepUntil([&] { return Shows("PLAY"); }, 3)) << "the menu did not come up";
    Step();
    Click("PLAY");
    Click(card);
    ASSERT_TRUE(StepUntil([&] { return Scene() == scene; }, 5)) << scene << " did not start";
    firstWave = Time::Exact() + ABTest_HordeModeManager::kFirstWaveAfter;
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }, 5));
    StepSeconds(2);
}

double WavePilotTest::ModeMinutes() const {
    return (Time::Exact() - firstWave) / 60;
}

void WavePilotTest::ExpectModeLength() const {
    EXPECT_GE(ModeMinutes(), kShortestMode);
    EXPECT_LE(ModeMinutes(), kLongestMode);
}

ABTest_HordeModeManager& WavePilotTest::waves() {
    return *The<ABTest_HordeModeManager>();
}

std::optional<WavePilotTest::Target> WavePilotTest::NearestTarget() {
    std::vector<Target> all;
    if (const Ref<Enemy> soldier = NearestEnemy()) {
        all.push_back({&soldier->object(), ChestOf(*soldier), false});
    }
    for (const Ref<HelicopterMovementController>& helicopter : Find::AllByType<HelicopterMovementController>()) {
        if (helicopter->health <= 0) continue;
        const Vec3 centre = MiddleOf(helicopter->object());
        all.push_back(
            {&helicopter->object(), centre + helicopter->transform().rotation() * helicopter->target * kLead, true});
    }
    if (all.empty()) return std::nullopt;
    const auto rank = [&](const Target& target) {
        // One in sight comes before any that is not.
        return Distance(target.aim, eye().position()) + (InSight(target.aim) ? 0 : 1000);
    };
    return *std::ranges::min_element(all, {}, rank);
}

bool WavePilotTest::FightAllWaves(float seconds) {
    RestartProgress();
    const bool won = StepUntil(
        [&] {
            if (Shows("Next")) return true;
            if (SaveMeShown()) AnswerSaveMe("Continue");
            FightGlance();
            return false;
        },
        seconds);
    HoldFire();
    return won;
}

void WavePilotTest::FightGlance() {
    const std::optional<Target> target = NearestTarget();
    if (!target) {
        HoldFire();
        Step(kGlance);
        return;
    }
    // A helicopter is shot at from where the pilot stands, and only while it is in sight.
    if (target->flies || InFiringReach(target->aim)) return FireGlanceAt(target->aim, InSight(target->aim));
    driver().SetMouseButton(MouseButton::Left, false);
    SteerToward(target->body->transform().position());
}

void WavePilotTest::HoldFire() {
    driver().SetMouseButton(MouseButton::Left, false);
    KeyUp("W");
}

}  // namespace tessera
