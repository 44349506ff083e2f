#pragma once

#include "tests/driver/pilot_test.h"

namespace tessera {

class ABTest_HordeModeManager;

/// A player of the wave modes: it starts one from the menu, fights each wave as it comes, soldiers and helicopters
/// alike, by keys and mouse alone, and takes the free continue when it falls.
class WavePilotTest : public PilotTest {
protected:
    /// What the pilot shoots at next: where to aim, and whether it is a helicopter, which it shoots from where it
    /// stands.
    struct Target {
        Ref<Object> body;
        Vec3 aim;
        bool flies = false;
    };

    /// From the splash, by Play and the mode's card, into that scene; it returns once the loading screen has gone.
    void PlayIntoMode(std::string_view card, std::string_view scene);
    /// Fights the waves until the result screen's way on shows. Whether it did in that many seconds.
    bool FightAllWaves(float seconds);
    /// Minutes of game time from the first wave's announcement until now.
    double ModeMinutes() const;
    /// A mode lasts from 8 to 14 minutes for a player; the pilot plays it as a fair one would.
    void ExpectModeLength() const;
    /// The nearest soldier of the roster or living helicopter, in sight ones first.
    std::optional<Target> NearestTarget();
    ABTest_HordeModeManager& waves();

private:
    /// When the first wave is announced, in game time.
    double firstWave = 0;

    /// One glance of the fight: closes in on a soldier out of sight, and shoots at what is in sight and range.
    void FightGlance();
    void HoldFire();
};

}  // namespace tessera
