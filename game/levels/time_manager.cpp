#include "game/levels/time_manager.h"

namespace tessera {

void TimeManager::Describe(Type<TimeManager>& type) {
    type.Field("m_MinutesToBeat", &TimeManager::m_MinutesToBeat)
        .Field("m_SecondsToBeat", &TimeManager::m_SecondsToBeat);
    type.Field("m_EnemiesInLevel", &TimeManager::m_EnemiesInLevel);
    type.State("unlockableWeapon", &TimeManager::unlockableWeapon).State("m_LevelIndex", &TimeManager::m_LevelIndex);
    type.Method("SetWeaponWonID", &TimeManager::SetWeaponWonID);
}
TESSERA_CLASS(TimeManager);

void TimeManager::OnCreate() {
    if (!instance) instance = this;
}

void TimeManager::SetWeaponWonID(int index, WeaponID id) {
    if (index >= 0 && index < std::ssize(unlockableWeapon)) unlockableWeapon[index] = id;
}

}  // namespace tessera
