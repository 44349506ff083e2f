/*
 * Keeps the per-level tables of times, enemies and weapon rewards, and compares the player's
 * finish time with the entry of the level in play. The setters change the tables of the object
 * they are called on, while the static queries read those of the shared `instance`. On creation
 * the reward table is reset and the weapons already won are read from the store.
 */
#include "game/levels/time_manager.h"

#include <fmt/format.h>

#include "engine/storage/store.h"
#include "game/core/scene_management.h"

namespace tessera {
namespace {

void SetEntry(std::vector<int>& table, int index, int value) {
    // An index outside the table is ignored and does not grow it.
    if (InRange(table, index)) table[index] = value;
}

}  // namespace

void TimeManager::Describe(Type<TimeManager>& type) {
    type.Field("m_MinutesToBeat", &TimeManager::m_MinutesToBeat)
        .Field("m_SecondsToBeat", &TimeManager::m_SecondsToBeat);
    type.Field("m_EnemiesInLevel", &TimeManager::m_EnemiesInLevel);
    type.State("unlockableWeapon", &TimeManager::unlockableWeapon)
        .State("m_WeaponsWon", &TimeManager::m_WeaponsWon)
        .State("m_MinutesToTest", &TimeManager::m_MinutesToTest)
        .State("m_SecondsToTest", &TimeManager::m_SecondsToTest)
        .State("m_LevelIndex", &TimeManager::m_LevelIndex);
    type.Method("SetMinutes", &TimeManager::SetMinutes)
        .Method("SetSeconds", &TimeManager::SetSeconds)
        .Method("SetEnemies", &TimeManager::SetEnemies)
        .Method("SetWeaponWonID", &TimeManager::SetWeaponWonID)
        .Method("CompletedInTime", &TimeManager::CompletedInTime)
        .Method("FormatTimeRequire", &TimeManager::FormatTimeRequire)
        .Method("Enemies", &TimeManager::Enemies);
}
TESSERA_CLASS(TimeManager);

void TimeManager::OnCreate() {
    // A later manager does not replace a living one, but it still fills its own tables below.
    if (!instance) instance = this;
    // Discards what the scene loaded; the entries stay `Unarmed` until `SetWeaponWonID` fills
    // them.
    unlockableWeapon.assign(kLevels, WeaponID::Unarmed);
    m_WeaponsWon.assign(kLevels, 0);
    // The six slots use the keys "WeaponWon0" to "WeaponWon5".
    for (int slot = 0; slot < kLevels; ++slot) m_WeaponsWon[slot] = Store::GetInt(fmt::format("WeaponWon{}", slot));
}

void TimeManager::SetMinutes(int index, int value) {
    SetEntry(m_MinutesToBeat, index, value);
}

void TimeManager::SetSeconds(int index, int value) {
    SetEntry(m_SecondsToBeat, index, value);
}

void TimeManager::SetEnemies(int index, int value) {
    SetEntry(m_EnemiesInLevel, index, value);
}

void TimeManager::SetWeaponWonID(int index, WeaponID id) {
    if (InRange(unlockableWeapon, index)) unlockableWeapon[index] = id;
}

bool TimeManager::CompletedInTime() const {
    if (SceneManagement::IsTutorial()) return false;
    // Both tables are tested because they are separate scene fields and may differ in length.
    if (!InRange(m_MinutesToBeat, m_LevelIndex) || !InRange(m_SecondsToBeat, m_LevelIndex)) return false;
    const int minutes = m_MinutesToBeat[m_LevelIndex];
    // Seconds matter only when the minutes are equal. Against 4:05, a time of 3:59 wins on minutes
    // and 4:04 on seconds, while 4:05 itself fails.
    return m_MinutesToTest < minutes || (m_MinutesToTest == minutes && m_SecondsToTest < m_SecondsToBeat[m_LevelIndex]);
}

std::string TimeManager::FormatTimeRequire(int level) {
    if (!instance) return {};
    return MinutesAndSeconds(AtOrEmpty(instance->m_MinutesToBeat, level), AtOrEmpty(instance->m_SecondsToBeat, level));
}

int TimeManager::Enemies(int level) {
    return instance ? AtOrEmpty(instance->m_EnemiesInLevel, level) : 0;
}

std::string MinutesAndSeconds(int minutes, int seconds) {
    // Seconds are not carried into minutes: 1 and 75 give "1:75", so callers should pass seconds
    // below 60.
    return fmt::format("{}:{}{}", minutes, seconds > 9 ? "" : "0", seconds);
}

}  // namespace tessera
