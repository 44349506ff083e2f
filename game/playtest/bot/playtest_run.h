#pragma once

namespace tessera {

/// A play-test run: the bot of every scene takes over once its first frame is past. A scene value cannot do this,
/// because that first frame switches the bot off.
class PlaytestRun {
public:
    static void SwitchOn();
    static bool IsOn();
};

}  // namespace tessera
