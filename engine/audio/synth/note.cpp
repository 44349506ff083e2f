/*
 * Renders a single sounding of a layer into samples with a peak of 1. Wave and filters advance in
 * short blocks and carry their state from one to the next, so blocks must run in order; loudness
 * and drive follow over the whole buffer. An ordinary note fades to its end. A drone has no
 * envelope, tunes its cycles to the loop and is rendered a little too long, so that the surplus
 * can be blended into its start.
 */
#include "engine/audio/synth/note.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/math/scalar.h"

namespace tessera::detail {
namespace {

/// Pitch, filters and loudness move once in so many samples.
constexpr std::size_t kBlock = 32;

enum class Pass { Low, Band, High };

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    void Run(std::span<float> block, Pass pass, float hz, float resonance) {
        // The limits are about 9 Hz and 20.7 kHz; the tangent runs away towards half the sample
        // rate.
        const float g = std::tan(kPi * std::clamp(hz / kSampleRate, 0.0002f, 0.47f));
        const float damping = 1 / resonance;
        const float scale = 1 / (1 + g * (g + damping));
        for (float& sample : block) {
            const float band = scale * (band_ + g * (sample - low_));
            const float low = low_ + g * band;
            band_ = 2 * band - band_;
            low_ = 2 * low - low_;
            sample = pass == Pass::Low ? low : pass == Pass::Band ? band : sample - damping * band - low;
        }
        band_ = Flushed(band_);
        low_ = Flushed(low_);
    }

private:
    float band_ = 0;
    float low_ = 0;
};

/// Renders one note. In a loop every cycle is tuned to fit it a whole number of times.
class NoteRenderer {
public:
    // Keeps references, so `layer` and `note` must outlive it. The second oscillator gets its own
    // seed, or its noise would merely double the first's.
    NoteRenderer(const SoundLayer& layer, const Note& note, float seconds, bool drone)
        : layer_(layer),
          note_(note),
          seconds_(seconds),
          drone_(drone),
          first_(layer, note.seed),
          second_(layer, note.seed + 1) {}

    std::vector<float> Render(std::size_t frames) {
        std::vector<float> samples(frames);
        for (std::size_t start = 0; start < frames; start += kBlock) {
            const std::span block = std::span(samples).subspan(start, std::min(kBlock, frames - start));
            const float time = static_cast<float>(start) / kSampleRate;
            const float drift = layer_.wander.depth == 0 ? 0 : layer_.wander.depth * Wander(time);
            AddWave(block, time, drift);
            ApplyFilters(block, time, drift);
        }
        // Levelled first, so that drive bites alike whatever the filters let through.
        Normalise(samples, 1);
        ApplyLoudness(samples);
        Overdrive(samples, layer_.drive);
        return samples;
    }

private:
    // In a two-second loop 440.3 Hz makes 880.6 cycles, so 881 are used, which is 440.5 Hz. At
    // least one cycle is kept.
    float Fitted(float hz) const { return drone_ ? std::max(1.0f, std::round(hz * seconds_)) / seconds_ : hz; }

    float Swing(const Wobble& wobble, float time) const {
        if (wobble.depth == 0) return 0;
        return wobble.depth * std::sin(2 * kPi * std::fmod(Fitted(wobble.hz / note_.stretch) * time, 1.0f));
    }

    /// A smooth random line in -1..1.
    float Wander(float time) const {
        const float rate = Fitted(layer_.wander.hz / note_.stretch);
        // Heights are recomputed from the knot's number, so nothing is stored. In a loop the
        // number wraps: with four knots, the last blends towards knot 0, where the line began.
        const auto knots = drone_ ? static_cast<std::uint32_t>(std::lround(rate * seconds_)) : ~0u;
        const auto knot = static_cast<std::uint32_t>(rate * time);
        const float t = rate * time - static_cast<float>(knot);
        const auto height = [&](std::uint32_t at) { return Hiss(note_.seed * 977 + at % knots).Next(); };
        return std::lerp(height(knot), height(knot + 1), t * t * (3 - 2 * t));
    }

    float Progress(float time, float glide) const { return time / (glide > 0 ? glide * note_.stretch : seconds_); }

    // Hold has no stage of its own: it is whatever time lies between the attack and the last
    // `decay` seconds. Halfway through the decay a `curve` of 3 gives 0.5 cubed, 0.125. A zero
    // attack skips its division.
    float Envelope(float time) const {
        if (drone_) return 1;
        const float attack = layer_.attack * note_.stretch;
        if (time < attack) return time / attack;
        const float left = (seconds_ - time) / std::max(layer_.decay * note_.stretch, 1e-4f);
        return left >= 1 ? 1 : std::pow(std::max(left, 0.0f), layer_.curve);
    }

    void AddWave(std::span<float> block, float time, float drift) {
        const float hz = layer_.hz.At(Progress(time, layer_.glide)) * note_.pitch;
        // Wander bends the pitch only when the layer has no filter; otherwise it moves the filters
        // instead.
        const float bend = (1 + Swing(layer_.vibrato, time)) * (layer_.filtered() ? 1 : std::exp2(drift));
        const float envelope = Envelope(time);
        first_.Add(block, Fitted(hz) * bend, envelope);
        // Detune is in cents, 1200 to the octave, and the shifted pitch is fitted afresh so that
        // it too closes a loop.
        if (layer_.detune != 0) second_.Add(block, Fitted(hz * std::exp2(layer_.detune / 1200)) * bend, envelope);
    }

    void ApplyFilters(std::span<float> block, float time, float drift) {
        const float progress = Progress(time, layer_.filterGlide);
        const float colour = note_.colour * std::exp2(drift);
        const auto run = [&](Filter& filter, Pass pass, const Sweep& sweep) {
            if (!sweep.points.empty()) filter.Run(block, pass, sweep.At(progress) * colour, layer_.resonance);
        };
        run(low_, Pass::Low, layer_.lowpass);
        run(band_, Pass::Band, layer_.bandpass);
        run(high_, Pass::High, layer_.highpass);
    }

    float Loudness(std::size_t frame) const {
        const float time = static_cast<float>(frame) / kSampleRate;
        // The swing runs from minus to plus `depth`, so a depth of 0.4 moves the gain between 0.6
        // and 1.
        return Envelope(time) * (1 - 0.5f * (layer_.tremolo.depth + Swing(layer_.tremolo, time)));
    }

    void ApplyLoudness(std::span<float> samples) const {
        float gain = Loudness(0);
        for (std::size_t start = 0; start < samples.size(); start += kBlock) {
            const std::size_t count = std::min(kBlock, samples.size() - start);
            // Aims at the loudness of the block's end, so the gain moves in straight lines without
            // steps at the joins.
            const float step = (Loudness(start + count) - gain) / static_cast<float>(count);
            for (float& sample : samples.subspan(start, count)) sample *= gain += step;
        }
    }

    const SoundLayer& layer_;
    const Note& note_;
    float seconds_;
    bool drone_;
    Oscillator first_;
    Oscillator second_;
    Filter low_;
    Filter band_;
    Filter high_;
};

}  // namespace

std::vector<float> RenderNote(const SoundLayer& layer, const Note& note) {
    // `held` comes already stretched, so it is added after the scaling.
    const float seconds = layer.noteSeconds() * note.stretch + note.held;
    std::vector<float> samples = NoteRenderer(layer, note, seconds, false).Render(ToFrames(seconds));
    Normalise(samples, 1);
    return samples;
}

std::vector<float> RenderDrone(const SoundLayer& layer, const Note& note, std::size_t frames) {
    const std::size_t overlap = std::min(frames / 4, ToFrames(0.25f));
    const float seconds = static_cast<float>(frames) / kSampleRate;
    // The surplus carries straight on from the loop's last sample, and the blend starts wholly on
    // it, so the wrap has no jump. `frames` must not be zero.
    std::vector<float> samples = NoteRenderer(layer, note, seconds, true).Render(frames + overlap);
    for (std::size_t i = 0; i < overlap; ++i) {
        // A tone meets itself in phase, so amplitudes add; noise does not, so powers add.
        const float t = static_cast<float>(i) / static_cast<float>(overlap);
        const float in = layer.noisy() ? std::sqrt(t) : t;
        const float out = layer.noisy() ? std::sqrt(1 - t) : 1 - t;
        samples[i] = samples[i] * in + samples[frames + i] * out;
    }
    samples.resize(frames);
    Normalise(samples, 1);
    return samples;
}

}  // namespace tessera::detail
