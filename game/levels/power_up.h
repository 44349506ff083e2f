#pragma once

#include "engine/base/per_run.h"
#include "engine/storage/store.h"

namespace tessera {

/// The power-ups that the player owns: 1 when owned, else 0. They act in every level.
class PowerUp {
public:
    static constexpr float speedIncreasePercentage = 0.25f;

    static int& bullet() { return PerRun<State>().bullet; }
    static int& bulletRIP() { return PerRun<State>().bulletRIP; }
    static int& armor() { return PerRun<State>().armor; }
    static int& speed() { return PerRun<State>().speed; }

    /// Notes whether the player has none at this moment.
    static void NoPowerUp() { PerRun<State>().m_NoPowerUp = bullet() + bulletRIP() + armor() + speed() <= 0; }
    static bool GetNoPowerUp() { return PerRun<State>().m_NoPowerUp; }
    /// A player who owned none has died: the offer of a last chance may follow.
    static void PlayerDied() { PerRun<State>().m_PlayerDied = true; }
    static bool HasPlayerDied() { return PerRun<State>().m_PlayerDied; }
    /// Loses all four, and stores that.
    static void Reset() {
        bullet() = bulletRIP() = armor() = speed() = 0;
        for (const char* key : {"bulletBonus", "bulletRIPBonus", "armorBonus", "speedBonus"}) Store::SetInt(key, 0);
        NoPowerUp();
    }
    /// The player has pressed Play, after which a power-up may be offered.
    static void WaitedForPlay() { PerRun<State>().m_WaitedForPlay = true; }

private:
    struct State {
        int bullet = 0;
        int bulletRIP = 0;
        int armor = 0;
        int speed = 0;
        bool m_NoPowerUp = false;
        bool m_WaitedForPlay = false;
        bool m_PlayerDied = false;
    };
};

}  // namespace tessera
