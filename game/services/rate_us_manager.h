#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The pop-up that asks the player for a rating.
class RateUsManager : public Component {};

}  // namespace tessera
