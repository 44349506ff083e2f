/*
 * Points the run's one mixer at a silent, real or in-memory output, detaching the old device
 * before opening the next, and lets callers pull samples from it.
 */
#include "engine/audio/speakers.h"

#include "engine/audio/mixer.h"

namespace tessera {

bool Speakers::Open(Output output) {
    auto& mixer = PerRun<detail::Mixer>();
    mixer.SetDevice(nullptr);
    if (output == Output::None) return true;
    mixer.SetDevice(detail::SoundDevice::Open(output == Output::Memory));
    return mixer.device() != nullptr;
}

std::vector<float> Speakers::Record(int frames) {
    detail::SoundDevice* device = PerRun<detail::Mixer>().device();
    return device ? device->Record(frames) : std::vector<float>();
}

}  // namespace tessera
