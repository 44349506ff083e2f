/*
 * Plays a state graph of clips, one step for each running animator in the animation stage. Outside
 * calls only leave parameters or a requested state behind; Animate picks them up, advances the
 * current clip, poses the body and follows at most one transition. Behaviours and clip events may
 * call back into the animator, so restarts_ tells the steps in progress that their state was
 * dropped.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose_blender.h"
#include "engine/scene/running_list.h"
#include "engine/scene/runtime.h"

namespace tessera {

using ParameterKind = StateGraph::ParameterKind;

void Animator::Describe(Type<Animator>& type) {
    type.Field("clips", &Animator::clips, &Animator::SetClips).Field("speed", &Animator::speed);
    type.Field("realTime", &Animator::realTime).Field("bodyPosition", &Animator::bodyPosition);
    type.State("state", &Animator::stateName);
    type.Method("Cue", &Animator::Cue).Method("SetBool", &Animator::SetBool);
    type.Method("SetInt", &Animator::SetInt).Method("Play", &Animator::Play);
}
TESSERA_CLASS(Animator);
TESSERA_STAGE(Stage::Animation, [] { RunningList<Animator>::ForEach(&Animator::Animate); });

void Animator::OnEnable() {
    RunningList<Animator>::Add(*this);
}

void Animator::OnDisable() {
    RunningList<Animator>::Remove(*this);
    Restart();
}

// The blender belongs to the old clips, so it is dropped here and rebuilt by the next Animate.
// Each state gets an empty slot for behaviours, filled when it is first entered.
void Animator::SetClips(Shared<ClipSet> clips) {
    clips_ = std::move(clips);
    pose_ = nullptr;
    behaviours_.assign(clips_ ? clips_->machine.states.size() : 0, {});
    Restart();
}

void Animator::Restart() {
    ++restarts_;
    parameters_.assign(clips_ ? clips_->machine.parameters.size() : 0, 0);
    state_ = 0;
    requested_.reset();
    entered_ = false;
}

void Animator::Cue(const std::string& name) {
    if (object().activeInScene()) Set(name, ParameterKind::Trigger, 1);
}

void Animator::Set(const std::string& name, ParameterKind kind, int value) {
    RequireAlive();
    const auto index = clips_ ? clips_->machine.FindParameter(name) : std::nullopt;
    if (index && clips_->machine.parameters[*index].kind == kind) {
        parameters_[*index] = value;
    } else {
        Log::Warning("{} has no {} \"{}\"", Label(), EnumName(kind), name);
    }
}

void Animator::Play(const std::string& state) {
    RequireAlive();
    const auto index = clips_ ? clips_->machine.FindState(state) : std::nullopt;
    if (index) {
        // Takes effect in the next Animate, without a blend; of several calls before it, the last
        // wins.
        requested_ = index;
    } else {
        Log::Warning("{} has no state \"{}\"", Label(), state);
    }
}

void Animator::Animate() {
    if (!clips_) return;
    if (!pose_) pose_ = std::make_shared<detail::PoseBlender>(clips_, *this);
    // With no request, the first entry goes to state 0. The request is cleared before Enter runs,
    // so a Play called from a behaviour is kept for the next frame.
    if ((!entered_ || requested_) && !Enter(std::exchange(requested_, {}).value_or(0), 0)) return;

    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    if (!Advance(std::isfinite(seconds) ? seconds : 0)) return;
    const StateGraph::Transition* transition = TakeTransition();
    // The zero step poses the new state in this same frame.
    if (transition && Enter(transition->state, transition->blend)) Advance(0);
}

bool Animator::Allows(const StateGraph::Transition& transition) const {
    // The exit time is a fraction of the clip: 0.75 of a 2 s clip opens the transition once 1.5 s
    // have played.
    if (transition.exitTime && played_ < *transition.exitTime * current().length()) return false;
    return std::ranges::all_of(transition.conditions, [&](const StateGraph::Condition& condition) {
        return condition.Holds(parameters_[condition.parameter]);
    });
}

const StateGraph::Transition* Animator::TakeTransition() {
    const StateGraph& machine = clips_->machine;
    for (const auto* transitions : {&machine.any, &current().transitions}) {
        for (const StateGraph::Transition& transition : *transitions) {
            // A lasting condition would otherwise restart its own state in every frame.
            const bool arrived = transitions == &machine.any && transition.state == state_ && !transition.triggered;
            if (arrived || !Allows(transition)) continue;
            // Only the triggers of the transition taken are used up; others stay set until a
            // transition uses them or a restart clears them.
            for (const StateGraph::Condition& used : transition.conditions) {
                if (machine.parameters[used.parameter].kind == ParameterKind::Trigger) parameters_[used.parameter] = 0;
            }
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::Enter(std::size_t state, float blend) {
    // OnExit must run while state_ still names the state being left.
    if (entered_ && !CallBehaviours(&StateBehaviour::OnExit)) return false;
    entered_ ? pose_->TakeSnapshot(clips_->machine.keepPose) : pose_->Reset();
    state_ = state;
    entered_ = starting_ = true;
    played_ = 0;
    blendSeconds_ = blendLeft_ = blend;

    if (behaviours_[state_].empty()) {
        for (const TypeInfo* type : current().behaviours) {
            behaviours_[state_].emplace_back(static_cast<StateBehaviour*>(type->Create(TypeOf<StateBehaviour>())));
        }
    }
    return CallBehaviours(&StateBehaviour::OnEnter);
}

bool Animator::CallBehaviours(void (StateBehaviour::*call)(Animator&)) {
    const int restarts = restarts_;
    // Iterates over a copy, because a behaviour may call SetClips, which replaces the list. After
    // a restart the remaining behaviours are skipped.
    for (const Shared<StateBehaviour>& behaviour : std::vector(behaviours_[state_])) {
        if (restarts == restarts_) Guarded(this, [&] { std::invoke(call, *behaviour, *this); });
    }
    return restarts == restarts_;
}

bool Animator::Advance(float seconds) {
    const StateGraph::State& state = current();
    // A state with negative speed runs from its end: at speed -1, 0.5 s into a 2 s clip gives clip
    // time 1.5.
    const auto clipTime = [&] { return state.speed < 0 ? state.length() - played_ : played_; };
    const double from = clipTime();
    played_ += seconds * std::abs(state.speed);
    blendLeft_ = std::max(blendLeft_ - std::abs(seconds), 0.0f);

    std::vector<const ClipEvent*> events;
    if (state.clip) {
        state.clip->CollectEvents(from, clipTime(), state.looping(), std::exchange(starting_, false), events);
        pose_->Mix(*state.clip, state.clip->MomentAt(clipTime(), state.looping()), 1);
        pose_->EndLayer();
    }

    // Rules run from here on, and may take the clips away.
    const int restarts = restarts_;
    const Shared<detail::PoseBlender> pose = pose_;
    // With 0.1 s left of a 0.4 s blend, the weight is 0.75 before easing. A blend of zero takes
    // the other branch and is never divided by.
    pose->Apply(blendLeft_ > 0 ? Ease(Easing::Smooth, 1 - blendLeft_ / blendSeconds_) : 1);
    for (const ClipEvent* event : events) {
        if (alive()) Guarded(this, [&] { event->Fire(object()); });
    }
    return restarts == restarts_;
}

}  // namespace tessera
