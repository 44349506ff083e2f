#include "game/levels/modes/horde_mode_manager.h"

namespace tessera {

void ABTest_HordeModeManager::Describe(Type<ABTest_HordeModeManager>& type) {
    type.State("isSpecialShot", &ABTest_HordeModeManager::isSpecialShot);
}
TESSERA_CLASS(ABTest_HordeModeManager);

}  // namespace tessera
