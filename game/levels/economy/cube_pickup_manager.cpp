#include "game/levels/economy/cube_pickup_manager.h"

namespace tessera {

void CubePickupManager::Describe(Type<CubePickupManager>& type) {
    type.Method("SpawnBlocks", &CubePickupManager::SpawnBlocks);
}
TESSERA_CLASS(CubePickupManager);

}  // namespace tessera
