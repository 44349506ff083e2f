#pragma once

#include "engine/scene/routine.h"

namespace tessera {

/// A wait that also runs out while the game is paused. It counts from this call, not from when it is awaited.
inline Wait WaitForRealSeconds(float seconds) {
    return RealSeconds(seconds);
}

}  // namespace tessera
