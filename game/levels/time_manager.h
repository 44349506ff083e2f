#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

/// The mission tables of the campaign, one entry for each level, and the time in which the player finished the level
/// in play. A level that has one runs the player's clock.
class TimeManager : public Component {
public:
    static constexpr int kLevels = 6;

    std::vector<int> m_MinutesToBeat = std::vector<int>(kLevels);
    std::vector<int> m_SecondsToBeat = std::vector<int>(kLevels);
    std::vector<int> m_EnemiesInLevel = std::vector<int>(kLevels);
    /// The rewards, filled in by the inventory whatever the scene says.
    std::vector<WeaponID> unlockableWeapon = std::vector<WeaponID>(kLevels);
    /// 1 for a level whose weapon was won for its time.
    std::vector<int> m_WeaponsWon = std::vector<int>(kLevels);
    /// The player's finish time.
    int m_MinutesToTest = 0;
    int m_SecondsToTest = 0;
    /// The entry of the level in play.
    int m_LevelIndex = 0;

    static void Describe(Type<TimeManager>& type);
    /// The first living one, if any.
    static Ref<TimeManager> Instance() { return instance; }

    void SetMinutes(int index, int value);
    void SetSeconds(int index, int value);
    void SetEnemies(int index, int value);
    void SetWeaponWonID(int index, WeaponID id);

    /// Beaten strictly within the time of the level in play. Never in the tutorial.
    bool CompletedInTime() const;

    /// Such as "4:05": the time to beat of that entry of the living tables; empty without them.
    static std::string FormatTimeRequire(int level);
    /// The enemies of that entry of the living tables; 0 without them.
    static int Enemies(int level);

private:
    void OnCreate() override;

    static inline Ref<TimeManager> instance;
};

/// "4:05" or "12:40": the seconds take a leading 0 only below 10.
std::string MinutesAndSeconds(int minutes, int seconds);

}  // namespace tessera
