#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The pop-up that offers a level's three difficulties.
class UIDifficultySelection : public Component {};

}  // namespace tessera
