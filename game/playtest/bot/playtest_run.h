#pragma once

namespace tessera {

/// A play-test run: the bot of every scene takes over once its first frame is past. A scene value cannot do this,
/// because that first frame switches the bot off. A bot that leaves its level through the result screen takes the run
/// on through the level select into the next mission; where no level follows, the run ends and the game quits. A bot
/// switched off ends the run too.
class PlaytestRun {
public:
    /// Seconds that the last reports are given before the game quits at the end of a run.
    static constexpr float kLastReportSeconds = 8;

    static void SwitchOn();
    /// No bot wakes by itself any more, and a run that was being taken on to the next level stops where it is.
    static void SwitchOff();
    static bool IsOn();
    /// A bot is leaving mission `level` through its result screen.
    static void LeaveMission(int level);
};

}  // namespace tessera
