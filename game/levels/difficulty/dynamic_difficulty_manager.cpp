/*
 * Keeps a table of nine multipliers and an index into it, worked out from the chosen difficulty
 * and that difficulty's own step. Choosing a difficulty, climbing a step and dropping one all
 * change those inputs and then call `Recalculate`, since the getters read only the index. Steps
 * and death counts are held apart for each difficulty, so switching away and back finds them as
 * they were. A death also sends a message to the enemies on the roster.
 */
#include "game/levels/difficulty/dynamic_difficulty_manager.h"

#include "game/core/locator.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"

namespace tessera {
namespace {

constexpr int kMiddle = 4;
constexpr int kStepsInBand = 3;

}  // namespace

void DynamicDifficultyManager::Describe(Type<DynamicDifficultyManager>& type) {
    type.Field("m_Increment", &DynamicDifficultyManager::m_Increment)
        .Field("m_TimesToDieToLower", &DynamicDifficultyManager::m_TimesToDieToLower);
    type.State("m_DifficultyIndex", &DynamicDifficultyManager::m_DifficultyIndex)
        .State("m_EasyDeaths", &DynamicDifficultyManager::m_EasyDeaths)
        .State("m_MediumDeaths", &DynamicDifficultyManager::m_MediumDeaths)
        .State("m_HardDeaths", &DynamicDifficultyManager::m_HardDeaths);
    type.Method("GetDifficulty", &DynamicDifficultyManager::GetDifficulty)
        .Method("GetPreviousDifficulty", &DynamicDifficultyManager::GetPreviousDifficulty)
        .Method("GetDifficultyHighlight", &DynamicDifficultyManager::GetDifficultyHighlight)
        .Method("DifficultySelected", &DynamicDifficultyManager::DifficultySelected)
        .Method("IncrementDifficulty", &DynamicDifficultyManager::IncrementDifficulty)
        .Method("IncrementDeath", &DynamicDifficultyManager::IncrementDeath);
}
TESSERA_CLASS(DynamicDifficultyManager);

void DynamicDifficultyManager::OnCreate() {
    // Only the first one is published, through `instance` and the `Locator`. A later one still
    // builds its own table.
    if (!instance) {
        instance = this;
        Locator::Add(this);
    }
    m_EasySetting = m_MediumSetting = m_HardSetting = DifficultyRange::medium;
    // Built outward from the middle, as the designers wrote the table.
    m_DifficultyLevels[kMiddle] = 1;
    // With an increment of 0.1 the table runs from 0.6 at index 0, through 1 at index 4, to 1.4 at
    // index 8. It is filled only here, so a later change of `m_Increment` does not move it.
    for (int k = kMiddle - 1; k >= 0; --k) m_DifficultyLevels[k] = m_DifficultyLevels[k + 1] - m_Increment;
    for (int k = kMiddle + 1; k < kSteps; ++k) m_DifficultyLevels[k] = m_DifficultyLevels[k - 1] + m_Increment;
    m_DifficultySetting = DifficultyRange::medium;
    m_DifficultyIndex = kMiddle;
}

float DynamicDifficultyManager::GetDifficulty() const {
    return m_DifficultyLevels[m_DifficultyIndex];
}

float DynamicDifficultyManager::GetPreviousDifficulty() const {
    return m_DifficultyLevels[std::min(m_DifficultyIndex + 1, kSteps - 1)];
}

void DynamicDifficultyManager::DifficultySelected(int Difficulty) {
    if (Difficulty < 0 || Difficulty > 2) return;
    m_DifficultySetting = static_cast<DifficultyRange>(Difficulty);
    Recalculate();
}

void DynamicDifficultyManager::IncrementDifficulty() {
    DifficultyRange& step = Step();
    if (step != DifficultyRange::hard) step = static_cast<DifficultyRange>(static_cast<int>(step) + 1);
    Recalculate();
}

// With a limit of 3, the third death drops the step and clears the count. Deaths kept at the
// lowest step still count after a climb: with 5 kept, the next death makes 6 and drops the step
// again at once.
void DynamicDifficultyManager::IncrementDeath() {
    int& deaths = Deaths();
    ++deaths;
    DifficultyRange& step = Step();
    // At the lowest step the count is kept, and goes on growing.
    if (deaths >= m_TimesToDieToLower && step != DifficultyRange::easy) {
        deaths = 0;
        step = static_cast<DifficultyRange>(static_cast<int>(step) - 1);
        Recalculate();
    }
    // Every death weakens the living enemies, even when the step stays.
    TellTheEnemies();
}

// Gives a reference, so that callers change the stored step of the chosen difficulty and not a
// copy.
DynamicDifficultyManager::DifficultyRange& DynamicDifficultyManager::Step() {
    switch (m_DifficultySetting) {
        case DifficultyRange::easy: return m_EasySetting;
        case DifficultyRange::hard: return m_HardSetting;
        default: return m_MediumSetting;
    }
}

int& DynamicDifficultyManager::Deaths() {
    switch (m_DifficultySetting) {
        case DifficultyRange::easy: return m_EasyDeaths;
        case DifficultyRange::hard: return m_HardDeaths;
        default: return m_MediumDeaths;
    }
}

// Easy covers 0 to 2, medium 3 to 5 and hard 6 to 8, so the index stays inside the table. Hard at
// its middle step gives 1 + 3 * 2 = 7.
void DynamicDifficultyManager::Recalculate() {
    m_DifficultyIndex = static_cast<int>(Step()) + kStepsInBand * static_cast<int>(m_DifficultySetting);
}

void DynamicDifficultyManager::TellTheEnemies() const {
    const Ref<EnemyManager> roster = Locator::Get<EnemyManager>();
    if (!roster) return;
    for (const Ref<Enemy>& enemy : roster->Enemies()) {
        if (enemy) enemy->object().Send("RecalculateDifficulty");
    }
}

}  // namespace tessera
