#include "game/enemies/framework/enemy_manager.h"

#include "game/core/locator.h"
#include "game/ui/hud/killstreak.h"

namespace tessera {

void EnemyManager::Describe(Type<EnemyManager>& type) {
    type.Field("killstreakCounter", &EnemyManager::killstreakCounter);
}
TESSERA_CLASS(EnemyManager);

void EnemyManager::OnCreate() {
    Locator::Add(this);
}

}  // namespace tessera
