/*
 * Parses a track's name and keys, and samples them at a moment. The constructor reads the property
 * first, since that decides how each value is read, then the keys, and last the slopes, which need
 * the neighbours of each key. The first key sets the lanes, and later keys must match them.
 * `NumbersAt` is for tracks that blend; `ValueAt` is for the others, as `values_` is filled for
 * those alone.
 */
#include "engine/animation/track.h"

#include "engine/base/strings.h"
#include "engine/scene/find.h"

namespace tessera {
namespace {

using Kind = TrackTarget::Kind;

/// Takes the easing off the end of "0.25 Out" or "euler.y Linear".
Easing TakeEasing(std::string_view& text, Easing fallback) {
    // `text` is cut in place, so the caller goes on with what stands before the space: "0.25 Out"
    // gives `Out` and leaves "0.25".
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return fallback;
    const auto easing = FromValue<Easing>(std::string(text.substr(space + 1)));
    text = text.substr(0, space);
    return easing;
}

float ReadSeconds(std::string_view text) {
    const std::optional<float> seconds = ParseFloat(text);
    if (!seconds || *seconds < 0) throw Error("a key is named by its time in seconds");
    return *seconds;
}

int ReadLane(std::string_view name, int count) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        // Cutting the letters to `count` refuses "w" and "a" where there are three lanes. The
        // length is checked too, because "xy" or an empty name would also be found at 0.
        const std::size_t lane = letters.substr(0, count).find(name);
        if (name.size() == 1 && lane != std::string_view::npos) return static_cast<int>(lane);
    }
    throw Error("\"{}\" is no part of this vector or colour", name);
}

}  // namespace

Ref<Object> ClipPath::Follow(Object& from) const {
    const bool anywhere = text.starts_with('#');
    if (Ref<Object> direct = anywhere ? nullptr : from.FindChild(text)) return direct;

    const std::string_view path = std::string_view(text).substr(anywhere ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    // The nearest of that name, so that each copy of a template finds its own.
    Ref<Object> start = from.FindBelow(first);
    // Only "#Name" climbs: at each step up, the ancestor itself is tried and then what lies below
    // it. The whole scene is searched last.
    for (Ref<Object> above = from; anywhere && above && !start; above = above->parent()) {
        start = above->name() == first ? above : above->FindBelow(first);
    }
    if (anywhere && !start) start = Find::ByName(first, Search::All);
    // For "Hand/Finger" the rest is "/Finger", with its slash; for "Hand" it is empty.
    return start ? start->FindChild(path.substr(first.size())) : nullptr;
}

Track::Track(std::string_view name, const Value& keys, float length, Easing easing) {
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
        // "Arm?:+euler.x Linear" gives the path "Arm", marked optional. Then the easing is taken
        // off the end, the plus makes it relative, and "euler.x" is the property. The path goes
        // first, so a space in it is not mistaken for the start of an easing.
        target_.optional = name.substr(0, colon).ends_with('?');
        target_.path.text = name.substr(0, colon - (target_.optional ? 1 : 0));
        name.remove_prefix(colon + 1);
    }
    easing = TakeEasing(name, easing);
    relative_ = name.starts_with('+');
    ReadProperty(name.substr(relative_ ? 1 : 0));

    if (keys.isRecord()) {
        for (const auto& member : keys.AsRecord()) {
            AtPlace(member.first, [&] {
                std::string_view time = member.first;
                const Easing own = TakeEasing(time, easing);
                AddKey(ReadSeconds(time), own, member.second);
            });
        }
    } else {
        // A list is taken as a list of keys, so a single vector must be wrapped: [[0, 1, 0]].
        const Value::List values = keys.isList() ? keys.AsList() : Value::List{keys};
        if (values.size() > 1 && length <= 0) throw Error("a list of values needs the clip's \"length\"");
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Three values over a length of 2 fall at 0, 1 and 2. The first is set apart because a
            // lone value would divide 0 by 0.
            const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(values.size() - 1);
            AtPlace(i, [&] { AddKey(share * length, easing, values[i]); });
        }
    }
    if (keys_.empty()) throw Error("a track needs a key");
    if (relative_ && !blends()) throw Error("only numbers can be relative");
    FindSlopes();
}

void Track::ReadProperty(std::string_view property) {
    const std::vector<std::string_view> parts = Split(property, '.');
    const std::optional<Kind> kind = EnumFromName<Kind>(parts[0]);
    // A first word that is no kind is taken for a class. The lane, if there is one, then comes
    // third, as in "Lamp.color.g", and not second, as in "euler.y".
    target_.kind = kind.value_or(Kind::Field);
    const std::size_t laneAt = target_.kind == Kind::Field ? 2 : 1;
    if (parts.size() < laneAt || parts.size() > laneAt + (target_.kind == Kind::Active ? 0 : 1)) {
        throw Error("expected position, euler, scale, active or Class.field");
    }
    if (parts.size() > laneAt) lane_ = ReadLane(parts[laneAt], target_.kind == Kind::Field ? 4 : 3);
    if (target_.kind != Kind::Field) return;

    target_.className = parts[0];
    const TypeInfo* type = TypeInfo::Find(parts[0]);
    if (!type) throw Error("there is no class \"{}\"", parts[0]);
    target_.field = type->FindField(parts[1]);
    if (!target_.field) throw Error("{} has no field \"{}\"", parts[0], parts[1]);
}

void Track::AddKey(float time, Easing easing, const Value& value) {
    // Equal times are refused too, which keeps the divisions by a span of time in `FindSlopes` and
    // `NumbersAt` from dividing by zero.
    if (!keys_.empty() && time <= end()) throw Error("keys must be in order of time");
    Vec4 lanes;
    const Vec4 numbers = ReadNumbers(value, lanes);
    if (!keys_.empty() && lanes != lanes_) value.Reject("a value of the same kind as the first key's");
    lanes_ = lanes;
    keys_.push_back({time, easing, numbers});
    // `blends` reads the lanes stored just above. Each key adds a value here or none does, so both
    // lists share their indices.
    if (!blends()) values_.push_back(value);
}

Vec4 Track::ReadNumbers(const Value& value, Vec4& lanes) const {
    Vec4 numbers;
    if (target_.kind == Kind::Active) {
        // Called for its check alone; the lanes stay unset, so the track switches and does not
        // blend.
        value.AsBool();
    } else if (lane_ || (target_.kind == Kind::Field && value.isNumber())) {
        // "euler.y" with 90 gives the lanes (0, 1, 0, 0) and the numbers (0, 90, 0, 0). A field
        // that is a plain number uses lane 0.
        lanes[lane_.value_or(0)] = 1;
        numbers = lanes * value.AsFloat();
    } else if (target_.kind != Kind::Field) {
        // One number for three is a likely slip, except in a scale.
        if (target_.kind != Kind::Scale && !value.isList()) value.Reject("[x, y, z]");
        lanes = {1, 1, 1, 0};
        numbers = Vec4(FromValue<Vec3>(value), 0);
    } else if (value.isString() && value.AsString().starts_with('#')) {
        lanes = Vec4(1);
        numbers = FromValue<Color>(value).rgba();
    } else if (value.isList()) {
        if (value.AsList().size() > 4) value.Reject("at most four numbers");
        for (int lane = 0; lane < Size(value.AsList()); ++lane) {
            lanes[lane] = 1;
            numbers[lane] = value[lane].AsFloat();
        }
    }
    // Whatever matched no branch, such as a bool or a plain string in a field, arrives here with
    // no lanes and is kept as a value.
    return numbers;
}

void Track::FindSlopes() {
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
        // The slope, per second, of the line between both neighbours: with 0, 2 and 6 at the times
        // 0, 1 and 3, the middle key gets 6 / 3 = 2.
        keys_[i].slope = (keys_[i + 1].numbers - keys_[i - 1].numbers) / (keys_[i + 1].time - keys_[i - 1].time);
    }
    // A track that ends as it began is a cycle, and flows through that point too.
    if (keys_.size() < 3 || keys_.front().numbers != keys_.back().numbers) return;
    const Key& after = keys_[1];
    const Key& before = keys_[keys_.size() - 2];
    // The first and last keys count as one point, so the span is the first gap plus the last: keys
    // at 0, 1, 3 and 4 give 1 + 1 = 2.
    const float span = after.time - keys_.front().time + end() - before.time;
    keys_.front().slope = keys_.back().slope = (after.numbers - before.numbers) / span;
}

std::size_t Track::KeyAfter(float time) const {
    // A key at exactly `time` counts as reached, so the result is the one after it, or the number
    // of keys once the last is reached.
    return static_cast<std::size_t>(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
}

Vec4 Track::NumbersAt(float time) const {
    const std::size_t next = KeyAfter(time);
    if (next == 0) return keys_.front().numbers;
    if (next == keys_.size()) return keys_.back().numbers;

    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 eased = from.numbers + (to.numbers - from.numbers) * Ease(to.easing, t);
    if (to.easing != Easing::Spline) return eased;
    // The slopes' part of a cubic Hermite curve. It is zero at both keys, so they are still met
    // exactly. `span` turns slopes per second into slopes per `t`: halfway through a span of 2,
    // slopes of 1 and 0 add 0.25.
    return eased + (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
}

const Value& Track::ValueAt(float time) const {
    // Before the first key, the first value already applies.
    return values_[std::max<std::size_t>(KeyAfter(time), 1) - 1];
}

}  // namespace tessera
