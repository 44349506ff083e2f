#include "engine/physics/detail/placement.h"

namespace tessera::detail {
namespace {

/// A shorter move is a nudge, which must not cost the body the part of its step that has not been shown yet.
constexpr float kTeleport = 0.5f;

}  // namespace

void Placement::Reset(const Transform& transform) {
    previous_ = current_ = written_ = shown_ = PoseOf(transform);
}

bool Placement::Notice(const Transform& transform) {
    const Pose found = PoseOf(transform);
    if (found == shown_) return false;
    if (Distance(found.position, shown_.position) > kTeleport) {
        Reset(transform);
        return true;
    }
    for (Pose* pose : {&previous_, &current_}) {
        if (found.position != shown_.position) pose->position = found.position + (pose->position - shown_.position);
        if (found.rotation == shown_.rotation) continue;
        pose->rotation = pose->rotation == written_.rotation
                             ? found.rotation
                             : glm::normalize(found.rotation * Inverse(shown_.rotation) * pose->rotation);
    }
    written_ = shown_ = found;
    return true;
}

void Placement::Show(Transform& transform, float fraction) {
    Pose wanted = current_;
    if (fraction < 1) {
        wanted.position = Lerp(previous_.position, current_.position, fraction);
        if (previous_.rotation != current_.rotation) {
            wanted.rotation = Lerp(previous_.rotation, current_.rotation, fraction);
        }
    }
    // A body above this one may just have dragged it along.
    const bool dragged = PoseOf(transform) != shown_;
    if (dragged || wanted.position != written_.position) transform.SetPosition(wanted.position);
    if (dragged || wanted.rotation != written_.rotation) transform.SetRotation(wanted.rotation);
    written_ = wanted;
    shown_ = PoseOf(transform);
}

}  // namespace tessera::detail
