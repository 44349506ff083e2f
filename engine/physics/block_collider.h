#pragma once

#include "engine/physics/collider.h"

namespace tessera {

/// Collides with the solid blocks of the `BlockWorld` on its object, as that was when the collider was first needed.
/// Hits and contacts carry the tag of the block's surface, and nothing catches on the seams between blocks.
class BlockCollider : public Collider {
public:
    static void Describe(Type<BlockCollider>& type);

private:
    std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const override;
};

}  // namespace tessera
