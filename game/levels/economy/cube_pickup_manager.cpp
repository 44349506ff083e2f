/*
 * Registers the manager with the `Locator` on creation, so that other code can find it there.
 */
#include "game/levels/economy/cube_pickup_manager.h"

#include "game/core/locator.h"

namespace tessera {

void CubePickupManager::Describe(Type<CubePickupManager>& type) {
    type.Method("SpawnBlocks", &CubePickupManager::SpawnBlocks);
}
TESSERA_CLASS(CubePickupManager);

void CubePickupManager::OnCreate() {
    Locator::Add(this);
}

}  // namespace tessera
