#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Tunes the fights to the player: the difficulty chosen before a level, and the deaths since.
class DynamicDifficultyManager : public Component {
public:
    static inline Ref<DynamicDifficultyManager> Instance;

    /// 0 is easy, 1 medium and 2 hard.
    int difficultySelected = 1;
    int deaths = 0;

    static void Describe(Type<DynamicDifficultyManager>& type) {
        type.State("difficultySelected", &DynamicDifficultyManager::difficultySelected)
            .State("deaths", &DynamicDifficultyManager::deaths);
        type.Method("DifficultySelected", &DynamicDifficultyManager::DifficultySelected)
            .Method("IncrementDeath", &DynamicDifficultyManager::IncrementDeath);
    }

    void DifficultySelected(int difficulty) { difficultySelected = difficulty; }
    void IncrementDeath() { ++deaths; }

private:
    void OnCreate() override;
};

}  // namespace tessera
