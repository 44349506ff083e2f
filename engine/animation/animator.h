#pragma once

#include "engine/animation/clip_set.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace tessera {

namespace detail {
class PoseBlender;
}

/// Plays a clip set through its machine, taking at most one transition a frame. Switched off, it leaves the pose as it
/// is and forgets its parameters; switched on again, it starts over.
class Animator : public Component {
public:
    float speed = 1;
    /// Runs whatever the time scale.
    bool realTime = false;
    /// Level data carries it. Clips move parts and never the body as a whole, so it changes nothing.
    Vec3 bodyPosition;

    static void Describe(Type<Animator>& type);

    const Shared<ClipSet>& clips() const { return clips_; }
    void SetClips(Shared<ClipSet> clips);

    /// A trigger stays set until a transition uses it; one sent to a hidden object is lost. A parameter that the
    /// machine lacks logs a warning.
    void Cue(const std::string& name);
    void SetBool(const std::string& name, bool value) { Set(name, StateGraph::ParameterKind::Bool, value); }
    void SetInt(const std::string& name, int value) { Set(name, StateGraph::ParameterKind::Integer, value); }

    /// Enters that state from its beginning, when animation next runs.
    void Play(const std::string& state);
    /// A state counts as entered from the start of the blend into it.
    std::string stateName() const { return clips_ ? clips_->machine.states[state_].first : ""; }
    bool IsIn(std::string_view state) const { return stateName() == state; }

    /// The engine's call, once a frame.
    void Animate();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Set(const std::string& name, StateGraph::ParameterKind kind, int value);
    const StateGraph::State& current() const { return clips_->machine.states[state_].second; }
    bool Allows(const StateGraph::Transition& transition) const;
    const StateGraph::Transition* TakeTransition();
    // These three run rules, and return false when those have stopped or restarted the machine.
    bool Enter(std::size_t state, float blend);
    bool Advance(float seconds);
    bool CallBehaviours(void (StateBehaviour::*call)(Animator&));

    Shared<ClipSet> clips_;
    Shared<detail::PoseBlender> pose_;
    std::vector<int> parameters_;
    /// By state; made when it is first entered.
    std::vector<std::vector<Shared<StateBehaviour>>> behaviours_;

    int restarts_ = 0;
    std::size_t state_ = 0;
    std::optional<std::size_t> requested_;
    bool entered_ = false;
    bool starting_ = true;
    /// Seconds of the clip played, in whichever direction the state runs.
    double played_ = 0;
    float blendSeconds_ = 0;
    float blendLeft_ = 0;
};

}  // namespace tessera
