#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace tessera {

/// From `Noise` on they have no pitch; `hz` is the rate of `Crackle`'s ticks.
enum class Wave { Sine, Triangle, Saw, Square, Pluck, Metal, Noise, Pink, Brown, Crackle };

/// A frequency, or several to glide through at an even musical pace.
struct Sweep {
    std::vector<float> points;

    /// `progress` runs from 0 to 1; the last point holds after that.
    float At(float progress) const;
};
TESSERA_CODEC(Sweep);

/// A slow movement of pitch, loudness or tone.
struct Wobble {
    float hz = 5;
    float depth = 0;

    static void Describe(Type<Wobble>& type);
};

/// A second sine that bends a `Sine`'s phase, for bells, keys and zaps.
struct Overtone {
    float ratio = 1;
    float depth = 0;  ///< Radians; it fades with the note.

    static void Describe(Type<Overtone>& type);
};

struct Repeat {
    int count = 1;
    float every = 0.1f;
    float jitter = 0;  ///< Each comes late by up to this share of `every`.
    float gain = 1;    ///< Of each against the one before, like `pitch`.
    float pitch = 1;
    float vary = 0;  ///< Octaves by which each may stray; it may be that much quieter too.

    static void Describe(Type<Repeat>& type);
};

/// Notes in equal steps, written like "C4 . E4 - | G4+B4 x".
struct Melody {
    struct Entry {
        int step = 0;
        int ties = 0;
        float hz = 0;  ///< Zero for the layer's own.
    };

    std::string text;
    std::vector<Entry> entries;
    int steps = 0;
};
TESSERA_CODEC(Melody);

/// One voice of a recipe. docs/formats/sounds.md explains each field.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float gain = 1;
    float pan = 0;

    Sweep hz{{440}};
    float glide = 0;
    float detune = 0;
    Overtone overtone;

    float at = 0;
    float attack = 0.001f;
    float hold = 0;
    float decay = 0.2f;
    float curve = 3;
    bool drone = false;

    Sweep lowpass;
    Sweep bandpass;
    Sweep highpass;
    float filterGlide = 0;
    float resonance = 0.7f;
    float drive = 0;

    Wobble vibrato;
    Wobble tremolo;
    Wobble wander;

    Melody notes;
    float step = 0.125f;
    Repeat repeat;

    static void Describe(Type<SoundLayer>& type);

    bool noisy() const { return wave >= Wave::Noise; }
    bool filtered() const { return !lowpass.points.empty() || !bandpass.points.empty() || !highpass.points.empty(); }
    float noteSeconds() const { return attack + hold + decay; }
    /// When its last note has died away, at the latest.
    float End() const;

private:
    void Check();
};

namespace detail {
/// Raises an error at `field` unless `value` lies between the limits.
void RequireBetween(std::string_view field, float value, float low, float high);
}  // namespace detail

}  // namespace tessera
