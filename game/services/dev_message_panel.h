#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Shows a message from the developers.
class DevMessagePanel : public Component {};

}  // namespace tessera
