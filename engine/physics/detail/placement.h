#pragma once

#include "engine/scene/transform.h"

namespace tessera::detail {

/// Where a body was after each of the last two steps. It shares the transform with scripts: it writes a blend of the
/// two there, and takes whatever else it finds there for a script's doing.
class Placement {
public:
    Vec3 position() const { return current_.position; }
    Quat rotation() const { return current_.rotation; }

    /// Starts afresh from the transform.
    void Reset(const Transform& transform);
    /// Takes over what scripts and parents have done to the transform. Says whether there was anything.
    bool Notice(const Transform& transform);
    void Advance(Vec3 position, Quat rotation) { previous_ = std::exchange(current_, {position, rotation}); }
    /// Writes the placement at `fraction` of the last step.
    void Show(Transform& transform, float fraction);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    static Pose PoseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

    Pose previous_;
    Pose current_;
    Pose written_;
    /// What the transform read after the last writing; under a parent that is rounded.
    Pose shown_;
};

}  // namespace tessera::detail
