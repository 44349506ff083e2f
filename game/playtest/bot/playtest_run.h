#pragma once

namespace tessera {

/// A play-test run: the bot of every scene takes over once its first frame is past. A scene value cannot do this,
/// because that first frame switches the bot off. A bot that leaves its level through the result screen takes the run
/// on through the level select into the next mission; where no level follows, the run ends.
class PlaytestRun {
public:
    static void SwitchOn();
    static bool IsOn();
    /// A bot is leaving mission `level` through its result screen.
    static void LeaveMission(int level);
};

}  // namespace tessera
