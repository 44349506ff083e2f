#include "engine/audio/sounds.h"

#include "engine/audio/mixer.h"

namespace tessera {

using detail::Mixer;

void Sounds::PlayAt(const Shared<Sound>& sound, Vec3 point, float volume, float pitch) {
    // Nothing can change its pitch later, so at zero it would wait for ever.
    if (pitch > 0) PerRun<Mixer>().Add({.sound = sound, .point = point, .volume = volume, .pitch = pitch});
}

void Sounds::Play(const Shared<Sound>& sound, float volume, float pitch) {
    if (pitch > 0) PerRun<Mixer>().Add({.sound = sound, .volume = volume, .pitch = pitch});
}

void Sounds::Prepare(const Shared<Sound>& sound) {
    if (detail::SoundDevice* device = PerRun<Mixer>().device(); device && sound) device->Prepare(sound);
}

}  // namespace tessera
