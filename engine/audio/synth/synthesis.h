#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound.h"

namespace tessera {

/// A recipe's samples at `Speakers::kSampleRate`; left and right in turn if it is stereo. The same recipe always gives
/// the same samples, and any thread may ask.
std::vector<std::int16_t> Synthesise(const Sound& sound);

}  // namespace tessera
