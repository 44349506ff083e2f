#pragma once

#include "engine/base/per_run.h"

namespace tessera {

/// Hooks around a reward, for a platform that interrupts the game to grant one. None does, so they do nothing.
class GamePauseTool {
public:
    static bool& gamePausedByAd() { return PerRun<GamePauseTool>().paused_; }

    static void PauseTheGame() {}
    static void ResumeTheGame() {}

private:
    bool paused_ = false;
};

}  // namespace tessera
