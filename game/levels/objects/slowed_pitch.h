#pragma once

#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace tessera {

/// A pitch drawn between `lowest` and 1, both lowered with the game's time, so that a blast in slow motion sounds slow.
inline float SlowedPitch(float lowest) {
    return Random::Range(lowest * Time::Scale(), Time::Scale());
}

}  // namespace tessera
