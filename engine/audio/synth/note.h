#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_layer.h"

namespace tessera::detail {

/// One sounding of a layer.
struct Note {
    float pitch = 1;    ///< Multiplies the layer's `hz`.
    float colour = 1;   ///< Multiplies its filters' frequencies.
    float stretch = 1;  ///< Multiplies its times.
    float held = 0;     ///< Seconds added to its `hold`.
    std::uint32_t seed = 0;
};

/// The note's samples, with a peak of 1.
std::vector<float> RenderNote(const SoundLayer& layer, const Note& note);

/// A layer that sounds all through a loop of `frames` samples, with its end blended into its start.
std::vector<float> RenderDrone(const SoundLayer& layer, const Note& note, std::size_t frames);

}  // namespace tessera::detail
