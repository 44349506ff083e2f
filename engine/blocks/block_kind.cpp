/*
 * Binds the members of a block kind and a palette to their names in asset text, and rejects a kind
 * whose texture, shape and boxes contradict each other.
 */
#include "engine/blocks/block_kind.h"

#include "engine/assets/texture.h"

namespace tessera {

void BlockKind::Describe(Type<BlockKind>& type) {
    type.Field("texture", &BlockKind::texture).Field("top", &BlockKind::top).Field("bottom", &BlockKind::bottom);
    type.Field("tint", &BlockKind::tint).Field("surface", &BlockKind::surface);
    type.Field("shape", &BlockKind::shape).Field("boxes", &BlockKind::boxes);
    type.Field("pass", &BlockKind::pass).Field("solid", &BlockKind::solid).Field("foliage", &BlockKind::foliage);
    type.Field("glow", &BlockKind::glow).Field("glowColor", &BlockKind::glowColor);
    type.AfterRead(&BlockKind::Check);
}

void BlockKind::Check() {
    if (!texture && shape != BlockShape::Empty) throw Error("a block needs a \"texture\"");
    // Throws when both sides agree: the shape `Boxes` with an empty list, or a cube that lists
    // boxes.
    if (boxes.empty() == (shape == BlockShape::Boxes)) throw Error("\"boxes\" and the shape \"Boxes\" go together");
    for (const auto& box : boxes) {
        // Equal corners pass, so a box may be flat: 0, 0, 8 to 16, 16, 8 is a sheet.
        if (box[0] > box[3] || box[1] > box[4] || box[2] > box[5]) {
            throw Error("a box runs from its low corner to its high one");
        }
    }
}

void BlockPalette::Describe(Type<BlockPalette>& type) {
    type.Field("blocks", &BlockPalette::blocks);
}

}  // namespace tessera
