#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The panel of boosts that an armour pickup opens.
class SuitUpgrade : public Component {};

}  // namespace tessera
