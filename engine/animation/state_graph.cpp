/*
 * Turns a state graph as written into one that works by index and pointer. `Describe` binds the
 * fields, then `Finish` looks up parameters, states, clips and behaviours by name, and reads each
 * condition into a range of integers. An unknown name raises an error there. `Finish` appends to
 * the lists it fills, so it must run once per graph, and `clips` must then stay in place, for the
 * states point into it.
 */
#include "engine/animation/state_graph.h"

#include <sstream>

#include "engine/animation/state_behaviour.h"
#include "engine/base/strings.h"

namespace tessera {
namespace {

template <class List, class Name>
std::optional<std::size_t> IndexOf(const List& list, std::string_view name, Name member) {
    const auto found = std::ranges::find(list, name, member);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

}  // namespace

void StateGraph::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to).Field("when", &Transition::when).Field("exitTime", &Transition::exitTime);
    type.Field("blend", &Transition::blend).Shorthand("to");
}

void StateGraph::State::Describe(Type<State>& type) {
    type.Field("clip", &State::clipName).Field("speed", &State::speed).Field("behaviours", &State::behaviourNames);
    type.Field("next", &State::transitions);
}

void StateGraph::Describe(Type<StateGraph>& type) {
    type.Field("triggers", &StateGraph::triggers_).Field("bools", &StateGraph::bools_);
    type.Field("integers", &StateGraph::integers_).Field("keepPose", &StateGraph::keepPose);
    type.Field("states", &StateGraph::states).Field("any", &StateGraph::any);
}

std::optional<std::size_t> StateGraph::FindState(std::string_view name) const {
    return IndexOf(states, name, &Named<State>::value_type::first);
}

std::optional<std::size_t> StateGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name, &Parameter::name);
}

void StateGraph::Finish(const Named<Clip>& clips) {
    // Parameters come before the states, whose conditions look them up. The three kinds share one
    // list, so a name written under two kinds is found as the earlier one.
    for (const std::string& name : triggers_) parameters.push_back({name, ParameterKind::Trigger});
    for (const std::string& name : bools_) parameters.push_back({name, ParameterKind::Bool});
    for (const std::string& name : integers_) parameters.push_back({name, ParameterKind::Integer});
    if (states.empty()) {
        // The clip name is left empty, and so the lookup by the state's own name finds this clip.
        for (const auto& [name, clip] : clips) states.emplace_back(name, State());
    }
    // The list of states must be complete by now: a transition stores an index and may lead to a
    // state further down.
    for (auto& state : states) AtPlace("states." + state.first, [&] { Finish(state.first, state.second, clips); });
    AtPlace("any", [&] { Finish(any); });
}

void StateGraph::Finish(const std::string& name, State& state, const Named<Clip>& clips) const {
    // A state without a clip name tries its own name. If that fails too it has no clip and its
    // length counts as 1, while a clip that was named must exist.
    const auto clip = IndexOf(clips, state.clipName.empty() ? name : state.clipName, &Named<Clip>::value_type::first);
    if (!clip && !state.clipName.empty()) throw Error("there is no clip \"{}\"", state.clipName);
    if (clip) state.clip = &clips[*clip].second;

    for (const std::string& behaviour : state.behaviourNames) {
        const TypeInfo* type = TypeInfo::Find(behaviour);
        if (!type || !type->IsA(TypeOf<StateBehaviour>())) throw Error("there is no state behaviour \"{}\"", behaviour);
        state.behaviours.push_back(type);
    }
    AtPlace("next", [&] { Finish(state.transitions); });
}

void StateGraph::Finish(std::vector<Transition>& transitions) const {
    for (std::size_t index = 0; index < transitions.size(); ++index) {
        AtPlace(index, [&] {
            Transition& transition = transitions[index];
            const std::optional<std::size_t> state = FindState(transition.to);
            if (!state) throw Error("there is no state \"{}\"", transition.to);
            transition.state = *state;
            if (transition.when.empty()) {
                // With nothing to wait for, it leaves after one length of the clip unless another
                // exit time is written.
                transition.exitTime = transition.exitTime.value_or(1);
                return;
            }
            for (const std::string_view text : Split(transition.when, ',')) {
                const Condition& condition = transition.conditions.emplace_back(ReadCondition(text));
                transition.triggered |= parameters[condition.parameter].kind == ParameterKind::Trigger;
            }
        });
    }
}

StateGraph::Condition StateGraph::ReadCondition(std::string_view text) const {
    std::istringstream words{std::string(text)};
    std::string name;
    words >> name;
    Condition condition{.inverted = name.starts_with('!')};
    const std::optional<std::size_t> parameter = FindParameter(name.substr(condition.inverted ? 1 : 0));
    if (!parameter) throw Error("there is no parameter \"{}\"", name);
    condition.parameter = *parameter;

    const ParameterKind kind = parameters[*parameter].kind;
    // Judged before `inverted` is put to another use for integers, so that "!level == 2" is
    // refused.
    bool sound = !condition.inverted || kind == ParameterKind::Bool;
    if (std::string test; kind == ParameterKind::Integer) {
        words >> test >> condition.low;
        sound = sound && words && (test == "==" || test == "!=" || test == "<" || test == ">");
        // "<" and ">" are stored as the opposite range, inverted. "level < 2" holds outside 2 to
        // the maximum, so for 1 but not for 2; "level > 2" holds outside the minimum to 2. `high`
        // must take the number before `low` is overwritten.
        condition.high = test == "<" ? std::numeric_limits<int>::max() : condition.low;
        if (test == ">") condition.low = std::numeric_limits<int>::min();
        condition.inverted = test != "==";
    }
    // A word left over is an error as well, such as the "3" in "level == 2 3".
    if (!sound || words >> name) throw Error("\"{}\" is not like \"Fire\", \"!Open\" or \"level == 2\"", text);
    return condition;
}

}  // namespace tessera
