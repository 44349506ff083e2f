#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/sound_layer.h"

namespace tessera {

struct Echo {
    float delay = 0;    ///< Seconds; zero for none.
    float gain = 0.3f;  ///< Of each echo against the one before.
    float lowpass = 2500;

    static void Describe(Type<Echo>& type);
};

struct Reverb {
    float seconds = 0;  ///< Zero for none.
    float gain = 0.25f;
    float lowpass = 6000;

    static void Describe(Type<Reverb>& type);
};

/// A recipe for a sound; docs/formats/sounds.md explains it. It is synthesised only if it comes to be heard.
class Sound : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds";

    Named<SoundLayer> layers;
    float volume = 0.8f;  ///< Its peak.
    float pitch = 1;
    float stretch = 1;
    float loop = 0;  ///< The length of a seamless loop, before `stretch`; zero for a sound that dies away.
    bool stereo = false;
    float reach = 4;  ///< Played at a point, it is at full volume within this distance.
    int seed = 0;
    float drive = 0;
    Echo echo;
    Reverb reverb;

    static void Describe(Type<Sound>& type);

    /// Seconds, at a pitch of 1.
    float length() const { return length_; }
    /// How long echo and reverb ring after the last note.
    float TailSeconds() const;

private:
    void OnLoaded() override;

    float length_ = 0;
};

}  // namespace tessera
