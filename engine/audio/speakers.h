#pragma once

#include <vector>

namespace tessera {

/// Where a run's sound goes. Until it is opened the game plays silently, synthesises nothing and behaves just the same.
/// It closes with the run.
class Speakers {
public:
    enum class Output {
        None,
        /// The machine's default sound device.
        Device,
        /// Mixed on demand, by `Record`.
        Memory,
    };

    static constexpr int kSampleRate = 44100;

    /// False, with nothing printed, when that output is not to be had.
    static bool Open(Output output);

    /// Mixes the next `frames` of an output to memory: left and right samples in turn, from -1 to 1. Call it after each
    /// frame with that frame's share. Empty for any other output.
    static std::vector<float> Record(int frames);
};

}  // namespace tessera
