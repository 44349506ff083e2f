/*
 * Keeps a collider's pose, shape and bounds in line with its transform: a move only marks the
 * solid stale, and Follow does the work at the next refresh.
 */
#include "engine/physics/detail/solid.h"

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/mover.h"
#include "engine/physics/detail/space.h"

namespace tessera::detail {

Ref<Rigidbody> Solid::body() const {
    return mover ? &mover->body : nullptr;
}

Mover* Solid::dynamicMover() const {
    return mover && !mover->body.isKinematic ? mover : nullptr;
}

void Solid::OnMoved() {
    Space::Get().MarkStale(*this);
}

bool Solid::Follow() {
    const Transform& transform = object->transform();
    // formStale is exchanged first, so that it is cleared even when the scale has changed too.
    const bool rebuild = std::exchange(formStale, false) || transform.scale() != scale;
    if (rebuild) {
        scale = transform.scale();
        shape = collider.BuildShape(scale);
    }
    pose = ToBullet(transform.position(), transform.rotation());
    reach = bounds = shape->BoundsAt(pose);
    return rebuild;
}

}  // namespace tessera::detail
