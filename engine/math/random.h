#pragma once

#include <cstdint>

#include "engine/base/lists.h"
#include "engine/math/rotation.h"

namespace tessera {

/// A small seeded stream of random numbers, the same on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

    // SplitMix64: any seed is a good one, so neighbouring seeds give unrelated streams. Inline, since painting
    // draws several for every pixel of every texture.
    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but excluding `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Fraction() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return probability > 0 && Fraction() <= probability; }

    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 Direction();
    Quat Rotation();

private:
    std::uint64_t state_;
};

/// The run's stream, for rules. What is only for looks draws from an `Rng` of its own, so that it never changes a
/// fight.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t RunSeed();

    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Fraction() { return Stream().Fraction(); }
    static Vec2 InCircle() { return Stream().InCircle(); }
    static Vec3 InSphere() { return Stream().InSphere(); }
    static Vec3 Direction() { return Stream().Direction(); }
    static Quat Rotation() { return Stream().Rotation(); }

    /// One element, or an empty value when the list has none.
    template <class List>
    static typename List::value_type Pick(const List& list) {
        return AtOrEmpty(list, Range(0, Size(list)));
    }

private:
    static Rng& Stream();
};

}  // namespace tessera
