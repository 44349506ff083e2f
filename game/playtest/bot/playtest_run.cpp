#include "game/playtest/bot/playtest_run.h"

#include <string>

#include "engine/base/per_run.h"
#include "engine/host/application.h"
#include "engine/scene/find.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/playtest/bot/ai_player.h"
#include "game/ui/level_select/new_level_select_manager.h"

namespace tessera {
namespace {

/// Seconds that the level select is given to come up before the run starts its next mission.
constexpr float kSelectSettles = 2;

struct Run {
    bool on = false;
    /// A bot has left its scene through the result screen, and the next level's bot is not there yet.
    bool leaving = false;
    std::string leftScene;
    int nextMission = 0;
    /// Seconds since a scene without a bot came, or since the next mission was asked for.
    float waited = 0;
    bool missionAsked = false;
};

void WakeBots() {
    if (!PlaytestRun::IsOn()) return;
    for (const Ref<AIPlayer>& bot : Find::AllByType<AIPlayer>()) bot->SwitchOnForRun();
}

/// After a result screen: the level select starts the next mission, and a scene that has neither a bot nor a mission
/// to start ends the run.
void CarryOn() {
    Run& run = PerRun<Run>();
    if (!run.leaving) return;
    if (!Find::AllByType<AIPlayer>().empty()) {
        // Still in the level being left, or already in the next one, whose bot wakes by itself.
        if (Scenes::Active().name != run.leftScene) run = {.on = true};
        return;
    }
    run.waited += Time::Delta();
    const Ref<NewLevelSelectManager> select = Find::ByType<NewLevelSelectManager>();
    if (select && !run.missionAsked) {
        if (run.waited < kSelectSettles) return;
        run.missionAsked = true;
        run.waited = 0;
        if (run.nextMission >= 1 && run.nextMission <= NewLevelSelectManager::kLevels) {
            Log::Info("Player AI goes on into mission {}", run.nextMission);
            select->SetLevel(run.nextMission);
            select->StartLevel();
            return;
        }
    }
    // Seconds without a level to play, as at the end of a bot's own run.
    if (run.waited < PlaytestRun::kLastReportSeconds) return;
    Log::Info("Player AI run ends: no level follows {}", run.leftScene);
    run = {};
    Application::Quit();
}

void EachFrame() {
    WakeBots();
    CarryOn();
}
// Ahead of the frame's first-frame calls, so that a bot wakes on the frame after its own first one.
TESSERA_STAGE(Stage::Input, EachFrame);

}  // namespace

void PlaytestRun::SwitchOn() {
    PerRun<Run>().on = true;
}

void PlaytestRun::SwitchOff() {
    PerRun<Run>() = {};
}

bool PlaytestRun::IsOn() {
    return PerRun<Run>().on;
}

void PlaytestRun::LeaveMission(int level) {
    Run& run = PerRun<Run>();
    run = {.on = true, .leaving = true, .leftScene = Scenes::Active().name, .nextMission = level + 1};
}

}  // namespace tessera
