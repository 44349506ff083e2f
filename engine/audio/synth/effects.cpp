/*
 * Shapes finished buffers in place: levelling, soft clipping, echo and reverb. Echo and reverb are
 * built on one ring-buffer delay and a one-pole lowpass, and neither lengthens its span, so a
 * caller who wants the tail must supply room for it. The reverb works on a copy, strips the bass,
 * smears it through three diffusers and rings it, then adds the result to the dry sound.
 */
#include "engine/audio/synth/effects.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/synth/oscillator.h"

namespace tessera::detail {
namespace {

/// A faint offset in every feedback path, which keeps it clear of the numbers that `Flushed` removes.
constexpr float kFloor = 1e-12f;

class Delay {
public:
    explicit Delay(std::size_t frames) : line_(std::max<std::size_t>(frames, 1)) {}

    // The sample pushed as many pushes ago as the line is long. Read it before `Push`, which
    // overwrites that slot.
    float out() const { return line_[head_]; }
    void Push(float sample) {
        line_[head_] = sample + kFloor;
        if (++head_ == line_.size()) head_ = 0;
    }

private:
    std::vector<float> line_;
    std::size_t head_ = 0;
};

/// The share of the way to its input that a one-pole filter at `hz` moves each sample.
float Smoothing(float hz) {
    return 1 - std::exp(-6.2832f * hz / kSampleRate);
}

/// Smears each click into many without changing its tone.
void Diffuse(std::span<float> samples, std::size_t frames) {
    constexpr float kFeedback = 0.6f;
    Delay delay(frames);
    for (float& sample : samples) {
        // A click of 1 leaves as -0.6 at once, 0.64 one delay later and 0.384 after two.
        const float fed = sample + kFeedback * delay.out();
        sample = delay.out() - kFeedback * fed;
        delay.Push(fed);
    }
}

/// Four delays that feed one another, like the paths between a room's walls.
void Ring(std::span<float> samples, const Reverb& reverb, std::size_t channel) {
    const std::array<std::size_t, 4> frames{1259 + 62 * channel, 1621 - 54 * channel, 2083 + 70 * channel, 2593};
    std::array delays{Delay(frames[0]), Delay(frames[1]), Delay(frames[2]), Delay(frames[3])};
    std::array<float, 4> gains{};
    for (std::size_t i = 0; i < 4; ++i) {
        // The half cancels the doubling in the plus-and-minus mix below, and the power brings the
        // ring down to a thousandth after `seconds`: 1259 frames at one second give about 0.41.
        gains[i] = 0.5f * std::pow(0.001f, static_cast<float>(frames[i]) / (reverb.seconds * kSampleRate));
    }
    const float smoothing = Smoothing(reverb.lowpass);
    std::array<float, 4> dull{};
    for (float& sample : samples) {
        for (std::size_t i = 0; i < 4; ++i) dull[i] += smoothing * (delays[i].out() - dull[i]);
        const auto [a, b, c, d] = dull;
        delays[0].Push(sample + gains[0] * (a + b + c + d));
        delays[1].Push(sample + gains[1] * (a - b + c - d));
        delays[2].Push(sample + gains[2] * (a + b - c - d));
        delays[3].Push(sample + gains[3] * (a - b - c + d));
        sample = 0.5f * (a - b + c + d);
    }
}

}  // namespace

std::size_t ToFrames(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalise(std::span<float> samples, float peak) {
    const float found = Peak(samples);
    // Near silence is left alone, since dividing by its peak would blow it up or fail.
    if (found < 1e-9f) return;
    for (float& sample : samples) sample *= peak / found;
}

void Overdrive(std::span<float> samples, float drive) {
    if (drive <= 0) return;
    const float gain = 1 + drive;
    // Chosen so that 1 maps to 1: with a drive of 3, 0.1 becomes about 0.37.
    const float knee = gain * gain - 1;
    for (float& sample : samples) sample = gain * sample / std::sqrt(1 + knee * sample * sample);
}

void AddEcho(std::span<float> samples, const Echo& echo) {
    if (echo.delay <= 0) return;
    Delay delay(ToFrames(echo.delay));
    const float smoothing = Smoothing(echo.lowpass);
    float dull = 0;
    for (float& sample : samples) {
        // The filter sits inside the feedback, so each repeat is duller than the last as well as
        // scaled by `gain`.
        dull += smoothing * (delay.out() - dull);
        sample += echo.gain * dull;
        delay.Push(sample);
    }
}

void AddReverb(std::span<float> samples, const Reverb& reverb, std::size_t channel) {
    if (reverb.seconds <= 0) return;
    std::vector<float> wet(samples.begin(), samples.end());
    // Ringing bass is mud.
    const float smoothing = Smoothing(160);
    float bass = 0;
    // `bass` is updated first and then subtracted, leaving what lies above it.
    for (float& sample : wet) sample -= bass += smoothing * (sample + kFloor - bass);
    for (const std::size_t frames : {142u, 379u, 557u}) Diffuse(wet, frames + 23 * channel);
    Ring(wet, reverb, channel);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += reverb.gain * wet[i];
}

}  // namespace tessera::detail
