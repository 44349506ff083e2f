#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Eases the game for a player who keeps dying: a factor on the health and damage of enemies.
class DynamicDifficultyManager : public Component {
public:
    static void Describe(Type<DynamicDifficultyManager>& type);

    /// The first one created, if any.
    static Ref<DynamicDifficultyManager> Instance() { return instance; }

    float GetDifficulty() const { return 1; }
    /// The factor before the last change.
    float GetPreviousDifficulty() const { return 1; }

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }

    static inline Ref<DynamicDifficultyManager> instance;
};

}  // namespace tessera
