#pragma once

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
    /// One target. Lanes are flagged by 1 or 0.
    struct Slot {
        const TrackTarget* target = nullptr;
        Ref<Object> object;
        Ref<Component> component;

        bool hasRest = false;
        Vec4 rest;
        Value restValue;

        Vec4 layerSum;
        Vec4 layerWeight;
        Vec4 mixed;
        Vec4 driven;
        /// For keys that are not numbers, the heaviest clip of the highest layer decides.
        const Value* chosen = nullptr;
        float chosenWeight = 0;

        Vec4 base;  ///< What the lowest layer lies on.
        Vec4 snapshot;
        Vec4 applied;
        Vec4 displaced;  ///< The lanes that are yet to return to `base`.
        const Value* appliedValue = nullptr;
        Vec4 everDriven;
        bool everChosen = false;
    };

    static void ReadRest(Slot& slot);
    static void ApplyNumbers(Slot& slot, float blend);
    static void ApplyValue(Slot& slot);
    static void WriteNumbers(const Slot& slot, Vec4 lanes);

    Shared<ClipSet> set_;
    std::vector<Slot> slots_;
};

}  // namespace tessera::detail
