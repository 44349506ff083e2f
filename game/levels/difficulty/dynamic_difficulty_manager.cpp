#include "game/levels/difficulty/dynamic_difficulty_manager.h"

namespace tessera {

void DynamicDifficultyManager::Describe(Type<DynamicDifficultyManager>& type) {
    type.Method("GetDifficulty", &DynamicDifficultyManager::GetDifficulty);
}
TESSERA_CLASS(DynamicDifficultyManager);

}  // namespace tessera
