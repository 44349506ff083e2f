#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class UIManager;

/// Announces a run of kills on the HUD's banner. A repeating tick looks at the count; a kill winds the countdown back,
/// and the streak ends after `killTimer` quiet ticks.
class killstreak : public Component {
public:
    /// Seconds between ticks, and the quiet ticks that end a streak.
    int killTimer = 5;
    int countdown = 0;
    /// 0 is no streak.
    int enemiesKilled = 0;

    static void Describe(Type<killstreak>& type);

    void StreakTimer();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The streak's tick is due.
    bool Ticking() const;
    void Show(int row);
    void EndStreak();

    Ref<FPSPlayer> player;
    float hitpoints = 0;
    Ref<UIManager> managerUI;
    Ref<Object> killStreakText;
    /// Which messages this streak has shown, from "double kill!" on.
    std::array<bool, 7> shown{};
};

}  // namespace tessera
