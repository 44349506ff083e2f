#pragma once

#include "engine/animation/track.h"

namespace tessera {

/// What a clip does at its end.
enum class ClipWrap {
    /// As its player says, which is `Once` unless changed.
    Default,
    /// Shows its last pose, stops and rewinds.
    Once,
    Loop,
    /// Keeps playing and showing its last pose, while its time runs on.
    Hold,
};

/// A call that a clip makes as it passes a moment. Its members are those of a scene's binding.
struct ClipEvent {
    float at = 0;
    std::string target;
    std::string method;
    Value argument;
    std::string object;

    static void Describe(Type<ClipEvent>& type);

    /// Raises an error when what it calls cannot be found from `player`.
    void Fire(Object& player) const;

private:
    void Check();
};

/// A named movement; docs/formats/clips.md explains it.
class Clip {
public:
    std::string name;
    /// Seconds.
    float length = 0;
    ClipWrap wrap = ClipWrap::Default;
    std::optional<int> layer;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;

    static void Describe(Type<Clip>& type);

    /// Builds the tracks, once every file that has a say in the clip is read. `original` is the clip that it is `like`.
    void Finish(const Clip* original);
    const std::string& like() const { return like_; }

    /// The moment of the clip that shows at `time`, which may lie outside it.
    float MomentAt(double time, bool looping) const;
    /// Adds the events that are passed on the way from one time to another, in the order passed. One at `from` itself
    /// counts only when the clip is `starting`.
    void CollectEvents(double from, double to, bool looping, bool starting,
                       std::vector<const ClipEvent*>& passed) const;

private:
    void Inherit(const Clip& original);

    std::string like_;
    std::optional<Easing> easing_;
    Named<Value> written_;
};

}  // namespace tessera
