#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Brings the player back to life behind the save-me pop-up.
class SaveLifeScript : public Component {};

}  // namespace tessera
