#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

namespace tessera::detail {

/// One playing of a sound. It keeps time by the frames' clock, whether or not anything hears it.
struct Voice {
    Shared<Sound> sound;
    /// Where it has one, the source gives its place, pitch and volume from frame to frame.
    Ref<AudioSource> source;
    /// It is the source's `clip`, as opposed to a one-shot.
    bool main = false;
    /// For a voice without a source: where it is, unless it is flat.
    std::optional<Vec3> point;
    float volume = 1;
    float pitch = 1;
    float delay = 0;

    int id = 0;
    double time = 0;
    bool paused = false;
    /// The frame in which it starts does not count toward its time.
    bool fresh = true;

    float Pitch() const { return source ? source->pitch : pitch; }
    bool Loops() const { return main && source->loop; }
    /// Its source is gone, or has been given another clip.
    bool Abandoned() const { return source.assigned() && (!source || (main && source->clip != sound)); }
};

/// Runs every voice, and tells the device about those that are worth hearing.
class Mixer {
public:
    std::vector<Voice> voices;

    void Add(Voice voice);
    void RunFrame();

    SoundDevice* device() const { return device_.get(); }
    void SetDevice(std::unique_ptr<SoundDevice> device) { device_ = std::move(device); }

private:
    /// Returns the ids of the voices that came to their end.
    std::vector<int> Advance(float seconds);
    std::vector<Heard> ChooseHeard() const;

    std::unique_ptr<SoundDevice> device_;
    int lastId_ = 0;
};

}  // namespace tessera::detail
