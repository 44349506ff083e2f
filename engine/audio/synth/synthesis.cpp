/*
 * Turns a recipe into interleaved 16-bit samples. Each layer with some gain is rendered as a
 * drone, a single note or a tune, and added into float channels of fixed length. Effects then run
 * over the whole mix, and only after their last scaling may the channels be converted. Random
 * draws spring from the sound's seed and the layer's position, so the noise is repeatable.
 */
#include "engine/audio/synth/synthesis.h"

#include <map>

#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/note.h"
#include "engine/audio/synth/oscillator.h"

namespace tessera {
namespace detail {
namespace {

/// The tail is cut while it still rings faintly, so it is faded.
constexpr float kFadeOutShare = 0.3f;

/// Lays a recipe's notes on one or two channels. In a loop, whatever runs past the end comes round to the start.
class Arrangement {
public:
    // At least one frame, because `Place` takes positions modulo the length.
    explicit Arrangement(const Sound& sound)
        : sound_(sound),
          frames_(std::max<std::size_t>(ToFrames(sound.length()), 1)),
          channels_(sound.stereo ? 2 : 1, std::vector<float>(frames_)) {}

    void AddLayer(const SoundLayer& layer, std::uint32_t seed) {
        Note note{.pitch = sound_.pitch, .colour = sound_.pitch, .stretch = sound_.stretch, .seed = seed};
        // A drone fills the loop, so `at`, notes and repeats do not apply.
        if (layer.drone) return Place(RenderDrone(layer, note, frames_), 0, layer.gain, layer.pan);

        const Repeat& repeat = layer.repeat;
        Hiss chance(seed);
        float gain = layer.gain;
        float pitch = sound_.pitch;
        for (int i = 0; i < repeat.count; ++i, ++note.seed, gain *= repeat.gain, pitch *= repeat.pitch) {
            // All three draws happen even at zero jitter and vary, so changing one setting leaves
            // the others' draws alone.
            const float late = repeat.jitter * std::abs(chance.Next());
            const float softer = repeat.vary * std::abs(chance.Next());
            note.pitch = note.colour = std::clamp(pitch, 0.01f, 100.0f) * std::exp2(repeat.vary * chance.Next());
            const float start = layer.at + (static_cast<float>(i) + late) * repeat.every;
            AddPhrase(layer, note, start, std::min(gain, 1000.0f) * (1 - softer));
        }
    }

    void AddEffects() {
        // `Overdrive` bends around a peak of 1, so the mix is levelled first.
        ScaleTo(1);
        for (std::size_t index = 0; index < channels_.size(); ++index) {
            std::vector<float>& channel = channels_[index];
            Overdrive(channel, sound_.drive);
            if (looping()) channel.resize(frames_ + 2 * ToFrames(sound_.TailSeconds()));
            AddEcho(channel, sound_.echo);
            AddReverb(channel, sound_.reverb, index);
            looping() ? FoldTail(channel) : FadeTail(channel);
        }
        // Conversion to 16 bits needs a peak within 1, whatever the effects have added.
        ScaleTo(sound_.volume);
    }

    std::vector<std::int16_t> Interleave() const {
        std::vector<std::int16_t> samples;
        samples.reserve(frames_ * channels_.size());
        for (std::size_t frame = 0; frame < frames_; ++frame) {
            for (const auto& channel : channels_) samples.push_back(static_cast<std::int16_t>(channel[frame] * 32767));
        }
        return samples;
    }

private:
    bool looping() const { return sound_.loop > 0; }

    void AddPhrase(const SoundLayer& layer, const Note& base, float start, float gain) {
        if (layer.notes.steps == 0) return Place(RenderNote(layer, base), start, gain, layer.pan);

        // A tune has many notes but few different ones.
        std::map<std::pair<float, int>, std::vector<float>> rendered;
        const bool fillsLoop = looping() && layer.repeat.count == 1;
        // With no repeats a tune fills its loop: 4 seconds of 0.125 steps make 32, so eight steps
        // play four times. The last pass stops at the loop's end, which relies on entries being in
        // step order.
        const int steps = fillsLoop ? RoundToInt((sound_.loop - layer.at) / layer.step) : layer.notes.steps;
        for (int first = 0; first < steps; first += layer.notes.steps) {
            for (const Melody::Entry& entry : layer.notes.entries) {
                if (first + entry.step >= steps) break;
                // Pitch and ties are all that `NoteOf` varies, so they suffice as the key.
                std::vector<float>& samples = rendered[{entry.hz, entry.ties}];
                if (samples.empty()) samples = RenderNote(layer, NoteOf(entry, layer, base));
                Place(samples, start + static_cast<float>(first + entry.step) * layer.step, gain, layer.pan);
            }
        }
    }

    static Note NoteOf(const Melody::Entry& entry, const SoundLayer& layer, Note note) {
        // Relative to the sweep's last point, so a glide lands on the written note: 880 over a
        // sweep ending at 440 doubles the pitch.
        if (entry.hz > 0) note.pitch *= entry.hz / layer.hz.points.back();
        note.held = static_cast<float>(entry.ties) * layer.step * note.stretch;
        return note;
    }

    void Place(std::span<const float> samples, float start, float gain, float pan) {
        for (std::size_t index = 0; index < channels_.size(); ++index) {
            // The squares of the two sides add up to 2, which keeps the power steady: a pan of 0.5
            // gives about 0.71 and 1.22.
            const float side = sound_.stereo ? std::sqrt(index == 0 ? 1 - pan : 1 + pan) : 1;
            std::size_t frame = ToFrames(start * sound_.stretch) % frames_;
            for (const float sample : samples) {
                channels_[index][frame] += sample * gain * side;
                if (++frame == frames_) frame = 0;
            }
        }
    }

    void ScaleTo(float peak) {
        // The floor keeps silence from dividing by zero, and one factor for both channels
        // preserves the panning.
        float found = 1e-9f;
        for (const auto& channel : channels_) found = std::max(found, Peak(channel));
        for (auto& channel : channels_) {
            for (float& sample : channel) sample *= peak / found;
        }
    }

    void FoldTail(std::vector<float>& channel) const {
        // The remainder matters when the tail outlasts the loop: at a length of 100, frame 250
        // lands on 50.
        for (std::size_t frame = frames_; frame < channel.size(); ++frame) channel[frame % frames_] += channel[frame];
        channel.resize(frames_);
    }

    void FadeTail(std::vector<float>& channel) const {
        const std::size_t fade = ToFrames(sound_.TailSeconds() * kFadeOutShare);
        for (std::size_t i = 0; i < fade; ++i) {
            // Counts back from the last sample, which becomes zero. The fade must not be longer
            // than the channel.
            channel[frames_ - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }

    const Sound& sound_;
    std::size_t frames_;
    std::vector<std::vector<float>> channels_;
};

}  // namespace
}  // namespace detail

std::vector<std::int16_t> Synthesise(const Sound& sound) {
    // Far enough apart that no two layers' repeats share their noise.
    constexpr std::uint32_t kSeedsPerLayer = 1009;
    detail::Arrangement arrangement(sound);
    // Leaves room for 64 layers before the next sound seed's range begins.
    auto seed = static_cast<std::uint32_t>(sound.seed) * 64 * kSeedsPerLayer;
    for (const auto& [name, layer] : sound.layers) {
        // Advanced even for a silent layer, so muting one leaves the others' noise unchanged.
        seed += kSeedsPerLayer;
        if (layer.gain > 0) arrangement.AddLayer(layer, seed);
    }
    arrangement.AddEffects();
    return arrangement.Interleave();
}

}  // namespace tessera
