#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The HUD's count of collected cubes.
class CubePickupUI : public Component {};

}  // namespace tessera
