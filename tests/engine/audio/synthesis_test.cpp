/*
 * Renders sound recipes to 16-bit samples and judges the samples themselves: pitch by counting
 * zero crossings, a loop's seam by the largest step between neighbours, loudness by the peak.
 * Recipes are given as inline JSON, and some extend or stand in a resource that the test writes
 * first. The last two tests go through the game's own sounds and through malformed recipes, whose
 * errors must name both file and place.
 */
#include "engine/audio/synth/synthesis.h"

#include "engine/audio/speakers.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::HasSubstr;
using SynthesisTest = SceneTest;
using Samples = std::vector<std::int16_t>;

Samples Render(std::string_view recipe) {
    return Synthesise(*Assets::Make<Sound>(Value::FromJson(recipe)));
}

/// By the rises through zero in a tenth of a second.
float FrequencyAt(const Samples& samples, float seconds) {
    const int first = RoundToInt(seconds * Speakers::kSampleRate);
    int rises = 0;
    for (int i = first; i < first + Speakers::kSampleRate / 10; ++i) {
        // A rise is a sample below zero followed by one at or above it, so silence counts none.
        rises += At(samples, i) < 0 && At(samples, i + 1) >= 0;
    }
    // 44 rises in a tenth of a second make 440 Hz. The result moves in steps of 10, hence the
    // tolerance of 10 in most checks.
    return static_cast<float>(rises) * 10;
}

TEST_F(SynthesisTest, NotesAndSweepsAreInTuneAndFollowPitchAndStretch) {
    WriteResource("sounds/tune.json",
                  R"({"layers": {"a": {"notes": "A4 - . | Eb6", "step": 0.25, "hold": 0.15, "decay": 0.05}}})");
    const Samples tune = Render(R"({"extends": "tune"})");
    // Steps last 0.25 s, so A4 starts at 0, the "-" carries it on past 0.25, the rest begins at
    // 0.5 and Eb6 at 0.75. The bar line takes no time.
    EXPECT_NEAR(FrequencyAt(tune, 0.3f), 440, 10);
    EXPECT_EQ(FrequencyAt(tune, 0.55f), 0);
    EXPECT_NEAR(FrequencyAt(tune, 0.76f), 1244.5, 10);
    // Stretching by 2 moves the start of Eb6 from 0.75 to 1.5 s, and the pitch of 0.5 halves
    // 1244.5 Hz to about 622.
    EXPECT_NEAR(FrequencyAt(Render(R"({"extends": "tune", "pitch": 0.5, "stretch": 2})"), 1.6f), 622, 10);

    const Samples sweep = Render(R"({"layers": {"a": {"wave": "Saw", "hz": [4000, 250], "glide": 1, "hold": 2}}})");
    // The glide falls by equal ratios: four octaves in one second. The window is centred on 0.5 s,
    // two octaves down from 4000, and after the glide the pitch stays at 250.
    EXPECT_NEAR(FrequencyAt(sweep, 0.45f), 1000, 20);
    EXPECT_NEAR(FrequencyAt(sweep, 1.5f), 250, 10);
}

TEST_F(SynthesisTest, ALoopHasNoSeam) {
    // Neither the drone's period nor the note and its echoes fit the loop.
    const Samples loop = Render(R"({"loop": 0.5, "echo": 0.13, "layers": {
        "hum": {"drone": true, "hz": 61.3, "vibrato": {"hz": 3.3, "depth": 0.1}},
        "note": {"at": 0.41, "hz": 47, "attack": 0.05, "decay": 0.4}}})");
    // The note starts at 0.41 and lasts 0.45 s, yet its tail must not lengthen the loop.
    ASSERT_EQ(Size(loop), Speakers::kSampleRate / 2);
    int largestStep = 0;
    for (int i = 0; i < Size(loop); ++i) {
        // The remainder pairs the last sample with the first, where a seam would show as a jump.
        largestStep = std::max(largestStep, std::abs(loop[(i + 1) % Size(loop)] - loop[i]));
    }
    EXPECT_LT(largestStep, 300);
}

TEST_F(SynthesisTest, EverySoundOfTheGameReachesItsVolumeAndEndsInSilence) {
    const std::vector<std::string> names = Assets::NamesIn(Sound::kFolder);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Shared<Sound> sound = Assets::Load<Sound>(name);
        const Samples samples = Synthesise(*sound);
        const auto [low, high] = std::ranges::minmax(samples);
        // The peak may lie on either side of zero. Only a sound that loops is excused from ending
        // quietly.
        EXPECT_NEAR(std::max<int>(-low, high), sound->volume * 32767, 2) << name;
        EXPECT_TRUE(sound->loop > 0 || std::abs(samples.back()) < 200) << name;
    }
}

TEST_F(SynthesisTest, MalformedRecipesNameTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"notes": "C4 H4"})", "layers.a.notes"},
        {R"({"lowpass": [900, 0]})", "layers.a.lowpass"},
        {R"({"decay": -1})", "layers.a.decay"},
        {R"({"drone": true})", "needs the sound to have a \"loop\""},
        {R"({"repeat": {"count": 900, "every": 100}})", "longer than"},
    };
    for (const auto& [layer, complaint] : cases) {
        WriteResource("sounds/bad.json", R"({"layers": {"a": )" + layer + "}}");
        EXPECT_THAT(ErrorOf([] { Assets::Load<Sound>("bad"); }),
                    AllOf(HasSubstr("sounds/bad.json"), HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace tessera
