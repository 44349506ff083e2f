#pragma once

#include "engine/animation/clip.h"

namespace tessera {

/// The states that an `Animator` moves through; docs/formats/clips.md explains them.
class StateGraph {
public:
    enum class ParameterKind { Trigger, Bool, Integer };

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    /// A parameter's value lies between two limits, or with `inverted` outside them.
    struct Condition {
        std::size_t parameter = 0;
        int low = 1;
        int high = 1;
        bool inverted = false;

        bool Holds(int value) const { return (value >= low && value <= high) != inverted; }
    };

    struct Transition {
        std::string to;
        std::string when;
        /// In lengths of the clip; 1 for a transition with no condition.
        std::optional<float> exitTime;
        float blend = 0;

        std::size_t state = 0;
        std::vector<Condition> conditions;
        bool triggered = false;

        static void Describe(Type<Transition>& type);
    };

    struct State {
        std::string clipName;
        float speed = 1;
        std::vector<std::string> behaviourNames;
        std::vector<Transition> transitions;

        /// Null for a state that moves nothing.
        const Clip* clip = nullptr;
        std::vector<const TypeInfo*> behaviours;

        static void Describe(Type<State>& type);

        float length() const { return clip ? clip->length : 1; }
        bool looping() const { return clip && clip->wrap == ClipWrap::Loop; }
    };

    /// The first is where it starts.
    Named<State> states;
    /// Transitions from whichever state it is in.
    std::vector<Transition> any;
    std::vector<Parameter> parameters;
    /// What a state does not move stays as it was left, and does not return to rest.
    bool keepPose = false;

    static void Describe(Type<StateGraph>& type);

    /// Checks every name and looks it up. With no states written, each clip becomes one.
    void Finish(const Named<Clip>& clips);

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    void Finish(const std::string& name, State& state, const Named<Clip>& clips) const;
    void Finish(std::vector<Transition>& transitions) const;
    Condition ReadCondition(std::string_view text) const;

    std::vector<std::string> triggers_;
    std::vector<std::string> bools_;
    std::vector<std::string> integers_;
};

}  // namespace tessera
