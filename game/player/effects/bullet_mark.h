#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Collider;

/// Moves a mark along with what was hit, and hides it when that is gone. As a child it would be lost to its pool.
class BulletMark : public Component {
public:
    static void Describe(Type<BulletMark>&);

    /// From where it lies now.
    void StickTo(const Ref<Collider>& surface);

private:
    void OnLateFrame() override;

    Ref<Collider> surface_;
    // In the surface's space.
    Vec3 position_;
    Quat rotation_;
    std::uint32_t surfaceRevision_ = 0;
};

}  // namespace tessera
