#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "engine/audio/speakers.h"
#include "engine/audio/synth/synthesis.h"
#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

using Clock = std::chrono::steady_clock;

/// More than the voices, since a voice that has ended keeps its channel while it fades.
constexpr std::size_t kChannels = 2 * SoundDevice::kVoices;
/// The library ramps a change of gain over one mix, whereas it would stop with a click.
constexpr int kFadeFrames = 4;
/// How long a frame waits for synthesis. A sound that takes longer starts in a later frame.
constexpr std::chrono::milliseconds kPatience{4};
/// A sound that starts up to this many seconds late still starts from its beginning.
constexpr float kLateStart = 0.12f;
/// Mixes a second; the default lags audibly behind a trigger.
constexpr int kRefreshRate = 86;

/// The system's sound drivers complain on the terminal about every device that they cannot find.
class QuietTerminal {
public:
    QuietTerminal() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

/// Runs on a thread of its own. Even handing a long sound to the library takes more than a frame.
ALuint MakeBuffer(const Sound& sound) {
    const std::vector<std::int16_t> samples = Synthesise(sound);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), Speakers::kSampleRate);
    return buffer;
}

class OpenAlDevice final : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, bool toMemory)
        : device_(device), context_(context), toMemory_(toMemory) {
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }

    ~OpenAlDevice() override {
        for (Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (auto& [sound, samples] : samples_) {
            samples.Collect();
            alDeleteBuffers(1, &samples.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Prepare(const Shared<Sound>& sound) override {
        const auto [entry, isNew] = samples_.try_emplace(sound);
        if (!isNew) return;
        entry->second.pendingSound = sound;
        entry->second.pending = std::async(std::launch::async, MakeBuffer, std::cref(*sound));
    }

    void Play(std::span<const Heard> voices, std::span<const int> finished) override {
        for (Channel& channel : channels_) {
            if (channel.sound && !FindVoice(voices, channel.voice)) Retire(channel, Contains(finished, channel.voice));
        }
        const auto deadline = Clock::now() + kPatience;
        for (const Heard& heard : voices) Prepare(heard.sound);
        for (const Heard& heard : voices) {
            const auto channel = std::ranges::find(channels_, heard.voice, &Channel::voice);
            if (channel != channels_.end()) {
                Tune(*channel, heard);
            } else if (const ALuint buffer = BufferOf(heard.sound, deadline)) {
                Start(heard, buffer);
            }
        }
        TidySamples();
    }

    std::vector<float> Record(int frames) override {
        if (!toMemory_ || frames <= 0) return {};
        std::vector<float> samples(2 * static_cast<std::size_t>(frames));
        alcRenderSamplesSOFT(device_, samples.data(), frames);
        return samples;
    }

private:
    struct Channel {
        ALuint source = 0;
        Shared<Sound> sound;  ///< Null while it is free.
        int voice = 0;        ///< Zero once retired.
        int fadeFrames = 0;   ///< Left until it is stopped; zero while it rings out.
    };

    struct Samples {
        Shared<Sound> pendingSound;  ///< Keeps the recipe alive for the thread, which `pending` joins first.
        std::future<ALuint> pending;
        ALuint buffer = 0;

        void Collect() {
            if (pending.valid()) buffer = pending.get();
            pendingSound = nullptr;
        }
        void CollectBy(Clock::time_point deadline) {
            if (pending.valid() && pending.wait_until(deadline) == std::future_status::ready) Collect();
        }
    };

    static bool FindVoice(std::span<const Heard> voices, int voice) {
        return std::ranges::find(voices, voice, &Heard::voice) != voices.end();
    }

    /// Zero while it is still being made. Memory has no clock to keep up with, so it always waits.
    ALuint BufferOf(const Shared<Sound>& sound, Clock::time_point deadline) {
        Samples& samples = samples_.at(sound);
        // A loop gains nothing from starting a frame sooner, and music would cost the wait for many frames.
        if (sound->loop > 0) deadline = {};
        toMemory_ ? samples.Collect() : samples.CollectBy(deadline);
        return samples.buffer;
    }

    void TidySamples() {
        for (auto& [sound, samples] : samples_) {
            samples.CollectBy({});
            if (sound.expired()) alDeleteBuffers(1, &samples.buffer);
        }
        std::erase_if(samples_, [](const auto& entry) { return entry.first.expired(); });
    }

    void Start(const Heard& heard, ALuint buffer) {
        const auto channel = std::ranges::min_element(channels_, {}, [](const Channel& candidate) {
            return candidate.voice != 0 ? 2 : candidate.sound ? 1 : 0;
        });
        Free(*channel);
        channel->voice = heard.voice;
        channel->sound = heard.sound;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(channel->source, AL_SEC_OFFSET, heard.time > kLateStart ? heard.time : 0);
        Tune(*channel, heard);
        alSourcePlay(channel->source);
    }

    static void Tune(const Channel& channel, const Heard& heard) {
        alSourcei(channel.source, AL_LOOPING, heard.loop);
        alSourcef(channel.source, AL_GAIN, heard.gain);
        alSourcef(channel.source, AL_PITCH, heard.pitch);
        // The library's listener looks along -z.
        alSource3f(channel.source, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
    }

    static void Retire(Channel& channel, bool ringsOut) {
        if (channel.voice != 0) {
            channel.voice = 0;
            channel.fadeFrames = ringsOut ? 0 : kFadeFrames;
            alSourcei(channel.source, AL_LOOPING, AL_FALSE);
            if (!ringsOut) alSourcef(channel.source, AL_GAIN, 0);
        }
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING || (channel.fadeFrames > 0 && --channel.fadeFrames == 0)) Free(channel);
    }

    static void Free(Channel& channel) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        channel = {.source = channel.source};
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool toMemory_;
    std::array<Channel, kChannels> channels_;
    std::map<std::weak_ptr<Sound>, Samples, std::owner_less<>> samples_;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(bool toMemory) {
    const QuietTerminal quiet;
    ALCdevice* device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    std::vector<ALCint> settings{ALC_FREQUENCY, Speakers::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (toMemory) {
        settings.insert(settings.end(),
                        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0});
    } else {
        settings.insert(settings.end(), {ALC_REFRESH, kRefreshRate, 0});
    }
    ALCcontext* context = alcCreateContext(device, settings.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context, toMemory);
}

}  // namespace tessera::detail
