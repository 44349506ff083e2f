#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sounds.h"

namespace tessera {

using detail::Mixer;
using detail::Voice;

void AudioSource::Describe(Type<AudioSource>& type) {
    using S = AudioSource;
    type.Runs(Order::Engine, Phase::Create);
    type.Field("clip", &S::clip).Field("mute", &S::mute).Field("bypassEffects", &S::bypassEffects);
    type.Field("bypassListenerEffects", &S::bypassListenerEffects).Field("bypassReverbZones", &S::bypassReverbZones);
    type.Field("playOnAwake", &S::playOnAwake).Field("loop", &S::loop).Field("priority", &S::priority);
    type.Field("volume", &S::volume).Field("pitch", &S::pitch).Field("spatialBlend", &S::spatialBlend);
    type.Field("reverbZoneMix", &S::reverbZoneMix).Field("dopplerLevel", &S::dopplerLevel);
    type.Field("rolloffMode", &S::rolloffMode).Field("minDistance", &S::minDistance);
    type.Field("maxDistance", &S::maxDistance).Field("spread", &S::spread);
    type.State("playing", &S::playing);
    type.Method("Play", &S::Play).Method("Pause", &S::Pause).Method("Stop", &S::Stop);
    type.Method("PlayOnTop", [](S& source, const Shared<Sound>& sound) { source.PlayOnTop(sound); });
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
        if (voice.source.get() == this && !voice.Abandoned()) resumed |= std::exchange(voice.paused, false);
    }
    if (!resumed) PlayAfter(0);
}

void AudioSource::PlayAfter(float seconds) {
    RequireAlive();
    if (!running()) return;
    Mixer& mixer = PerRun<Mixer>();
    std::erase_if(mixer.voices, [&](const Voice& voice) { return voice.main && voice.source.get() == this; });
    mixer.Add({.sound = clip, .source = this, .main = true, .delay = seconds});
}

void AudioSource::PlayOnTop(const Shared<Sound>& sound, float volumeScale) {
    RequireAlive();
    if (running()) PerRun<Mixer>().Add({.sound = sound, .source = this, .volume = volumeScale});
}

void AudioSource::Pause() {
    RequireAlive();
    for (Voice& voice : PerRun<Mixer>().voices) voice.paused |= voice.source.get() == this;
}

void AudioSource::Stop() {
    RequireAlive();
    std::erase_if(PerRun<Mixer>().voices, [&](const Voice& voice) { return voice.source.get() == this; });
}

bool AudioSource::playing() const {
    return std::ranges::any_of(PerRun<Mixer>().voices, [&](const Voice& voice) {
        return voice.source.get() == this && !voice.paused && !voice.Abandoned();
    });
}

}  // namespace tessera
