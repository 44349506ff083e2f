/*
 * Plays several clips of a set at once on one object's tree. Calls such as `Play` and `BlendTo`
 * only set goals, weights and flags; the pose changes in `Animate`, which once a frame moves each
 * active clip's weight and time, gathers the events passed, mixes the layers from the lowest up
 * and applies the result. Events fire last, since what they call may stop clips or replace the
 * whole set. The states point into the shared set, so `SetClips` rebuilds them all.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/pose_blender.h"
#include "engine/scene/running_list.h"
#include "engine/scene/runtime.h"

namespace tessera {
namespace {

/// Seconds in which the last pose of a finished clip gives way to those still playing.
constexpr float kAfterglow = 0.2f;

}  // namespace

void ClipState::FadeTo(float goal, float seconds) {
    if (!(seconds > 0)) weight_ = goal;
    // At a rate that has all the clips of one fade arrive together. Asking again every frame must not slow it.
    const float rate = seconds > 0 ? std::abs(goal - weight_) / seconds : 0;
    // Going from 0 to 1 in 0.3 seconds needs a rate of 3.33. The same request repeated at 0.5
    // would work out 1.67, so the faster rate stays; a new goal takes its own.
    fadeRate_ = goal == goal_ ? std::max(fadeRate_, rate) : rate;
    goal_ = goal;
    if (playing_ && goal_ == 0 && weight_ == 0) Stop();
}

// Only a playing clip rewinds, so a time that a rule gives an idle one outlasts the `Stop` that
// `Animate` makes each frame while nothing plays.
void ClipState::Stop() {
    if (std::exchange(playing_, false)) Rewind();
    weight_ = goal_ = 0;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    using Self = ClipPlayer;
    type.Runs(Order::Engine, Phase::Create);
    type.Field("clips", &Self::clips, &Self::SetClips).Field("defaultClip", &Self::defaultClip);
    type.Field("autoplay", &Self::autoplay).Field("wrap", &Self::wrap).State("playingClip", &Self::playingClip);
    type.Method("Play", [](Self& player) { player.Play(); });
    type.Method("Play", [](Self& player, const std::string& clip) { player.Play(clip); });
    type.Method("BlendTo", [](Self& player, const std::string& clip) { player.BlendTo(clip); });
    type.Method("Stop", [](Self& player) { player.Stop(); });
}
TESSERA_CLASS(ClipPlayer);
TESSERA_STAGE(Stage::Animation, [] { RunningList<ClipPlayer>::ForEach(&ClipPlayer::Animate); });

void ClipPlayer::OnEnable() {
    RunningList<ClipPlayer>::Add(*this);
    if (!defaultClip.empty() && !Has(defaultClip)) throw Error("there is no clip \"{}\"", defaultClip);
    if (autoplay) Play();
}

void ClipPlayer::OnDisable() {
    RunningList<ClipPlayer>::Remove(*this);
    Stop();
}

void ClipPlayer::SetClips(Shared<ClipSet> clips) {
    clips_ = std::move(clips);
    // The blender is tied to the old set's targets; `Animate` makes another for the new set.
    pose_ = nullptr;
    states_.clear();
    if (!clips_) return;
    for (const auto& [name, clip] : clips_->clips) {
        ClipState& state = states_.emplace_back();
        state.clip_ = &clip;
        state.layer = clip.layer.value_or(0);
        state.wrap = clip.wrap;
    }
}

ClipState& ClipPlayer::State(std::string_view clip) {
    RequireAlive();
    for (ClipState& state : states_) {
        if (state.clip_->name == clip) return state;
    }
    // Wiped at each miss. Its null `clip_` makes `Start` ignore it.
    return missing_ = {};
}

void ClipPlayer::Play(std::string_view clip) {
    Start(State(clip), 0, false);
}

void ClipPlayer::Play() {
    Play(defaultClip.empty() && !states_.empty() ? states_[0].clip_->name : defaultClip);
}

void ClipPlayer::BlendTo(std::string_view clip, float seconds) {
    Start(State(clip), seconds, false);
}

void ClipPlayer::BlendToAlone(std::string_view clip, float seconds) {
    Start(State(clip), seconds, true);
}

void ClipPlayer::Start(ClipState& state, float seconds, bool alone) {
    if (!state.clip_) return;
    for (ClipState& other : states_) {
        if (&other != &state && (alone || other.layer == state.layer)) other.FadeTo(0, seconds);
    }
    // A clip that plays once backwards is over at 0, so it begins at its end instead: with a
    // length of 2, from 2 down.
    const bool wouldEndAtOnce = state.speed < 0 && state.time_ == 0 && WrapOf(state) == ClipWrap::Once;
    if (!state.playing_ && wouldEndAtOnce) state.SetProgress(1);
    state.playing_ = true;
    state.FadeTo(1, seconds);
}

void ClipPlayer::Stop() {
    for (ClipState& state : states_) state.Stop();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return std::ranges::any_of(states_,
                               [&](const ClipState& state) { return state.playing_ && state.clip_->name == clip; });
}

std::string ClipPlayer::playingClip() const {
    const auto first = std::ranges::find(states_, true, &ClipState::playing_);
    return first == states_.end() ? "" : first->clip_->name;
}

void ClipPlayer::Animate() {
    if (!clips_) return;
    if (!pose_) pose_ = std::make_shared<detail::PoseBlender>(clips_, *this);

    std::vector<const ClipEvent*> events;
    shown_.clear();
    for (ClipState& state : states_) {
        if (!state.playing_ && state.weight_ == 0) continue;
        Advance(state, events);
        if (state.weight_ > 0) shown_.push_back(&state);
    }
    if (!shown_.empty()) MixLayers();
    // Comes after the mixing, which reads the weights: the last clip to end still shows its final
    // pose in this frame, then lets go of the tree.
    if (std::ranges::none_of(states_, &ClipState::playing_)) Stop();

    // Rules run from here on, and may take the clips away.
    const Shared<detail::PoseBlender> pose = pose_;
    if (!shown_.empty()) pose->Apply();
    // The events point into the clip set, which `pose` keeps alive if one of their calls swaps the
    // clips. A call may also destroy the player, hence the test before each.
    for (const ClipEvent* event : events) {
        if (alive()) Guarded(this, [&] { event->Fire(object()); });
    }
}

void ClipPlayer::Advance(ClipState& state, std::vector<const ClipEvent*>& events) const {
    state.weight_ = MoveTowards(state.weight_, state.goal_, state.fadeRate_ * Time::Delta());
    if (!state.playing_) return;
    if (state.goal_ == 0 && state.weight_ == 0) return state.Stop();

    const Clip& clip = *state.clip_;
    const ClipWrap mode = WrapOf(state);
    const double from = state.time_;
    if (std::isfinite(state.speed)) state.time_ += state.speed * Time::Delta();
    clip.CollectEvents(from, state.time_, mode == ClipWrap::Loop, std::exchange(state.starting_, false), events);
    // Taken before the rewind below: at 2.03 of a clip of length 2 that plays once, the moment
    // stays 2 while the time returns to 0.
    state.moment_ = clip.MomentAt(state.time_, mode == ClipWrap::Loop);

    const bool pastEnd = state.speed < 0 ? state.time_ <= 0 : state.time_ >= clip.length;
    if (!pastEnd || mode == ClipWrap::Loop || mode == ClipWrap::Hold) return;
    state.playing_ = false;
    state.Rewind();
    state.FadeTo(0, kAfterglow);
}

void ClipPlayer::MixLayers() {
    // Clips of one layer stay in the set's order, which settles ties in `PoseBlender::Mix`, where
    // the first of equal weight wins.
    std::ranges::sort(shown_, {}, [](const ClipState* state) { return std::pair(state->layer, state); });
    for (auto first = shown_.begin(), last = first; first != shown_.end(); first = last) {
        float total = 0;
        for (; last != shown_.end() && (*last)->layer == (*first)->layer; ++last) total += (*last)->weight_;
        // The lowest layer has nothing to fade from, so it shows in full.
        if (first != shown_.begin()) total = std::max(total, 1.0f);
        for (const ClipState* state : std::span(first, last)) {
            // A lone weight of 0.25 becomes 1 in the lowest layer; in a higher one it stays 0.25
            // and lets 0.75 of what lies below through. Weights of 1 and 0.5 become 0.67 and 0.33
            // in either.
            pose_->Mix(*state->clip_, state->moment_, state->weight_ / total);
        }
        pose_->EndLayer();
    }
}

}  // namespace tessera
