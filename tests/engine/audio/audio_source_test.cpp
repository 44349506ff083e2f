/*
 * Plays a tone of one second and checks when sources count as playing and what reaches the left
 * and right ear. The timing tests open no output and only count frames; the others open one in
 * memory, and Listen measures the samples recorded from it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sounds.h"
#include "engine/audio/speakers.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class AudioSourceTest : public SceneTest {
protected:
    AudioSourceTest() {
        // Attack, hold and decay add up to one second, on which the expected times rest. The file
        // has to exist before the load.
        WriteResource("sounds/tone.json",
                      R"({"volume": 0.5, "layers": {"a": {"attack": 0.01, "hold": 0.98, "decay": 0.01}}})");
        tone = Assets::Load<Sound>("tone");
    }

    // Further fields are appended after the clip and so have to begin with a comma.
    Ref<AudioSource> Source(const std::string& fields = "") {
        return Build(R"({"components": {"AudioSource": {"clip": "tone")" + fields + "}}}")->Get<AudioSource>();
    }

    /// Up to five seconds.
    float SecondsPlayed(const Ref<AudioSource>& source) {
        int frames = 0;
        // The limit also ends the count for a source that loops, which then reads exactly 5.
        for (; source->playing() && frames < 300; ++frames) Step();
        return static_cast<float>(frames) / 60;
    }

    /// The peaks on the left and the right, once changes have settled.
    Vec2 Listen() {
        Vec2 peaks;
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            const std::vector<float> samples = Speakers::Record(Speakers::kSampleRate / 60);
            // Samples alternate between left and right. All six frames are recorded so that the
            // sound moves on, but only the last one is measured. A call therefore takes a tenth of
            // a second.
            for (int i = 0; frame == 5 && i < Size(samples); ++i) peaks[i % 2] = std::max(peaks[i % 2], samples[i]);
        }
        return peaks;
    }

    static constexpr float kSilence = 0.001f;
    Shared<Sound> tone;
};

TEST_F(AudioSourceTest, PlayingFollowsLengthAndPitchWithNoDevice) {
    // Sound must go on while the game's time stands still.
    Time::SetScale(0);
    const Ref<AudioSource> source = Source();
    EXPECT_NEAR(SecondsPlayed(source), 1, 0.04);
    source->pitch = 0.5f;
    source->PlayOnTop(tone);
    EXPECT_NEAR(SecondsPlayed(source), 2, 0.04);
    source->pitch = 2;
    source->PlayAfter(1);
    // The delay of one second is not shortened by the pitch, only the tone is: 1 + 1 / 2.
    EXPECT_NEAR(SecondsPlayed(source), 1.5, 0.06);
    source->loop = true;
    source->Play();
    EXPECT_EQ(SecondsPlayed(source), 5);
}

TEST_F(AudioSourceTest, PlayResumesAfterAPauseAndOtherwiseRestarts) {
    const Ref<AudioSource> source = Source();
    StepSeconds(0.5f);
    // Half of the tone is over, and this starts it again. A quarter is then played before the
    // pause, which leaves 0.75; without the restart it would be 0.25.
    source->Play();
    StepSeconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->playing());
    StepSeconds(2);
    source->Play();
    EXPECT_NEAR(SecondsPlayed(source), 0.75, 0.04);
}

TEST_F(AudioSourceTest, StopsWhenHiddenOrItsClipIsTakenAndStartsWhenShown) {
    const Ref<AudioSource> source = Source();
    source->object().SetActive(false);
    source->PlayOnTop(tone);
    EXPECT_FALSE(source->playing());
    source->object().SetActive(true);
    EXPECT_TRUE(source->playing());
    source->clip = nullptr;
    EXPECT_FALSE(source->playing());
}

TEST_F(AudioSourceTest, IsHeardFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Speakers::Open(Speakers::Output::Memory));
    // Turned to face +x, the ear has -z on its right and +z on its left.
    Build(R"({"euler": [0, 90, 0], "components": {"Ear": {}}})");
    const Ref<AudioSource> source = Source(R"(, "loop": true, "spatialBlend": 1, "minDistance": 4, "maxDistance": 12)");
    source->transform().SetPosition({0, 0, -4});
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 0.2f);
    EXPECT_GT(near.y, 3 * near.x);

    source->transform().SetPosition({0, 0, 10});
    // Beyond minDistance the volume falls as 4 / 10 = 0.4, and linearly as (12 - 10) / (12 - 4) =
    // 0.25. The source is now on the left, so the left peak is compared with the earlier right
    // one.
    EXPECT_NEAR(Listen().x / near.y, 0.4, 0.02);
    source->rolloffMode = Rolloff::Linear;
    EXPECT_NEAR(Listen().x / near.y, 0.25, 0.02);
    DestroyNow(source->object());
    EXPECT_LT(Length(Listen()), kSilence);

    Sounds::PlayAt(tone, {0, 0, 4});
    EXPECT_NEAR(Listen().x / near.y, 1, 0.03);
}

TEST_F(AudioSourceTest, AVoiceCrowdedOutComesBackAtItsProperTime) {
    ASSERT_TRUE(Speakers::Open(Speakers::Output::Memory));
    const auto late = Assets::Make<Sound>(Value::FromJson(R"({"layers": {"a": {"at": 0.5, "hold": 1}}})"));
    const auto hush = Assets::Make<Sound>(Value::FromJson(R"({"volume": 0, "layers": {"a": {"hold": 9}}})"));
    const Ref<AudioSource> crowd = Source(R"(, "playOnAwake": false, "priority": 0, "volume": 0.1)");
    // Silent sounds of nine seconds with priority 0 take up the voices, so that the late one finds
    // none free.
    for (int i = 0; i < 100; ++i) crowd->PlayOnTop(hush);
    Sounds::Play(late);
    // Seven calls last 0.7 seconds, past the 0.5 at which the tone begins. Once there is room it
    // must be heard at once; had it waited or started over, its silent beginning would still be
    // running.
    for (int i = 0; i < 7; ++i) EXPECT_LT(Length(Listen()), kSilence);
    crowd->Stop();
    EXPECT_GT(Listen().x, 0.2f);
}

}  // namespace
}  // namespace tessera
