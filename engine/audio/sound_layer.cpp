/*
 * Turns the written form of a sound's layer into numbers, checks them, and tells when the layer
 * ends. The codecs read sweeps as lists of frequencies and melodies as notes placed on numbered
 * steps. Check is registered to run after a layer's fields are read, and End, which Sound uses for
 * its length, counts on the ranges that it enforces.
 */
#include "engine/audio/sound_layer.h"

#include <sstream>

#include "engine/base/strings.h"

namespace tessera {
namespace {

constexpr float kLongestPart = 120;

/// "A4" is 440; a "#" or "b" may follow the letter.
float NoteFrequency(std::string_view name) {
    // A letter's index is its semitone above C, with spaces standing for the altered notes: C is
    // 0, D 2, A 9.
    constexpr std::string_view kLetters = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name is refused before any character is read.
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        throw Error("\"{}\" is not a note such as C4, F#3 or Bb5", name);
    }
    const int shift = altered ? (name[1] == '#' ? 1 : -1) : 0;
    // A4 is 9 + 12 * 4 = 57, hence 440. F#3 is 5 + 1 + 36 = 42, fifteen semitones lower, or about
    // 185. Cb4 comes to 47, the same as B3.
    const int semitone = static_cast<int>(kLetters.find(name[0])) + shift + 12 * (name.back() - '0');
    constexpr int kA4 = 57;
    return 440 * std::exp2(static_cast<float>(semitone - kA4) / 12);
}

}  // namespace

void detail::RequireBetween(std::string_view field, float value, float low, float high) {
    // Both bounds are allowed. A NaN fails both comparisons and is therefore refused.
    if (value >= low && value <= high) return;
    AtPlace(field, [&] { throw Error("expected a number from {} to {}, found {}", low, high, value); });
}

// Glides by equal ratios, not equal differences: halfway between 100 and 400 is 200. The points
// are spread evenly over the progress from 0 to 1. It needs at least one point and a progress that
// is not negative.
float Sweep::At(float progress) const {
    if (points.size() == 1 || progress >= 1) return points.back();
    const float place = progress * static_cast<float>(points.size() - 1);
    // The cap keeps `index + 1` inside the list when rounding brings `place` up to the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return points[index] * std::pow(points[index + 1] / points[index], place - static_cast<float>(index));
}

Value Codec<Sweep>::Write(const Sweep& value) {
    return ToValue(value.points);
}

void Codec<Sweep>::Read(const Value& source, Sweep& target, Reader&) {
    // A plain number becomes a sweep of one point, which At returns for any progress.
    target.points = source.isNumber() ? std::vector{source.AsFloat()} : FromValue<std::vector<float>>(source);
    for (const float hz : target.points) {
        if (hz < 0.1f || hz > 22000) source.Reject("frequencies from 0.1 to 22000");
    }
}

Value Codec<Melody>::Write(const Melody& value) {
    return value.text;
}

void Codec<Melody>::Read(const Value& source, Melody& target, Reader&) {
    target = {};
    for (const Value& line : source.isList() ? source.AsList() : Value::List{source}) {
        // The space keeps the last word of one line apart from the first of the next.
        target.text += line.AsString() + ' ';
    }
    std::istringstream words(target.text);
    for (std::string word; words >> word;) {
        // A bar line skips the step count below, so it takes no time.
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens the notes that were still held in the step just before, including all of a
            // chord. In "C4 - -" the note has 0 + 0 + 1 == 1 and then 0 + 1 + 1 == 2, ending with
            // 2 ties. After a "." nothing matches, and the "-" acts as a rest.
            for (Melody::Entry& entry : target.entries) entry.ties += entry.step + entry.ties + 1 == target.steps;
        } else if (word != ".") {
            for (const std::string_view name : Split(word, '+')) {
                // Names joined by "+" share a step, since the count rises once per word.
                target.entries.push_back({.step = target.steps, .hz = name == "x" ? 0 : NoteFrequency(name)});
            }
        }
        ++target.steps;
    }
}

void Wobble::Describe(Type<Wobble>& type) {
    type.Field("hz", &Wobble::hz).Field("depth", &Wobble::depth);
}

void Overtone::Describe(Type<Overtone>& type) {
    type.Field("ratio", &Overtone::ratio).Field("depth", &Overtone::depth);
}

void Repeat::Describe(Type<Repeat>& type) {
    type.Field("count", &Repeat::count).Field("every", &Repeat::every).Field("jitter", &Repeat::jitter);
    type.Field("gain", &Repeat::gain).Field("pitch", &Repeat::pitch).Field("vary", &Repeat::vary);
}

void SoundLayer::Describe(Type<SoundLayer>& type) {
    using Self = SoundLayer;
    type.Field("wave", &Self::wave).Field("gain", &Self::gain).Field("pan", &Self::pan);
    type.Field("hz", &Self::hz)
        .Field("glide", &Self::glide)
        .Field("detune", &Self::detune)
        .Field("overtone", &Self::overtone);
    type.Field("at", &Self::at).Field("attack", &Self::attack).Field("hold", &Self::hold).Field("decay", &Self::decay);
    type.Field("curve", &Self::curve).Field("drone", &Self::drone);
    type.Field("lowpass", &Self::lowpass).Field("bandpass", &Self::bandpass).Field("highpass", &Self::highpass);
    type.Field("filterGlide", &Self::filterGlide).Field("resonance", &Self::resonance).Field("drive", &Self::drive);
    type.Field("vibrato", &Self::vibrato).Field("tremolo", &Self::tremolo).Field("wander", &Self::wander);
    type.Field("notes", &Self::notes).Field("step", &Self::step).Field("repeat", &Self::repeat);
    type.AfterRead(&Self::Check);
}

float SoundLayer::End() const {
    int lastStep = 0;
    // The longest reach wins, not the last entry, as an earlier note may be tied past a later one.
    for (const Melody::Entry& entry : notes.entries) lastStep = std::max(lastStep, entry.step + entry.ties);
    // With 3 repeats every 0.2 seconds and a jitter of 0.5, the last is taken to start (2 + 0.5) *
    // 0.2 = 0.5 seconds in.
    const float lastRepeat = (static_cast<float>(repeat.count - 1) + repeat.jitter) * repeat.every;
    return at + lastRepeat + static_cast<float>(lastStep) * step + noteSeconds();
}

void SoundLayer::Check() {
    using detail::RequireBetween;
    // The codec lets an empty list through, but Sweep::At would read its last point.
    if (hz.points.empty()) throw Error("\"hz\" needs a frequency");
    RequireBetween("gain", gain, 0, 100);
    RequireBetween("pan", pan, -1, 1);
    RequireBetween("detune", detune, -2400, 2400);
    RequireBetween("overtone.ratio", overtone.ratio, 0, 100);
    RequireBetween("at", at, 0, kLongestPart);
    RequireBetween("attack", attack, 0, kLongestPart);
    RequireBetween("hold", hold, 0, kLongestPart);
    RequireBetween("decay", decay, 0.002f, kLongestPart);
    RequireBetween("curve", curve, 0.1f, 20);
    RequireBetween("resonance", resonance, 0.3f, 50);
    RequireBetween("drive", drive, 0, 100);
    RequireBetween("vibrato.depth", vibrato.depth, 0, 0.9f);
    RequireBetween("tremolo.depth", tremolo.depth, 0, 1);
    RequireBetween("wander.depth", wander.depth, 0, 4);
    RequireBetween("wander.hz", wander.hz, 0, 500);
    RequireBetween("step", step, 0.005f, kLongestPart);
    // At least one repeat keeps `count - 1` in End from going below zero.
    RequireBetween("repeat.count", static_cast<float>(repeat.count), 1, 1000);
    RequireBetween("repeat.every", repeat.every, 0, kLongestPart);
    RequireBetween("repeat.jitter", repeat.jitter, 0, 1);
    RequireBetween("repeat.gain", repeat.gain, 0, 2);
    RequireBetween("repeat.pitch", repeat.pitch, 0.25f, 4);
    RequireBetween("repeat.vary", repeat.vary, 0, 1);
}

}  // namespace tessera
