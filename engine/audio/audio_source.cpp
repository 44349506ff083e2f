/*
 * Carries out a source's playing, pausing and stopping by editing the voice list of the run's
 * Mixer. The source keeps no playback state itself: each voice refers back to it, and the methods
 * find their own voices by comparing that reference with `this`. The clip plays as the main voice,
 * and one-shots are further voices beside it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sounds.h"

namespace tessera {

using detail::Mixer;
using detail::Voice;

void AudioSource::Describe(Type<AudioSource>& type) {
    using Self = AudioSource;
    type.Runs(Order::Engine, Phase::Create);
    type.Field("clip", &Self::clip).Field("mute", &Self::mute).Field("bypassEffects", &Self::bypassEffects);
    type.Field("bypassListenerEffects", &Self::bypassListenerEffects)
        .Field("bypassReverbZones", &Self::bypassReverbZones);
    type.Field("playOnAwake", &Self::playOnAwake).Field("loop", &Self::loop).Field("priority", &Self::priority);
    type.Field("volume", &Self::volume).Field("pitch", &Self::pitch).Field("spatialBlend", &Self::spatialBlend);
    type.Field("reverbZoneMix", &Self::reverbZoneMix).Field("dopplerLevel", &Self::dopplerLevel);
    type.Field("rolloffMode", &Self::rolloffMode).Field("minDistance", &Self::minDistance);
    type.Field("maxDistance", &Self::maxDistance).Field("spread", &Self::spread);
    type.State("playing", &Self::playing);
    type.Method("Play", &Self::Play).Method("Pause", &Self::Pause).Method("Stop", &Self::Stop);
    // The lambda leaves out `volumeScale`, since a member pointer would not carry its default of
    // 1.
    type.Method("PlayOnTop", [](Self& source, const Shared<Sound>& sound) { source.PlayOnTop(sound); });
}
TESSERA_CLASS(AudioSource);

void AudioSource::OnEnable() {
    Sounds::Prepare(clip);
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    RequireAlive();
    bool resumed = false;
    for (Voice& voice : PerRun<Mixer>().voices) {
        // A paused voice whose clip has been replaced is skipped, or it would pass for a resumed
        // one and keep the new clip from starting.
        if (voice.source.get() == this && !voice.Abandoned()) resumed |= std::exchange(voice.paused, false);
    }
    if (!resumed) PlayAfter(0);
}

void AudioSource::PlayAfter(float seconds) {
    RequireAlive();
    if (!running()) return;
    Mixer& mixer = PerRun<Mixer>();
    // Only the main voice goes, so a restart leaves the one-shots sounding and does not double the
    // clip.
    std::erase_if(mixer.voices, [&](const Voice& voice) { return voice.main && voice.source.get() == this; });
    mixer.Add({.sound = clip, .source = this, .main = true, .delay = seconds});
}

void AudioSource::PlayOnTop(const Shared<Sound>& sound, float volumeScale) {
    RequireAlive();
    if (running()) PerRun<Mixer>().Add({.sound = sound, .source = this, .volume = volumeScale});
}

void AudioSource::Pause() {
    RequireAlive();
    // With `|=` the voices of other sources stay as they were, paused or not.
    for (Voice& voice : PerRun<Mixer>().voices) voice.paused |= voice.source.get() == this;
}

void AudioSource::Stop() {
    RequireAlive();
    std::erase_if(PerRun<Mixer>().voices, [&](const Voice& voice) { return voice.source.get() == this; });
}

bool AudioSource::playing() const {
    return std::ranges::any_of(PerRun<Mixer>().voices, [&](const Voice& voice) {
        // A voice still waiting out its delay passes this test.
        return voice.source.get() == this && !voice.paused && !voice.Abandoned();
    });
}

}  // namespace tessera
