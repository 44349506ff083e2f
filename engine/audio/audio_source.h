#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

/// How a sound fades between a source's `minDistance` and `maxDistance`.
enum class Rolloff {
    /// Halves with each doubling of the distance, and stays as it is beyond `maxDistance`.
    Logarithmic,
    /// Evenly down to silence.
    Linear,
    /// Quickly at first and then gently, down to silence.
    Custom,
};

/// Plays its clip, and any number of one-shots over it, from its object's place. All follow its volume and pitch as
/// those change, ignore the time scale, and stop when it is disabled. One that is not running plays nothing.
class AudioSource : public Component {
public:
    /// Replacing it stops the one that was playing.
    Shared<Sound> clip;
    /// Plays the clip each time the source is enabled.
    bool playOnAwake = true;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    /// Also its speed; at zero it stands still.
    float pitch = 1;
    /// When there are too many sounds, the lowest numbers are heard first.
    int priority = 128;

    /// From 0, the same everywhere, to 1, heard from its place.
    float spatialBlend = 0;
    Rolloff rolloffMode = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// Degrees; at 180 it comes from all round.
    float spread = 0;

    // Level data carries these. They change nothing: a sound's effects are part of its recipe.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;

    static void Describe(Type<AudioSource>& type);

    /// Starts the clip from its beginning, unless the source is paused: then it carries on.
    void Play();
    /// Starts the clip after so many real seconds, and counts as playing meanwhile.
    void PlayAfter(float seconds);
    void PlayOnTop(const Shared<Sound>& sound, float volumeScale = 1);
    /// These two also reach the one-shots.
    void Pause();
    void Stop();

    /// Whether the clip or a one-shot is under way. It follows length and pitch, with or without a sound device.
    bool playing() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace tessera
