/*
 * Moves the voices on by each frame's real time, drops those that are over, and hands the device a
 * ranked choice of the rest. Sources add, pause and remove voices between frames; RunFrame then
 * clears abandoned ones, advances time and only afterwards chooses. Time is kept even without a
 * device, so voices end on schedule in silence too.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/ear.h"
#include "engine/scene/runtime.h"

namespace tessera::detail {
namespace {

constexpr float kFaintestGain = 0.002f;
/// Slower than this, as when time stands still, a sound is only a rumble.
constexpr float kLowestPitch = 0.02f;
constexpr float kHighestPitch = 8;
/// Within this distance a sound moves to the middle, or one at the camera would flit from ear to ear.
constexpr float kHeadRadius = 2;
/// That of a sound with no source.
constexpr int kOrdinaryPriority = 128;

// Gain from 0 to 1 for a distance. With `minDistance` 1 and `maxDistance` 5, a distance of 2 gives
// 0.75 for Linear, 0.75 squared or about 0.56 for Custom, and 1/2 for Logarithmic, which holds at
// 1/5 from 5 onwards.
float Falloff(const AudioSource& source, float distance) {
    const float inner = std::max(source.minDistance, 0.001f);
    if (distance <= inner) return 1;
    const float linear = distance < source.maxDistance ? 1 - InverseLerp(inner, source.maxDistance, distance) : 0;
    switch (source.rolloffMode) {
        case Rolloff::Linear: return linear;
        case Rolloff::Custom: return linear * linear;
        default: return inner / Clamp(distance, inner, std::max(source.maxDistance, inner));
    }
}

Heard Hear(const Voice& voice, const Ear* ear) {
    const AudioSource* source = voice.source.get();
    Heard heard{voice.id, voice.sound, static_cast<float>(voice.time), voice.Loops()};
    heard.pitch = std::min(voice.Pitch(), kHighestPitch);
    heard.gain = Clamp01(voice.volume * (!source ? 1 : source->mute ? 0 : source->volume));

    const float blend = source ? Clamp01(source->spatialBlend) : voice.point ? 1 : 0;
    if (blend == 0 || !ear) return heard;
    const Vec3 offset = (source ? source->transform().position() : *voice.point) - ear->transform().position();
    const float distance = Length(offset);
    const float reach = voice.sound->reach;
    // The blend mixes full gain with the distance's: a falloff of 0.2 at blend 0.5 gives 0.6. A
    // voice at a bare point with a reach of 4 has half its gain at distance 8.
    heard.gain *= Lerp(1, source ? Falloff(*source, distance) : reach / std::max(distance, reach), blend);

    // Zero leaves the sound straight ahead and 1 puts it fully in its true direction. A spread of
    // 180 therefore centres it, and at distance 1 it is moved only halfway.
    const float sidedness = blend * Clamp01(distance / kHeadRadius) * Clamp01(1 - (source ? source->spread : 0) / 180);
    heard.direction = Lerp(kForward, ear->transform().DirectionToLocal(Normalized(offset)), sidedness);
    return heard;
}

}  // namespace

void Mixer::Add(Voice voice) {
    if (!voice.sound) return;
    // Ids begin at 1, because the device's channels use zero for having no voice.
    voice.id = ++lastId_;
    voices.push_back(std::move(voice));
}

void Mixer::RunFrame() {
    // This must come before Advance: Loops() reads a main voice's source without checking that it
    // still exists. Abandoned voices are also left out of `finished`, so the device fades them
    // instead of letting them ring out.
    std::erase_if(voices, std::mem_fn(&Voice::Abandoned));
    const std::vector<int> finished = Advance(Time::RealDelta());
    if (device_) device_->Play(ChooseHeard(), finished);
}

std::vector<int> Mixer::Advance(float seconds) {
    std::vector<int> finished;
    for (Voice& voice : voices) {
        // The order matters: a paused voice keeps its `fresh` mark until the first frame in which
        // it runs.
        if (voice.paused || std::exchange(voice.fresh, false)) continue;
        if (voice.delay > 0) {
            voice.delay -= seconds;
            continue;
        }
        if (voice.Pitch() > 0) voice.time += seconds * voice.Pitch();
        // Wrapping comes before the test for the end, so a loop does not finish: at a length of 2,
        // a time of 2.3 becomes 0.3.
        if (voice.Loops()) voice.time = std::fmod(voice.time, voice.sound->length());
        if (voice.time >= voice.sound->length()) finished.push_back(voice.id);
    }
    std::erase_if(voices, [&](const Voice& voice) { return Contains(finished, voice.id); });
    return finished;
}

std::vector<Heard> Mixer::ChooseHeard() const {
    struct Candidate {
        std::pair<int, float> rank;
        Heard heard;
    };
    const Ear* ear = Ear::Current().get();
    std::vector<Candidate> candidates;
    for (const Voice& voice : voices) {
        if (voice.paused || voice.delay > 0) continue;
        Heard heard = Hear(voice, ear);
        // Put as a negation so that a NaN gain or pitch is dropped too.
        if (!(heard.gain >= kFaintestGain && heard.pitch >= kLowestPitch)) continue;
        // Most sounds die away, so a new shot outranks the tail of an old one.
        const float left = heard.loop ? 1 : 1 - heard.time / voice.sound->length();
        const int priority = voice.source ? voice.source->priority : kOrdinaryPriority;
        // The lowest rank comes first: priority decides, then the negated loudness. A shot of gain
        // 0.8 that is half over counts as 0.8 * 0.25 = 0.2, and so yields to a new one of 0.3.
        candidates.push_back({{priority, -heard.gain * left * left}, std::move(heard)});
    }
    // A stable sort keeps equals in the order of `voices`, so they do not trade places from frame
    // to frame.
    std::ranges::stable_sort(candidates, {}, &Candidate::rank);

    std::vector<Heard> chosen;
    for (Candidate& candidate : candidates) {
        if (chosen.size() < SoundDevice::kVoices) chosen.push_back(std::move(candidate.heard));
    }
    return chosen;
}

TESSERA_STAGE(Stage::Sound, [] { PerRun<Mixer>().RunFrame(); });

}  // namespace tessera::detail
