#pragma once

#include <map>

#include "engine/blocks/baking/block_face.h"
#include "engine/blocks/chunk_mesh.h"

namespace tessera::detail {

/// Turns faces into the triangles of a chunk.
class ChunkWriter {
public:
    void AddFace(const BlockFace& face);
    /// An upright square of the whole texture that stands between two points, seen from both sides.
    void AddUpright(BatchKey batch, Vec3 from, Vec3 to, glm::u8vec4 footColor, glm::u8vec4 tipColor);

    /// The chunk's triangles in slices of its height, lowest first; none is empty.
    std::vector<ChunkMesh> Finish() const;

private:
    /// Corners in the order of `BlockFace::colors`.
    struct Quad {
        std::array<BlockVertex, 4> corners;
        bool reversed = false;
    };

    static void Append(const Quad& quad, ChunkMesh& mesh);

    std::map<BatchKey, std::vector<Quad>> quads_;
};

}  // namespace tessera::detail
