#include "game/levels/difficulty/dynamic_difficulty_manager.h"

#include "game/core/locator.h"

namespace tessera {

TESSERA_CLASS(DynamicDifficultyManager);

void DynamicDifficultyManager::OnCreate() {
    if (!Instance) Instance = this;
    Locator::Add(this);
}

}  // namespace tessera
