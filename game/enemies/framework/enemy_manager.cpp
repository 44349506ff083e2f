#include "game/enemies/framework/enemy_manager.h"

#include "game/core/locator.h"

namespace tessera {

void EnemyManager::Describe(Type<EnemyManager>& type) {
    type.State("Count", &EnemyManager::Count);
}
TESSERA_CLASS(EnemyManager);

void EnemyManager::OnCreate() {
    Locator::Add(this);
}

}  // namespace tessera
