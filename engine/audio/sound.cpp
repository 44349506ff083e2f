/*
 * Describes the fields of a sound recipe with its echo and reverb, checks their values once
 * loaded, and works out how long the sound lasts. The mixer relies on that length to end a voice
 * or wrap a loop, so it is settled only after every check has passed.
 */
#include "engine/audio/sound.h"

namespace tessera {
namespace {

constexpr float kLongestSound = 180;
/// An echo this faint no longer counts toward the length.
constexpr float kFaintEcho = 0.02f;
/// The share of a reverb's time after which it is lost under everything else.
constexpr float kHeardReverb = 0.7f;

}  // namespace

void Echo::Describe(Type<Echo>& type) {
    type.Field("delay", &Echo::delay).Field("gain", &Echo::gain).Field("lowpass", &Echo::lowpass).Shorthand("delay");
}

void Reverb::Describe(Type<Reverb>& type) {
    type.Field("seconds", &Reverb::seconds).Field("gain", &Reverb::gain).Field("lowpass", &Reverb::lowpass);
    type.Shorthand("seconds");
}

void Sound::Describe(Type<Sound>& type) {
    type.Field("layers", &Sound::layers).Field("volume", &Sound::volume).Field("pitch", &Sound::pitch);
    type.Field("stretch", &Sound::stretch).Field("loop", &Sound::loop).Field("stereo", &Sound::stereo);
    type.Field("reach", &Sound::reach).Field("seed", &Sound::seed).Field("drive", &Sound::drive);
    type.Field("echo", &Sound::echo).Field("reverb", &Sound::reverb);
}

float Sound::TailSeconds() const {
    // Solves gain^n = 0.02 for n and rounds up: a gain of 0.3 gives 3.25, so 4 echoes, which at a
    // delay of 0.25 ring for 1 second.
    const float echoes = std::ceil(std::log(kFaintEcho) / std::log(echo.gain));
    return std::max(echo.delay * echoes, reverb.seconds * kHeardReverb);
}

void Sound::OnLoaded() {
    using detail::RequireBetween;
    RequireBetween("volume", volume, 0, 1);
    RequireBetween("pitch", pitch, 0.05f, 20);
    RequireBetween("stretch", stretch, 0.05f, 20);
    if (loop != 0) RequireBetween("loop", loop, 0.05f, kLongestSound);
    RequireBetween("reach", reach, 0.1f, 1000);
    RequireBetween("drive", drive, 0, 100);
    RequireBetween("echo.delay", echo.delay, 0, 2);
    // Staying below 1 keeps the logarithm in TailSeconds() negative, so its division neither fails
    // nor changes sign.
    RequireBetween("echo.gain", echo.gain, 0.01f, 0.9f);
    RequireBetween("echo.lowpass", echo.lowpass, 20, 22000);
    RequireBetween("reverb.seconds", reverb.seconds, 0, 20);
    RequireBetween("reverb.lowpass", reverb.lowpass, 20, 22000);
    if (layers.empty()) throw Error("a sound needs \"layers\"");

    float end = 0;
    for (const auto& [name, layer] : layers) {
        if (layer.drone && loop == 0) throw Error("layers.{}: a drone needs the sound to have a \"loop\"", name);
        // Silent layers do not lengthen the sound.
        if (layer.gain > 0) end = std::max(end, layer.End());
    }
    if (end == 0) throw Error("every layer is silent");
    if (std::max(end, loop) * stretch > kLongestSound) throw Error("longer than {} seconds", kLongestSound);
    // A loop has no tail added: 8 seconds at a stretch of 1.5 last 12. Otherwise the tail is added
    // unstretched, and it does not count toward the limit above.
    length_ = loop > 0 ? loop * stretch : end * stretch + TailSeconds();
}

}  // namespace tessera
