#pragma once

#include "engine/audio/sound.h"

namespace tessera {

/// Sounds that need no source. A null sound plays nothing.
class Sounds {
public:
    /// Plays to its end whatever becomes of the caller or the scene, fading with distance beyond the sound's `reach`.
    static void PlayAt(const Shared<Sound>& sound, Vec3 point, float volume = 1, float pitch = 1);
    /// The same from no place in particular, as for a screen.
    static void Play(const Shared<Sound>& sound, float volume = 1, float pitch = 1);

    /// Starts synthesising a long sound ahead of its use. A source does this for its own clip.
    static void Prepare(const Shared<Sound>& sound);
};

}  // namespace tessera
