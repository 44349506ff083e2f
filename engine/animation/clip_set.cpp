/*
 * Finishes the clips of a loaded set in the order written, so that one can build on another before
 * it, and then the machine, which is handed them. Each thing moved gets one slot number, shared by
 * the tracks of all the clips.
 */
#include "engine/animation/clip_set.h"

namespace tessera {

void ClipSet::Describe(Type<ClipSet>& type) {
    type.Field("clips", &ClipSet::clips).Field("machine", &ClipSet::machine);
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Named<Clip>::value_type::first);
    return found == clips.end() ? nullptr : &found->second;
}

void ClipSet::OnLoaded() {
    for (auto& entry : clips) {
        entry.second.name = entry.first;
        AtPlace("clips." + entry.first, [&] { Finish(entry.second); });
    }
    AtPlace("machine", [&] { machine.Finish(clips); });
    if (machine.states.empty()) throw Error("a set needs \"clips\"");
}

void ClipSet::Finish(Clip& clip) {
    const Clip* original = clip.like().empty() ? nullptr : Find(clip.like());
    // `OnLoaded` names each clip just before finishing it, so an empty name marks one still to
    // come. This clip has its name already and must be ruled out separately.
    const bool finished = original && original != &clip && !original->name.empty();
    if (!clip.like().empty() && !finished) throw Error("there is no clip \"{}\" before this one", clip.like());
    clip.Finish(original);

    for (Track& track : clip.tracks) {
        track.slot = static_cast<std::size_t>(std::ranges::find(targets_, track.target()) - targets_.begin());
        if (track.slot == targets_.size()) targets_.push_back(track.target());
    }
}

}  // namespace tessera
