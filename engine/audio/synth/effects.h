#pragma once

#include <cmath>
#include <span>

#include "engine/audio/sound.h"

namespace tessera::detail {

std::size_t ToFrames(float seconds);

/// Zero for a value so small that arithmetic on it would be slow. Feedback paths decay into that range.
inline float Flushed(float value) {
    return std::abs(value) < 1e-12f ? 0 : value;
}

float Peak(std::span<const float> samples);
void Normalise(std::span<float> samples, float peak);

/// Squashes peaks, so that what is quiet comes up by about `1 + drive`. A peak of 1 stays 1.
void Overdrive(std::span<float> samples, float drive);

void AddEcho(std::span<float> samples, const Echo& echo);

/// Each `channel` rings differently, which makes a stereo sound wide.
void AddReverb(std::span<float> samples, const Reverb& reverb, std::size_t channel);

}  // namespace tessera::detail
