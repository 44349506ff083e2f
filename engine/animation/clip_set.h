#pragma once

#include "engine/animation/state_graph.h"
#include "engine/assets/asset.h"

namespace tessera {

/// The named clips of one kind of object, and the machine by which an `Animator` plays them.
class ClipSet : public Asset {
public:
    static constexpr std::string_view kFolder = "clips";

    Named<Clip> clips;
    StateGraph machine;

    static void Describe(Type<ClipSet>& type);

    /// Null when there is none of that name.
    const Clip* Find(std::string_view name) const;
    /// Everything that any of its tracks moves, by `Track::slot`.
    const std::vector<TrackTarget>& targets() const { return targets_; }

private:
    void OnLoaded() override;
    void Finish(Clip& clip);

    std::vector<TrackTarget> targets_;
};

}  // namespace tessera
