#include "engine/blocks/baking/chunk_writer.h"

#include <algorithm>

#include "engine/blocks/baking/block_parts.h"

namespace tessera::detail {
namespace {

/// A column of the world may run from a cave's floor up to the hills above it. It is drawn as chunks, each judged by
/// the box of its own faces: whether it is in view, in the fog, or in a lamp's reach. Each face goes to the chunk that
/// holds its middle, counted in steps this high from the column's lowest face; a tall wall stretches its chunk's box.
constexpr float kSliceHeight = 16;
/// Merged faces meet in T-junctions, through which single pixels of sky would sparkle unless they overlapped.
constexpr float kOverlap = 0.0008f;

Vec2 UvOf(const BlockFace& face, Vec2 onFace) {
    const bool mirrored = face.side == Side::PlusZ || face.side == Side::MinusX;
    const Vec2 uv(mirrored ? -onFace.x : onFace.x, -onFace.y);
    return face.lying ? Vec2(uv.y, uv.x) : uv;
}

int Brightness(const BlockVertex& vertex) {
    return vertex.color.r + vertex.color.g + vertex.color.b;
}

}  // namespace

void ChunkWriter::AddFace(const BlockFace& face) {
    const auto [u, v] = AxesOf(face.side);
    const float overlap = face.batch.pass == BlockPass::Opaque ? kOverlap : 0;
    const Vec2 low = Vec2(face.low) / float{kPixelsPerBlock};
    const Vec2 high = Vec2(face.high) / float{kPixelsPerBlock};
    Quad quad;
    for (size_t corner = 0; corner < 4; ++corner) {
        const Vec2 far(corner & 1, corner >> 1);
        const Vec2 onFace = glm::mix(low, high, far);
        const Vec2 outward = far * 2.0f - 1.0f;
        BlockVertex& vertex = quad.corners[corner];
        vertex.position[AxisOf(face.side)] = static_cast<float>(face.plane) / kPixelsPerBlock;
        vertex.position[u] = onFace.x + outward.x * overlap;
        vertex.position[v] = onFace.y + outward.y * overlap;
        vertex.uv = UvOf(face, onFace - glm::floor(low) - outward * kOverlap);
        vertex.color = face.colors[corner];
        vertex.normal = glm::i8vec4(NormalOf(face.side) * 127, 0);
    }
    // u x v points along +z, but along -x and -y.
    quad.reversed = IsPositive(face.side) != (AxisOf(face.side) == 2);
    quads_[face.batch].push_back(quad);
}

void ChunkWriter::AddUpright(BatchKey batch, Vec3 from, Vec3 to, glm::u8vec4 footColor, glm::u8vec4 tipColor) {
    constexpr float kInset = 0.005f;  // Keeps the bottom row of the texture from wrapping round to the top.
    const Vec3 up(0, 1, 0);
    const glm::i8vec4 normal(0, 127, 0, 0);
    Quad quad{{{{from, {0, 1 - kInset}, footColor, normal},
                {to, {1, 1 - kInset}, footColor, normal},
                {from + up, {0, kInset}, tipColor, normal},
                {to + up, {1, kInset}, tipColor, normal}}}};
    quads_[batch].push_back(quad);
    quad.reversed = true;
    quads_[batch].push_back(quad);
}

float ChunkWriter::MiddleHeight(const Quad& quad) {
    float middle = 0;
    for (const BlockVertex& corner : quad.corners) middle += corner.position.y / 4;
    return middle;
}

void ChunkWriter::Append(BatchKey batch, const Quad& quad, ChunkMesh& mesh) {
    const auto first = static_cast<uint32_t>(mesh.indices.size());
    if (mesh.batches.empty() || mesh.batches.back().texture != batch.texture ||
        mesh.batches.back().pass != batch.pass) {
        mesh.batches.push_back({batch.texture, batch.pass, first});
    }
    const auto& corners = quad.corners;
    // Splitting along the more even diagonal keeps one odd corner from streaking across the face.
    const bool rising = std::abs(Brightness(corners[0]) - Brightness(corners[3])) <=
                        std::abs(Brightness(corners[1]) - Brightness(corners[2]));
    std::array<uint32_t, 6> order = {0, 1, 2, 1, 3, 2};
    if (rising) order = {0, 1, 3, 0, 3, 2};
    if (quad.reversed) std::ranges::reverse(order);
    for (uint32_t corner : order) mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()) + corner);
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.batches.back().indexCount += static_cast<uint32_t>(mesh.indices.size()) - first;
}

std::vector<ChunkMesh> ChunkWriter::Finish() const {
    float lowest = kInfinity;
    for (const auto& [batch, quads] : quads_) {
        for (const Quad& quad : quads) lowest = std::min(lowest, MiddleHeight(quad));
    }
    std::map<int, ChunkMesh> chunks;
    for (const auto& [batch, quads] : quads_) {
        for (const Quad& quad : quads) {
            Append(batch, quad, chunks[FloorToInt((MiddleHeight(quad) - lowest) / kSliceHeight)]);
        }
    }
    std::vector<ChunkMesh> meshes;
    for (auto& [step, chunk] : chunks) {
        for (const BlockVertex& vertex : chunk.vertices) chunk.bounds.Include(vertex.position);
        meshes.push_back(std::move(chunk));
    }
    return meshes;
}

}  // namespace tessera::detail
