#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tessera {

/// The multiplier of enemy health and damage. Each difficulty that the player can choose has a band of three steps:
/// clearing a level climbs one, and dying often enough drops one. It lasts the run and is never saved.
class DynamicDifficultyManager : public Component {
public:
    enum class DifficultyRange { easy = 0, medium = 1, hard = 2 };

    static constexpr int kSteps = 9;

    /// The difference between neighbouring steps.
    float m_Increment = 0;
    /// The deaths at one difficulty that drop its step.
    int m_TimesToDieToLower = 0;

    static void Describe(Type<DynamicDifficultyManager>& type);
    /// The first one created, if any.
    static Ref<DynamicDifficultyManager> Instance() { return instance; }

    float GetDifficulty() const;
    /// The step above the current one, by which enemies undo the multiplier that they were given. The top step has none
    /// above it, and gives itself.
    float GetPreviousDifficulty() const;
    /// The chosen difficulty: 0 easy, 1 medium, 2 hard.
    int GetDifficultyHighlight() const { return static_cast<int>(m_DifficultySetting); }
    int DifficultyIndex() const { return m_DifficultyIndex; }

    void DifficultySelected(int Difficulty);
    void IncrementDifficulty();
    void IncrementDeath();

private:
    void OnCreate() override;

    DifficultyRange& Step();
    int& Deaths();
    void Recalculate();
    void TellTheEnemies() const;

    std::array<float, kSteps> m_DifficultyLevels{};
    DifficultyRange m_DifficultySetting = DifficultyRange::medium;
    DifficultyRange m_EasySetting = DifficultyRange::medium;
    DifficultyRange m_MediumSetting = DifficultyRange::medium;
    DifficultyRange m_HardSetting = DifficultyRange::medium;
    int m_EasyDeaths = 0;
    int m_MediumDeaths = 0;
    int m_HardDeaths = 0;
    int m_DifficultyIndex = 4;

    static inline Ref<DynamicDifficultyManager> instance;
};

}  // namespace tessera
