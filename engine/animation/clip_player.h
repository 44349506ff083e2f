#pragma once

#include "engine/animation/clip_set.h"
#include "engine/scene/component.h"

namespace tessera {

namespace detail {
class PoseBlender;
}

/// How one clip stands in one player. Rules may change it whether or not it is playing.
class ClipState {
public:
    /// Negative plays backwards.
    float speed = 1;
    /// Starting a clip ends only the others of its layer; a higher layer covers a lower one where both have tracks.
    int layer = 0;
    ClipWrap wrap = ClipWrap::Default;

    float length() const { return clip_ ? clip_->length : 0; }
    /// Its time in lengths. It runs on below 0 and above 1, unless the clip plays once.
    float progress() const { return clip_ ? static_cast<float>(time_ / clip_->length) : 0; }
    void SetProgress(float progress) { time_ = std::isfinite(progress) ? static_cast<double>(progress) * length() : 0; }
    void Rewind() {
        time_ = 0;
        starting_ = true;
    }
    /// Also while it fades out.
    bool playing() const { return playing_; }

private:
    friend class ClipPlayer;

    void FadeTo(float goal, float seconds);
    void Stop();

    const Clip* clip_ = nullptr;
    double time_ = 0;
    bool playing_ = false;
    bool starting_ = true;
    /// What shows of it. After the end of a clip that plays once, its last pose fades into whatever else is playing.
    float moment_ = 0;
    float weight_ = 0;
    float goal_ = 0;
    float fadeRate_ = 0;
};

/// Plays the named clips of a set on its object's tree, in game time. A name that the set lacks plays nothing. When
/// nothing plays, the tree stays as it was left. Disabling the player stops every clip.
class ClipPlayer : public Component {
public:
    static constexpr float kUsualFade = 0.3f;

    /// The clip that `Play()` plays; the set's first when empty.
    std::string defaultClip;
    /// Plays the default clip each time the player is enabled.
    bool autoplay = false;
    /// For clips that have none of their own.
    ClipWrap wrap = ClipWrap::Once;

    static void Describe(Type<ClipPlayer>& type);

    const Shared<ClipSet>& clips() const { return clips_; }
    void SetClips(Shared<ClipSet> clips);

    bool Has(std::string_view clip) const { return clips_ && clips_->Find(clip); }
    /// For a missing clip, a stand-in of no length that forgets what is written to it.
    ClipState& State(std::string_view clip);

    /// Shows the clip at once and stops the others of its layer. It carries on from its time: a clip that is playing is
    /// not restarted.
    void Play(std::string_view clip);
    void Play();
    /// The same, gradually. With nothing else playing the clip shows in full from the start.
    void BlendTo(std::string_view clip, float seconds = kUsualFade);
    /// Also fades out the clips of every other layer.
    void BlendToAlone(std::string_view clip, float seconds = kUsualFade);
    void Rewind(std::string_view clip) { State(clip).Rewind(); }
    /// Stopping a clip rewinds it.
    void Stop(std::string_view clip) { State(clip).Stop(); }
    void Stop();

    bool IsPlaying(std::string_view clip) const;
    bool playing() const { return !playingClip().empty(); }
    /// The first in the set's order that is playing; empty when none is.
    std::string playingClip() const;

    /// The engine's call, once a frame.
    void Animate();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Start(ClipState& state, float seconds, bool alone);
    ClipWrap WrapOf(const ClipState& state) const { return state.wrap == ClipWrap::Default ? wrap : state.wrap; }
    void Advance(ClipState& state, std::vector<const ClipEvent*>& events) const;
    void MixLayers();

    Shared<ClipSet> clips_;
    std::vector<ClipState> states_;
    ClipState missing_;
    Shared<detail::PoseBlender> pose_;
    /// This frame's clips that have weight; a member only to keep its memory.
    std::vector<const ClipState*> shown_;
};

}  // namespace tessera
