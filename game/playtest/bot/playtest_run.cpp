#include "game/playtest/bot/playtest_run.h"

#include "engine/base/per_run.h"
#include "engine/scene/find.h"
#include "engine/scene/runtime.h"
#include "game/playtest/bot/ai_player.h"

namespace tessera {
namespace {

struct Switch {
    bool on = false;
};

void WakeBots() {
    if (!PlaytestRun::IsOn()) return;
    for (const Ref<AIPlayer>& bot : Find::AllByType<AIPlayer>()) bot->SwitchOnForRun();
}
// Ahead of the frame's first-frame calls, so that a bot wakes on the frame after its own first one.
TESSERA_STAGE(Stage::Input, WakeBots);

}  // namespace

void PlaytestRun::SwitchOn() {
    PerRun<Switch>().on = true;
}

bool PlaytestRun::IsOn() {
    return PerRun<Switch>().on;
}

}  // namespace tessera
