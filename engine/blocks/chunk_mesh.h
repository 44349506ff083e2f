#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/blocks/block_kind.h"
#include "engine/math/shapes.h"

namespace tessera {

/// A corner of a block face, in the world's own space.
struct BlockVertex {
    Vec3 position{0};
    /// In whole textures, with v = 0 at the top row. Merged faces run far past 1, so the texture must repeat.
    Vec2 uv{0};
    /// Baked light and tint, 255 being 1. The drawn colour is the texture times this; no more light is needed.
    glm::u8vec4 color{255};
    /// 127 being 1; for lights that move. The fourth byte is padding.
    glm::i8vec4 normal{0};
};

/// A run of a chunk's indices that shares a texture and a pass.
struct BlockBatch {
    int texture = 0;  ///< An index into `WorldMesh::textures`.
    BlockPass pass = BlockPass::Opaque;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The triangles of a slice of one column of a world, about 16 blocks high. For each, cross(b - a, c - a) points out of
/// its front. Sheets and plants have triangles for both sides, so every pass may cull back faces. Opaque triangles lie
/// square to their normal.
struct ChunkMesh {
    Bounds bounds;
    std::vector<BlockVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<BlockBatch> batches;  ///< Sorted by pass, then by texture.
};

/// All that is drawn of a world. It never changes, so it can be uploaded once.
struct WorldMesh {
    std::vector<Shared<Texture>> textures;
    std::vector<ChunkMesh> chunks;  ///< None is empty.

    int TriangleCount() const;
};

}  // namespace tessera
