#pragma once

#include <cstdint>

#include "engine/animation/clip_set.h"
#include "engine/scene/component.h"

namespace tessera::detail {

/// A clip set bound to one object's tree. Each frame clips are mixed into it, layer over layer from the lowest, and
/// then it is applied. What no clip drives any longer returns to its rest, the value that it had before it first moved.
class PoseBlender {
public:
    /// Logs an error for each target that `owner`'s tree lacks.
    PoseBlender(Shared<ClipSet> set, Component& owner);

    /// The weights of one layer add up to at most 1; the layers below show through the remainder.
    void Mix(const Clip& clip, float moment, float weight);
    void EndLayer();
    /// Writes the mix to the scene, which may run any rule. Below 1, `blend` leads up to it from the snapshot.
    void Apply(float blend = 1);

    /// Remembers what was last applied. With `keep`, whatever is not driven from now on stays as it is.
    void TakeSnapshot(bool keep);
    /// Starts afresh: the next `Apply` writes everything that has ever been moved, be it only back to rest.
    void Reset();

private:
    /// Which of a target's four numbers a track drives, a bit for each.
    using Lanes = std::uint8_t;

    /// One target. What each frame reads of it is kept small, for a crowd's poses are mixed in every frame.
    struct Slot {
        const TrackTarget* target = nullptr;
        Ref<Object> object;
        Ref<Component> component;
        /// The object's own, which lives as long as the object lives: followed only while `object` is alive.
        Transform* transform = nullptr;

        Vec4 rest;
        Vec4 layerSum;
        Vec4 layerWeight;
        Vec4 mixed;
        Vec4 base;  ///< What the lowest layer lies on.
        Vec4 snapshot;
        Vec4 applied;
        /// For keys that are not numbers, the heaviest clip of the highest layer decides.
        const Value* chosen = nullptr;
        const Value* appliedValue = nullptr;
        float chosenWeight = 0;
        Lanes driven = 0;
        Lanes displaced = 0;  ///< The lanes that are yet to return to `base`.
        Lanes everDriven = 0;
        bool hasRest = false;
        bool everChosen = false;
    };

    void ReadRest(Slot& slot);
    static void ApplyNumbers(Slot& slot, float blend);
    void ApplyValue(Slot& slot);
    static void WriteNumbers(const Slot& slot, Lanes driven);
    Value& RestValue(const Slot& slot) { return restValues_[&slot - slots_.data()]; }

    Shared<ClipSet> set_;
    std::vector<Slot> slots_;
    /// The slots' rests that are not numbers, by slot: read only on a change.
    std::vector<Value> restValues_;
};

}  // namespace tessera::detail
