/*
 * Converts the input settings to and from their stored form and checks them. The codec handles one
 * control as text, its name followed by a suffix for the condition, and the Describe functions
 * list the fields of the larger types. OnLoaded then throws at the first value out of range or
 * stick without its axes.
 */
#include "engine/input/input_bindings.h"

namespace tessera {

namespace {

/// In the order of `BoundControl::When`.
constexpr std::string_view kSuffixes[] = {"", " in play", " in menus"};

// A dead zone of 1 would leave no travel beyond it.
void CheckDeadZone(float deadZone, std::string_view owner) {
    if (deadZone < 0 || deadZone >= 1) throw Error("{}: a dead zone is at least 0 and below 1", owner);
}

void CheckAxis(const AxisBinding& axis, std::string_view owner) {
    CheckDeadZone(axis.deadZone, owner);
    // A power of 0 would turn every position into 1, and a negative one would grow towards the
    // centre.
    if (axis.curve <= 0) throw Error("{}: a curve is above 0", owner);
}

}  // namespace

Value Codec<BoundControl>::Write(const BoundControl& bound) {
    return fmt::format("{}{}", bound.control.Name(), kSuffixes[static_cast<int>(bound.when)]);
}

void Codec<BoundControl>::Read(const Value& source, BoundControl& target, Reader&) {
    std::string_view text = source.AsString();
    BoundControl::When when = BoundControl::When::Always;
    // Always is not tried, because its empty suffix would match any text.
    for (const auto limit : {BoundControl::When::InPlay, BoundControl::When::InMenus}) {
        if (text.ends_with(kSuffixes[static_cast<int>(limit)])) when = limit;
    }
    // "Mouse Left in play" loses " in play", space included, and leaves "Mouse Left" for the
    // lookup, which raises an error for an unknown name.
    text.remove_suffix(kSuffixes[static_cast<int>(when)].size());
    target = {Control::Named(text), when};
}

void AxisBinding::Describe(Type<AxisBinding>& type) {
    type.Field("plus", &AxisBinding::plus).Field("minus", &AxisBinding::minus);
    type.Field("scale", &AxisBinding::scale).Field("deadZone", &AxisBinding::deadZone);
    type.Field("curve", &AxisBinding::curve);
}

void StickBinding::Describe(Type<StickBinding>& type) {
    type.Field("x", &StickBinding::x).Field("y", &StickBinding::y).Field("deadZone", &StickBinding::deadZone);
}

void InputBindings::Describe(Type<InputBindings>& type) {
    type.Field("buttons", &InputBindings::buttons).Field("axes", &InputBindings::axes);
    type.Field("virtualAxes", &InputBindings::virtualAxes).Field("sticks", &InputBindings::sticks);
}

void InputBindings::OnLoaded() {
    for (const auto& [name, axis] : axes) CheckAxis(axis, "axes." + name);
    for (const auto& [name, axis] : virtualAxes) CheckAxis(axis, "virtualAxes." + name);
    for (const StickBinding& stick : sticks) {
        CheckDeadZone(stick.deadZone, "sticks");
        // A stick may name only virtual axes; a name found just in `axes` is refused.
        for (const std::string& name : {stick.x, stick.y}) {
            if (!virtualAxes.contains(name)) throw Error("sticks: there is no virtual axis \"{}\"", name);
        }
    }
}

}  // namespace tessera
