/*
 * Blends the clips playing on a tree into one pose and writes it to the objects, with one slot for
 * each target of the set. `Mix` adds a clip to the layer at hand, `EndLayer` lays that layer over
 * those below, and `Apply` writes the outcome and readies the slots for the next frame; they must
 * run in that order. Numbers blend lane by lane, while other values are chosen whole. A slot reads
 * its rest values when first used, and returns to them once nothing drives it, unless
 * `TakeSnapshot` was told to keep the pose.
 */
#include "engine/animation/pose_blender.h"

namespace tessera::detail {
namespace {

using Kind = TrackTarget::Kind;

Vec4 LanesOf(const Value& value) {
    if (value.isNumber()) return {value.AsFloat(), 0, 0, 0};
    Vec4 numbers;
    for (int lane = 0; value.isList() && lane < std::min(Size(value.AsList()), 4); ++lane) {
        if (value[lane].isNumber()) numbers[lane] = value[lane].AsFloat();
    }
    return numbers;
}

/// `current` with the flagged lanes replaced.
Value WithLanes(const Value& current, Vec4 numbers, Vec4 lanes) {
    if (current.isInteger()) return RoundToInt(numbers.x);
    if (!current.isList()) return numbers.x;
    Value::List list = current.AsList();
    for (int lane = 0; lane < std::min(Size(list), 4); ++lane) {
        // Going through the scalar cases keeps an element's own type: with only the first lane
        // flagged and 3.6 in it, [3, 0.5] becomes [4, 0.5].
        if (lanes[lane] > 0) list[lane] = WithLanes(list[lane], Vec4(numbers[lane]), lanes);
    }
    return list;
}

Vec3 WithLanes(Vec3 current, Vec4 numbers, Vec4 lanes) {
    return glm::mix(current, Vec3(numbers), glm::greaterThan(Vec3(lanes), Vec3(0)));
}

/// A track's lanes, flagged by 1 or 0, as bits.
std::uint8_t BitsOf(Vec4 lanes) {
    std::uint8_t bits = 0;
    for (int lane = 0; lane < 4; ++lane) bits |= lanes[lane] > 0 ? 1 << lane : 0;
    return bits;
}

Vec4 FlagsOf(std::uint8_t bits) {
    return {bits & 1 ? 1 : 0, bits & 2 ? 1 : 0, bits & 4 ? 1 : 0, bits & 8 ? 1 : 0};
}

}  // namespace

PoseBlender::PoseBlender(Shared<ClipSet> set, Component& owner)
    : set_(std::move(set)), restValues_(set_->targets().size()) {
    for (const TrackTarget& target : set_->targets()) {
        Slot& slot = slots_.emplace_back(Slot{&target, target.path.Follow(owner.object())});
        if (slot.object && target.field) slot.component = slot.object->Get(target.className);
        // A field is of no use without its component, and a null object makes the other methods
        // pass the slot over.
        if (target.field && !slot.component) slot.object = nullptr;
        if (slot.object) slot.transform = &slot.object->transform();
        if (!slot.object && !target.optional) {
            Log::Error("{}: the clips \"{}\" find no {} at \"{}\"", owner.Label(), set_->assetName(),
                       target.field ? target.className : "object", target.path.text);
        }
    }
}

void PoseBlender::ReadRest(Slot& slot) {
    const Transform& transform = *slot.transform;
    switch (slot.target->kind) {
        case Kind::Position: slot.rest = Vec4(transform.localPosition(), 0); break;
        case Kind::Scale: slot.rest = Vec4(transform.localScale(), 0); break;
        case Kind::Euler:
            // Signed, or a limb that rests at -10 degrees would blend the long way round.
            for (int axis = 0; axis < 3; ++axis) slot.rest[axis] = AngleBetween(0, transform.localEuler()[axis]);
            break;
        case Kind::Active: RestValue(slot) = slot.object->active(); break;
        case Kind::Field:
            RestValue(slot) = Instance(*slot.component).Get(*slot.target->field);
            slot.rest = LanesOf(RestValue(slot));
    }
    slot.base = slot.mixed = slot.snapshot = slot.applied = slot.rest;
    slot.hasRest = true;
}

void PoseBlender::Mix(const Clip& clip, float moment, float weight) {
    if (weight <= 0) return;
    for (const Track& track : clip.tracks) {
        Slot& slot = slots_[track.slot];
        if (!slot.hasRest) {
            if (!slot.object || (slot.target->field && !slot.component)) continue;
            ReadRest(slot);
        }
        if (track.blends()) {
            // Shares of 0.5 at 2 and at 4 sum to 3. Relative keys count from the rest value, which
            // takes the same share.
            const Vec4 share = track.lanes() * weight;
            slot.layerSum += (track.NumbersAt(moment) + (track.relative() ? slot.rest : Vec4(0))) * share;
            slot.layerWeight += share;
            slot.driven |= BitsOf(track.lanes());
        } else if (weight > slot.chosenWeight) {
            // Such values cannot be averaged, so the heaviest clip of the layer decides, and the
            // first among equals.
            slot.chosen = &track.ValueAt(moment);
            slot.chosenWeight = weight;
        }
    }
}

void PoseBlender::EndLayer() {
    for (Slot& slot : slots_) {
        // With 10 from below and a layer that gives 2 at a weight of 0.25, this makes 10 * 0.75 +
        // 0.5 = 8.
        slot.mixed = slot.mixed * (1.0f - slot.layerWeight) + slot.layerSum;
        slot.layerSum = slot.layerWeight = Vec4(0);
        // `chosen` stays, so a lower layer's choice holds until a higher one makes its own, at
        // whatever weight.
        slot.chosenWeight = 0;
    }
}

void PoseBlender::Apply(float blend) {
    for (Slot& slot : slots_) {
        if (!slot.hasRest || !slot.object || (slot.target->field && !slot.component)) continue;
        try {
            ApplyNumbers(slot, blend);
            ApplyValue(slot);
        } catch (const Error& error) {
            // Said once: the same keys would be refused in every frame.
            Log::Error("the clips \"{}\" at \"{}\": {}", set_->assetName(), slot.target->path.text, error.what());
            slot.object = nullptr;
            slot.transform = nullptr;
        }
    }
}

void PoseBlender::ApplyNumbers(Slot& slot, float blend) {
    // Displaced lanes are those that may still be away from their base. One that nothing drives
    // any more is written once again, with its base, and then left alone. During a blend it stays
    // displaced and travels there gradually: from 8 to a base of 0, a blend of 0.25 gives 6.
    const Lanes lanes = slot.driven | slot.displaced;
    if (lanes == 0) return;
    slot.applied = blend < 1 ? glm::mix(slot.snapshot, slot.mixed, blend) : slot.mixed;
    slot.displaced = blend < 1 ? lanes : slot.driven;
    slot.everDriven |= lanes;
    slot.mixed = slot.base;
    slot.driven = 0;
    WriteNumbers(slot, lanes);
}

void PoseBlender::WriteNumbers(const Slot& slot, Lanes driven) {
    Transform& transform = *slot.transform;
    // A position, scale or field keeps its unflagged lanes as the object has them now, so other
    // code may change those.
    const Vec4 lanes = FlagsOf(driven);
    switch (slot.target->kind) {
        case Kind::Position:
            return transform.SetLocalPosition(WithLanes(transform.localPosition(), slot.applied, lanes));
        case Kind::Scale: return transform.SetLocalScale(WithLanes(transform.localScale(), slot.applied, lanes));
        // All three: angles do not read back as they were set.
        case Kind::Euler: return transform.SetLocalEuler(Vec3(slot.applied));
        default: {
            const Instance instance(*slot.component);
            instance.Set(*slot.target->field, WithLanes(instance.Get(*slot.target->field), slot.applied, lanes));
        }
    }
}

void PoseBlender::ApplyValue(Slot& slot) {
    const Value* chosen = std::exchange(slot.chosen, nullptr);
    // Only on a change, so that an object may hide itself until the next key.
    if (std::exchange(slot.appliedValue, chosen) == chosen) return;
    slot.everChosen = true;
    const Value& value = chosen ? *chosen : RestValue(slot);
    if (slot.target->kind == Kind::Active) {
        slot.object->SetActive(value.AsBool());
    } else {
        Instance(*slot.component).Set(*slot.target->field, value);
    }
}

// What was last applied becomes the start of the next blend. With `keep` it also becomes the base,
// and nothing counts as displaced or applied, so whatever the next clips leave alone stays put
// instead of going back to rest.
void PoseBlender::TakeSnapshot(bool keep) {
    for (Slot& slot : slots_) {
        slot.snapshot = slot.applied;
        if (!keep) continue;
        slot.base = slot.mixed = slot.applied;
        slot.displaced = 0;
        slot.appliedValue = nullptr;
    }
}

// Writes nothing itself: it marks the lanes and values ever driven as out of place, so that the
// next `Apply` returns them to rest unless a clip drives them again.
void PoseBlender::Reset() {
    for (Slot& slot : slots_) {
        slot.base = slot.mixed = slot.rest;
        slot.displaced = slot.everDriven;
        if (slot.everChosen) slot.appliedValue = &RestValue(slot);
    }
}

}  // namespace tessera::detail
