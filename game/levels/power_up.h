#pragma once

#include "engine/base/per_run.h"

namespace tessera {

class Gui;

/// The power-ups that the player owns: 1 when owned, else 0. They are kept in the store, act in every level, and are
/// all lost when the player dies and declines to go on.
class PowerUp {
public:
    enum class Type { bullet, bulletRIP, armor, speed, none };

    /// The weights of the daily draw.
    struct Probability {
        static constexpr float bullet = 20;
        static constexpr float bulletRIP = 10;
        static constexpr float armor = 20;
        static constexpr float speed = 20;
        static constexpr float none = 30;
    };

    static constexpr float speedIncreasePercentage = 0.25f;

    static int& bullet() { return PerRun<State>().bullet; }
    static int& bulletRIP() { return PerRun<State>().bulletRIP; }
    static int& armor() { return PerRun<State>().armor; }
    static int& speed() { return PerRun<State>().speed; }
    /// The flag of that kind; none for `none`.
    static int* Flag(Type type);

    /// Reads the four flags from the store.
    static void Load();
    static void Save();
    /// Clears all four, for good.
    static void Reset();

    /// One that the player does not own yet, by weight, or `none` once all are owned or both of today's offers are
    /// used.
    static Type ChoosePowerUp(bool noneIsOption);

    /// The day of the year of the local date, as the day keys hold it.
    static int Today();
    static int LastPowerUpDay();
    static void SetLastPowerUpDay(int day);
    static int LastChanceDay();
    static void SetLastChanceDay(int day);

    /// Notes whether the player has none at this moment.
    static void NoPowerUp() { PerRun<State>().m_NoPowerUp = bullet() + bulletRIP() + armor() + speed() <= 0; }
    static bool GetNoPowerUp() { return PerRun<State>().m_NoPowerUp; }
    static void PlayerDied() { PerRun<State>().m_PlayerDied = true; }
    /// The player has pressed Play, after which a power-up may be offered.
    static void WaitedForPlay() { PerRun<State>().m_WaitedForPlay = true; }

    /// The older offer, drawn by calls in each GUI pass. True once it has nothing more to show.
    static bool OfferStartPowerUp(Gui& gui);

private:
    struct State {
        int bullet = 0;
        int bulletRIP = 0;
        int armor = 0;
        int speed = 0;
        bool m_PlayerDied = false;
        bool m_NoPowerUp = false;
        bool m_WaitedForPlay = false;
        // The older offer.
        bool buttonPressed = false;
        bool powerUpChosen = false;
        float congratsStartTime = 0;
        Type powerUpOffered = Type::none;
    };

    static int Owned() { return bullet() + bulletRIP() + armor() + speed(); }
};

}  // namespace tessera
