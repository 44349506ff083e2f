#pragma once

#include <map>

#include "engine/blocks/baking/block_face.h"
#include "engine/blocks/chunk_mesh.h"

namespace tessera::detail {

/// Turns the faces of a column of the world into the triangles of its chunks.
class ChunkWriter {
public:
    void AddFace(const BlockFace& face);
    /// An upright square of the whole texture that stands between two points, seen from both sides.
    void AddUpright(BatchKey batch, Vec3 from, Vec3 to, glm::u8vec4 footColor, glm::u8vec4 tipColor);

    /// The column's triangles, as chunks of its height from the lowest up; none is empty.
    std::vector<ChunkMesh> Finish() const;

private:
    /// Corners in the order of `BlockFace::colors`.
    struct Quad {
        std::array<BlockVertex, 4> corners;
        bool reversed = false;
    };

    static float MiddleHeight(const Quad& quad);
    /// Adds the quad to the mesh's last batch, or to a new one if that is another.
    static void Append(BatchKey batch, const Quad& quad, ChunkMesh& mesh);

    std::map<BatchKey, std::vector<Quad>> quads_;
};

}  // namespace tessera::detail
