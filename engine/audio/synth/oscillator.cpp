#include "engine/audio/synth/oscillator.h"

#include <algorithm>
#include <cmath>

namespace tessera::detail {
namespace {

/// Cycles a sample above which a tone would fold back as a false, lower one.
constexpr float kHighestStep = 0.45f;
constexpr std::size_t kStringSamples = 4096;

/// A sine of a phase in cycles, good to about a thousandth.
float Sine(float cycles) {
    const float x = 2 * (std::floor(cycles) - cycles) + 1;
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// Rounds off the jump at phase 0, which would otherwise sound gritty on high notes.
float SoftenJump(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SoftenJump(phase, step);
}

float Square(float phase, float step) {
    return Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step) - Saw(phase, step);
}

float Triangle(float phase, float /*step*/) {
    return 1 - 4 * std::abs((phase < 0.75f ? phase : phase - 1) - 0.25f);
}

float Advance(double& phase, float step) {
    const auto before = static_cast<float>(phase);
    phase += step;
    if (phase >= 1) phase -= std::floor(phase);
    return before;
}

}  // namespace

Oscillator::Oscillator(const SoundLayer& layer, std::uint32_t seed) : layer_(layer), hiss_(seed) {
    if (layer.wave != Wave::Pluck) return;
    string_.resize(kStringSamples);
    float smooth = 0;
    for (float& sample : string_) sample = smooth += 0.5f * (hiss_.Next() - smooth);
}

void Oscillator::Add(std::span<float> block, float hz, float envelope) {
    const float step = std::clamp(hz / kSampleRate, 1e-6f, kHighestStep);
    switch (layer_.wave) {
        case Wave::Sine: return AddSine(block, step, envelope);
        case Wave::Triangle: return AddPeriodic(block, step, Triangle);
        case Wave::Saw: return AddPeriodic(block, step, Saw);
        case Wave::Square: return AddPeriodic(block, step, Square);
        case Wave::Metal: return AddMetal(block, step, envelope);
        case Wave::Pluck: return AddPluck(block, step);
        case Wave::Pink: return AddPink(block);
        case Wave::Brown: return AddBrown(block);
        case Wave::Crackle: return AddCrackle(block, step);
        case Wave::Noise:
            for (float& sample : block) sample += hiss_.Next();
    }
}

template <class Shape>
void Oscillator::AddPeriodic(std::span<float> block, float step, Shape shape) {
    for (float& sample : block) sample += shape(Advance(phases_[0], step), step);
}

void Oscillator::AddSine(std::span<float> block, float step, float envelope) {
    if (layer_.overtone.depth == 0) return AddPeriodic(block, step, [](float phase, float) { return Sine(phase); });
    constexpr float kCyclesPerRadian = 0.159155f;
    const float bend = layer_.overtone.depth * envelope * kCyclesPerRadian;
    for (float& sample : block) {
        sample += Sine(Advance(phases_[0], step) + bend * Sine(Advance(phases_[1], step * layer_.overtone.ratio)));
    }
}

void Oscillator::AddMetal(std::span<float> block, float step, float envelope) {
    // The modes of a struck plate share no fundamental, and the high ones die first.
    constexpr std::array kModes{1.0f, 1.59f, 2.14f, 2.76f, 4.07f, 5.4f};
    const float falloff = 0.5f + 0.4f * envelope;
    float gain = 1;
    for (std::size_t mode = 0; mode < kModes.size() && step * kModes[mode] < kHighestStep; ++mode) {
        for (float& sample : block) sample += gain * Sine(Advance(phases_[mode], step * kModes[mode]));
        gain *= falloff;
    }
}

void Oscillator::AddPluck(std::span<float> block, float step) {
    // Noise runs round a delay of one period and is averaged on each lap; the averaging adds half a sample.
    const float period = std::min(1 / step - 0.5f, static_cast<float>(kStringSamples - 3));
    const auto whole = static_cast<std::size_t>(period);
    const float part = period - static_cast<float>(whole);
    const auto past = [&](std::size_t age) { return string_[(stringHead_ - age) % kStringSamples]; };
    for (float& sample : block) {
        const float next = 0.5f * ((1 - part) * past(whole) + past(whole + 1) + part * past(whole + 2));
        string_[stringHead_++ % kStringSamples] = next;
        memory_[0] += 0.002f * (next - memory_[0]);  // the noise's own offset never dies, so take it out
        sample += next - memory_[0];
    }
}

void Oscillator::AddPink(std::span<float> block) {
    for (float& sample : block) {
        const float white = hiss_.Next();
        memory_[0] = 0.997f * memory_[0] + 0.1f * white;
        memory_[1] = 0.963f * memory_[1] + 0.3f * white;
        memory_[2] = 0.57f * memory_[2] + 1.05f * white;
        sample += memory_[0] + memory_[1] + memory_[2] + 0.18f * white;
    }
}

void Oscillator::AddBrown(std::span<float> block) {
    for (float& sample : block) {
        memory_[0] += 0.015f * (hiss_.Next() - memory_[0]);
        memory_[1] += 0.004f * (memory_[0] - memory_[1]);  // too low to hear, and it would use up the headroom
        sample += memory_[0] - memory_[1];
    }
}

void Oscillator::AddCrackle(std::span<float> block, float step) {
    for (float& sample : block) {
        if (std::abs(hiss_.Next()) < step) {
            // Cubed: many faint ticks and a few loud snaps.
            const float size = std::abs(hiss_.Next());
            memory_[0] = 0.05f + size * size * size;
        }
        memory_[0] = memory_[0] > 1e-5f ? memory_[0] * 0.985f : 0;
        sample += memory_[0] * hiss_.Next();
    }
}

}  // namespace tessera::detail
