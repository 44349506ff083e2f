#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound.h"

namespace tessera::detail {

/// How one voice is to be heard in this frame.
struct Heard {
    int voice = 0;
    Shared<Sound> sound;
    float time = 0;  ///< Seconds into the sound.
    bool loop = false;
    float gain = 0;
    float pitch = 1;
    Vec3 direction = kForward;  ///< In the ear's own space.
};

/// The sound library. It is told each frame what is to be heard, and nothing that it does reaches the game.
class SoundDevice {
public:
    static constexpr std::size_t kVoices = 32;

    /// Null when there is no such device.
    static std::unique_ptr<SoundDevice> Open(bool toMemory);
    virtual ~SoundDevice() = default;

    /// Starts synthesising in the background.
    virtual void Prepare(const Shared<Sound>& sound) = 0;
    /// Plays at most `kVoices` voices. Any other fades out, unless it is among the `finished` and may ring to its end.
    virtual void Play(std::span<const Heard> voices, std::span<const int> finished) = 0;
    virtual std::vector<float> Record(int frames) = 0;
};

}  // namespace tessera::detail
