#pragma once

#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

/// The mission tables of the campaign, one entry for each level. A level that has one runs the player's clock.
class TimeManager : public Component {
public:
    static constexpr int kLevels = 6;

    std::vector<int> m_MinutesToBeat = std::vector<int>(kLevels);
    std::vector<int> m_SecondsToBeat = std::vector<int>(kLevels);
    std::vector<int> m_EnemiesInLevel = std::vector<int>(kLevels);
    /// The rewards, filled in by the inventory.
    std::vector<WeaponID> unlockableWeapon = std::vector<WeaponID>(kLevels);
    /// The entry of the level in play.
    int m_LevelIndex = 0;

    static void Describe(Type<TimeManager>& type);
    /// The first living one, if any.
    static Ref<TimeManager> Instance() { return instance; }

    void SetWeaponWonID(int index, WeaponID id);

private:
    void OnCreate() override;

    static inline Ref<TimeManager> instance;
};

}  // namespace tessera
