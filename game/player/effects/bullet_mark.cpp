/*
 * Keeps a mark's pose in the space of the surface it was put on, and works out its world pose
 * again after that surface has moved.
 */
#include "game/player/effects/bullet_mark.h"

#include "engine/physics/collider.h"

namespace tessera {

void BulletMark::Describe(Type<BulletMark>&) {}
TESSERA_CLASS(BulletMark);

void BulletMark::StickTo(const Ref<Collider>& surface) {
    surface_ = surface;
    const Transform& host = surface->transform();
    position_ = host.PointToLocal(transform().position());
    rotation_ = Inverse(host.rotation()) * transform().rotation();
    surfaceRevision_ = host.revision();
}

void BulletMark::OnLateFrame() {
    if (!surface_ || !surface_->running()) return object().SetActive(false);
    const Transform& host = surface_->transform();
    // The exchange stores the new revision and yields the old one, so an unmoved surface costs no
    // update.
    if (std::exchange(surfaceRevision_, host.revision()) == host.revision()) return;
    transform().SetPosition(host.PointToWorld(position_));
    transform().SetRotation(host.rotation() * rotation_);
}

}  // namespace tessera
