/*
 * Builds the collision form of a block world as one sharp-edged box for each of its solid bounds,
 * tagged with the surface that it belongs to.
 */
#include "engine/physics/block_collider.h"

#include "engine/blocks/block_world.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/shape.h"

namespace tessera {

void BlockCollider::Describe(Type<BlockCollider>& type) {
    type.Extends<Collider>();
}
TESSERA_CLASS(BlockCollider);

std::unique_ptr<detail::Shape> BlockCollider::BuildShape(Vec3 scale) const {
    // Rounded edges would leave a groove at every seam.
    constexpr btScalar kSharp = 0;
    std::vector<detail::Piece> pieces;
    // Without a world, or with one that is not solid, the result is a shape without pieces, not
    // null.
    if (const Ref<BlockWorld> blocks = Get<BlockWorld>(); blocks && blocks->world && blocks->solid) {
        for (const SurfaceBoxes& surface : blocks->world->Solids()) {
            for (const Bounds& box : surface.boxes) {
                // A box piece takes half its size: 2 at a scale of 3 gives 3.
                pieces.push_back(detail::BoxPiece(detail::ToBullet(box.center() * scale),
                                                  detail::ToBullet(box.size() * scale / 2.0f), kSharp));
                pieces.back().tag = surface.surface;
            }
        }
    }
    return std::make_unique<detail::Shape>(std::move(pieces), detail::Shape::Kind::Blocks);
}

}  // namespace tessera
