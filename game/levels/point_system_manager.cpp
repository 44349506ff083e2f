#include "game/levels/point_system_manager.h"

namespace tessera {

TESSERA_CLASS(PointSystemManager);

}  // namespace tessera
