#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/sound_layer.h"
#include "engine/audio/speakers.h"

namespace tessera::detail {

inline constexpr int kSampleRate = Speakers::kSampleRate;

/// White noise at a few cycles a sample.
class Hiss {
public:
    explicit Hiss(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) { Next(); }

    /// In -1..1.
    float Next() {
        state_ = state_ * 747796405u + 2891336453u;
        const std::uint32_t mixed = (state_ ^ (state_ >> 15)) * 277803737u;
        return static_cast<float>(static_cast<std::int32_t>(mixed)) * (1.0f / 2147483648.0f);
    }

private:
    std::uint32_t state_;
};

/// The raw wave of one note, made block by block so that its pitch can move.
class Oscillator {
public:
    Oscillator(const SoundLayer& layer, std::uint32_t seed);

    /// Adds the next samples to `block`. `envelope` fades the overtones that die with the note.
    void Add(std::span<float> block, float hz, float envelope);

private:
    template <class Shape>
    void AddPeriodic(std::span<float> block, float step, Shape shape);
    void AddSine(std::span<float> block, float step, float envelope);
    void AddMetal(std::span<float> block, float step, float envelope);
    void AddPluck(std::span<float> block, float step);
    void AddPink(std::span<float> block);
    void AddBrown(std::span<float> block);
    void AddCrackle(std::span<float> block, float step);

    const SoundLayer& layer_;
    Hiss hiss_;
    std::array<double, 6> phases_{};  // in cycles
    std::array<float, 3> memory_{};
    std::vector<float> string_;
    std::size_t stringHead_ = 0;
};

}  // namespace tessera::detail
