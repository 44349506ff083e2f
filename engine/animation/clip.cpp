/*
 * Turns a clip as written in a file into tracks and events that can be played, and works out what
 * shows and what gets called as its time moves. `Describe` leaves the tracks as raw values;
 * `Finish` adds what the clip inherits, builds the tracks, sorts the events and settles the
 * length. `MomentAt` and `CollectEvents` count on that length, so they need a finished clip. An
 * event's method is checked on reading, but its objects are looked for only when it fires.
 */
#include "engine/animation/clip.h"

#include "engine/base/strings.h"
#include "engine/scene/bindings.h"

namespace tessera {
namespace {

/// In one frame. Only an absurd speed makes more, and their events would hang the game.
constexpr int kMostLaps = 8;

Ref<Object> Require(const std::string& path, Object& player) {
    Ref<Object> found = ClipPath{path}.Follow(player);
    if (!found) throw Error("a clip's event finds no object at \"{}\"", path);
    return found;
}

}  // namespace

void ClipEvent::Describe(Type<ClipEvent>& type) {
    type.Field("at", &ClipEvent::at).Field("target", &ClipEvent::target).Field("method", &ClipEvent::method);
    type.Field("argument", &ClipEvent::argument).Field("object", &ClipEvent::object).AfterRead(&ClipEvent::Check);
}

// A bare name is looked up on `Object`, while "Door.Open" asks the class `Door` for `Open`. More
// than one dot matches nothing.
void ClipEvent::Check() {
    const std::vector<std::string_view> parts = Split(method, '.');
    const TypeInfo* type = parts.size() == 2 ? TypeInfo::Find(parts[0]) : &TypeOf<Object>();
    if (!type) throw Error("there is no class \"{}\"", parts[0]);
    const int arguments = argument.isNull() && object.empty() ? 0 : 1;
    const MethodInfo* found = parts.size() > 2 ? nullptr : type->FindMethod(parts.back(), arguments);
    if (!found || found->arity != arguments) {
        throw Error("there is no method \"{}\" that takes {} argument", method, arguments == 0 ? "no" : "an");
    }
    if (!argument.isNull()) AtPlace("argument", [&] { found->Check({&argument, 1}, Reader::Plain()); });
}

void ClipEvent::Fire(Object& player) const {
    const Ref<Object> receiver = Require(target, player);
    if (const std::size_t dot = method.find('.'); dot != std::string::npos && !receiver->Get(method.substr(0, dot))) {
        throw Error("{} has no component for a clip's call of \"{}\"", receiver->Path(), method);
    }
    // `object` wins over `argument` when both are written, and is looked up afresh at each call.
    Binding{receiver, method, object.empty() ? argument : ToValue(Require(object, player))}.Call();
}

void Clip::Describe(Type<Clip>& type) {
    type.Field("like", &Clip::like_).Field("length", &Clip::length).Field("wrap", &Clip::wrap);
    type.Field("layer", &Clip::layer).Field("easing", &Clip::easing_);
    type.Field("tracks", &Clip::written_).Field("events", &Clip::events);
}

// What the clip writes itself wins; 0, `Default` and absent values count as unwritten. Events are
// inherited all or none, tracks by name. Tracks come as raw values, so `Finish` builds them with
// this clip's length and easing, and one written as null keeps the original's out.
void Clip::Inherit(const Clip& original) {
    if (length == 0) length = original.length;
    if (wrap == ClipWrap::Default) wrap = original.wrap;
    if (!layer) layer = original.layer;
    if (!easing_) easing_ = original.easing_;
    if (events.empty()) events = original.events;
    for (const auto& track : original.written_) {
        if (std::ranges::count(written_, track.first, &Named<Value>::value_type::first) == 0) written_.push_back(track);
    }
}

void Clip::Finish(const Clip* original) {
    if (original) Inherit(*original);
    float end = 0;
    for (const auto& written : written_) {
        if (written.second.isNull()) continue;
        AtPlace("tracks." + written.first, [&] {
            Track track(written.first, written.second, length, easing_.value_or(Easing::Smooth));
            if (length > 0 && track.end() > length) throw Error("a key lies past the clip's end");
            for (const Track& other : tracks) {
                // Two blending tracks may share a target when their lanes are disjoint: (1, 0, 0,
                // 0) and (0, 1, 0, 0) give 0, but (1, 1, 0, 0) and (0, 1, 0, 0) give 1 and clash.
                const bool apart = track.blends() && other.blends() && glm::dot(track.lanes(), other.lanes()) == 0;
                if (other.target() == track.target() && !apart) throw Error("another track moves the same thing");
            }
            end = std::max(end, track.end());
            tracks.push_back(std::move(track));
        });
    }

    std::ranges::stable_sort(events, {}, &ClipEvent::at);
    if (length == 0) length = events.empty() ? end : std::max(end, events.back().at);
    if (length <= 0) throw Error("a clip needs a \"length\" above zero");
    if (!events.empty() && (events.front().at < 0 || events.back().at > length)) {
        throw Error("an event lies outside the clip");
    }
}

// Looping, with a length of 2, shows 1.5 for both 3.5 and -0.5, and 0 for 2 itself.
float Clip::MomentAt(double time, bool looping) const {
    return static_cast<float>(looping ? time - std::floor(time / length) * length : Clamp<double>(time, 0, length));
}

void Clip::CollectEvents(double from, double to, bool looping, bool starting,
                         std::vector<const ClipEvent*>& passed) const {
    if (events.empty()) return;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    const std::size_t first = passed.size();
    for (int lap = 0; lap < (looping ? kMostLaps : 1); ++lap) {
        // From the lap before, whose very end is this one's beginning.
        const double start = looping ? (std::floor(low / length) - 1 + lap) * length : 0;
        for (const ClipEvent& event : events) {
            const double time = start + event.at;
            // An event at `from` was counted by the call that ended there, except on starting. A
            // loop that starts at 0 must still skip an event at its very end, which the lap before
            // also puts at 0.
            const bool opening = starting && (!looping || event.at < length);
            if (time >= low && time <= high && (time != from || opening)) passed.push_back(&event);
        }
    }
    // Entries from before this call may belong to other clips, so they keep their order.
    if (to < from) std::reverse(passed.begin() + static_cast<std::ptrdiff_t>(first), passed.end());
}

}  // namespace tessera
