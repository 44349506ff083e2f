/*
 * Turns the block grid into lit, textured triangles, one column of cells at a time. MeshWorld
 * lists the textures first, then gives each column its own ChunkMesher on a worker and joins the
 * results in column order. Within a column, block sides that may be seen become faces with a
 * texture and corner light; these are gathered, merged and only then written, while plants go
 * straight to the writer. The workers share the grid, light field, sight and texture table, which
 * must be complete before meshing starts.
 */
#include "engine/blocks/baking/chunk_mesher.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/parallel.h"
#include "engine/blocks/baking/block_parts.h"
#include "engine/blocks/baking/chunk_writer.h"

namespace tessera::detail {
namespace {

constexpr int kChunkWidth = 16;
constexpr float kPlantFootShade = 0.85f;
constexpr float kPlantHalfWidth = 0.36f;
constexpr float kPlantJitter = 0.14f;

/// Indices into the world's textures.
struct KindTextures {
    uint16_t side = 0, top = 0, bottom = 0;
};

// Fills `textures` without duplicates and returns one entry per kind in the grid's order, so that
// a block's `kind` indexes it directly. A missing top falls back to the side texture, a missing
// bottom to the top. No texture at all gives index 0, the same as the first one listed.
std::vector<KindTextures> ListTextures(const BlockGrid& grid, std::vector<Shared<Texture>>& textures) {
    const auto indexOf = [&](const Shared<Texture>& texture) {
        if (!texture) return uint16_t{0};
        const auto index = static_cast<size_t>(std::ranges::find(textures, texture) - textures.begin());
        if (index == textures.size()) textures.push_back(texture);
        return static_cast<uint16_t>(index);
    };
    std::vector<KindTextures> byKind;
    for (const BlockKind& kind : grid.kinds()) {
        const Shared<Texture>& top = kind.top ? kind.top : kind.texture;
        byKind.push_back({indexOf(kind.texture), indexOf(top), indexOf(kind.bottom ? kind.bottom : top)});
    }
    return byKind;
}

glm::u8vec4 Tinted(Vec3 light, const Color& tint) {
    const Vec3 lit = glm::min(light, 1.0f);
    return PackColor(Color{lit.r, lit.g, lit.b} * tint);
}

/// Whether `cover` lies flush against all of that side of `part`.
bool Covers(const BlockPart& cover, const BlockPart& part, Side side) {
    const int axis = AxisOf(side);
    const auto [u, v] = AxesOf(side);
    const bool flush = IsPositive(side) ? cover.low[axis] == part.high[axis] : cover.high[axis] == part.low[axis];
    // The cover must have thickness: IsHidden also tests a part against itself, and a flat one,
    // whose low equals its high, would otherwise hide its own sides.
    return flush && cover.low[axis] < cover.high[axis] && cover.low[u] <= part.low[u] &&
           cover.high[u] >= part.high[u] && cover.low[v] <= part.low[v] && cover.high[v] >= part.high[v];
}

class ChunkMesher {
public:
    ChunkMesher(const BlockGrid& grid, const LightField& field, const BlockSight& sight,
                const std::vector<KindTextures>& textures, const CellBox& chunk)
        : grid_(grid), sight_(sight), textures_(textures), chunk_(chunk), light_(field, grid, chunk) {}

    // Meant for one call per object, since the faces and the writer are not reset. Cells from the
    // ceiling up hold only air.
    std::vector<ChunkMesh> Mesh() {
        chunk_.ForEachColumn([&](int x, int z) {
            for (int y = chunk_.low.y, ceiling = grid_.CeilingAt(x, z); y < ceiling; ++y) AddBlock({x, y, z});
        });
        MergeFaces(faces_);
        for (const BlockFace& face : faces_) writer_.AddFace(face);
        return writer_.Finish();
    }

private:
    void AddBlock(Coord cell) {
        const BlockKind& kind = grid_.KindAt(cell);
        if (kind.isOpaqueCube()) {
            for (Side side : kSides) {
                if (sight_.IsOpen(cell + NormalOf(side))) AddFace(cell, {}, side);
            }
            return;
        }
        if (kind.shape == BlockShape::Empty || !sight_.IsOpen(cell)) return;
        if (kind.shape == BlockShape::Plant) return AddPlant(cell);
        ListDrawnParts(grid_, cell, parts_);
        for (const BlockPart& part : parts_) {
            for (Side side : kSides) {
                if (!IsHidden(cell, part, side)) AddFace(cell, part, side);
            }
        }
    }

    static bool ReachesSide(const BlockPart& part, Side side) {
        return IsPositive(side) ? part.high[AxisOf(side)] == kPixelsPerBlock : part.low[AxisOf(side)] == 0;
    }

    // Reads `parts_`, so AddBlock must have listed this same cell's parts first. A side that stops
    // short of the cell's edge can be hidden only by another part of the block; one at the edge is
    // judged by the next cell.
    bool IsHidden(Coord cell, const BlockPart& part, Side side) {
        const auto [u, v] = AxesOf(side);
        if (part.low[u] == part.high[u] || part.low[v] == part.high[v]) return true;
        if (!ReachesSide(part, side)) {
            return std::ranges::any_of(parts_, [&](const BlockPart& other) { return Covers(other, part, side); });
        }
        const Coord next = cell + NormalOf(side);
        if (!sight_.IsOpen(next)) return true;
        const bool sameKind = grid_.At(next).kind == grid_.At(cell).kind;
        // Another kind that is not opaque hides nothing, but the same kind may: two equal liquid
        // blocks draw no wall between them.
        if (!sameKind && grid_.KindAt(next).drawPass() != BlockPass::Opaque) return false;
        ListDrawnParts(grid_, next, neighbourParts_);
        // Neighbour parts are measured from their own cell. Shifted into this one's frame, a low
        // of 0 beyond a positive side meets a high of kPixelsPerBlock here.
        const Coord shift = NormalOf(side) * kPixelsPerBlock;
        return std::ranges::any_of(neighbourParts_, [&](const BlockPart& other) {
            return Covers({other.low + shift, other.high + shift}, part, side);
        });
    }

    void AddFace(Coord cell, const BlockPart& part, Side side) {
        const int axis = AxisOf(side);
        const auto [u, v] = AxesOf(side);
        const Coord corner = cell * kPixelsPerBlock;
        BlockFace face;
        face.side = side;
        face.plane = corner[axis] + (IsPositive(side) ? part.high : part.low)[axis];
        face.low = {corner[u] + part.low[u], corner[v] + part.low[v]};
        face.high = {corner[u] + part.high[u], corner[v] + part.high[v]};
        ChooseTexture(cell, face);

        const std::array<Vec3, 4> light = LightOf(cell, part, side);
        // The light belongs to the corners of the whole block side, so a smaller part blends it at
        // its own corners: one that ends at pixel 8 along u has at.x = 0.5 there, halfway between
        // two corners. Bit 0 of `i` picks the high end along u, bit 1 along v.
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 at = Vec2((i & 1 ? part.high : part.low)[u], (i & 2 ? part.high : part.low)[v]) / 16.0f;
            const Vec3 blend = glm::mix(glm::mix(light[0], light[1], at.x), glm::mix(light[2], light[3], at.x), at.y);
            face.colors[i] = Tinted(blend, grid_.KindAt(cell).tint);
        }
        faces_.push_back(face);
        // A swimmer sees the surface from below.
        if (grid_.KindAt(cell).shape == BlockShape::Liquid && side == Side::Top) {
            // The writer derives winding and normal from the side, so this alone turns the copy
            // over; light and texture stay those of the top.
            face.side = Side::Bottom;
            faces_.push_back(face);
        }
    }

    /// A cube with a facing lies on its side, like a beam.
    void ChooseTexture(Coord cell, BlockFace& face) const {
        const Block block = grid_.At(cell);
        const BlockKind& kind = grid_.KindAt(cell);
        const KindTextures& textures = textures_[block.kind];
        // A beam along x shows the top texture on its two x sides and the side texture on the
        // other four. Anything without a facing has its length along y.
        const int length = kind.shape == BlockShape::Cube && block.hasFacing ? AxisOf(block.facing()) : 1;
        const uint16_t end = face.side == Side::Bottom ? textures.bottom : textures.top;
        face.batch = {kind.drawPass(), AxisOf(face.side) == length ? end : textures.side};
        face.lying = AxesOf(face.side).u == length;
    }

    std::array<Vec3, 4> LightOf(Coord cell, const BlockPart& part, Side side) {
        const BlockKind& kind = grid_.KindAt(cell);
        if (kind.glow > 0) return {Vec3(1), Vec3(1), Vec3(1), Vec3(1)};
        Coord front = cell;
        const Coord next = cell + NormalOf(side);
        const bool broad = kind.castsShadow() || kind.shape == BlockShape::Liquid;
        // A liquid surface below the cell's edge still takes its light from the cell above. If an
        // opaque cube fills that cell, the surface is lit from its own cell instead.
        if (ReachesSide(part, side) || (broad && !grid_.KindAt(next).isOpaqueCube())) front = next;
        if (broad && sight_.IsNear(cell)) return light_.Smooth(front, side);
        const Vec3 flat = light_.Flat(front, side);
        return {flat, flat, flat, flat};
    }

    void AddPlant(Coord cell) {
        const BlockKind& kind = grid_.KindAt(cell);
        const std::array<Vec3, 4> ground = light_.Smooth(cell, Side::Top);
        const Vec3 light = kind.glow > 0 ? Vec3(1) : (ground[0] + ground[1] + ground[2] + ground[3]) / 4.0f;
        // Off the middle by a little, so that a meadow does not grow in rows.
        const Vec3 jitter((cell.x * 7 + cell.z * 13) % 3, 0, (cell.x * 11 + cell.z * 5) % 3);
        // Remainders of negative coordinates can be negative, hence the abs; each axis then moves
        // by -1, 0 or 1 times the jitter. Cell x = 1, z = 0 gives remainders 1 and 2, so only z
        // shifts, by 0.14. Half width plus jitter is 0.5, which keeps the plant inside its cell.
        const Vec3 foot = Vec3(cell) + Vec3(0.5f, 0, 0.5f) + (glm::abs(jitter) - Vec3(1, 0, 1)) * kPlantJitter;
        const BatchKey batch{std::max(kind.drawPass(), BlockPass::Cutout), textures_[grid_.At(cell).kind].side};
        for (float lean : {-kPlantHalfWidth, kPlantHalfWidth}) {
            const Vec3 half(kPlantHalfWidth, 0, lean);
            writer_.AddUpright(batch, foot - half, foot + half, Tinted(light * kPlantFootShade, kind.tint),
                               Tinted(light, kind.tint));
        }
    }

    const BlockGrid& grid_;
    const BlockSight& sight_;
    const std::vector<KindTextures>& textures_;
    CellBox chunk_;
    FaceLight light_;
    ChunkWriter writer_;
    std::vector<BlockFace> faces_;
    // Two lists, because IsHidden refills the second while AddBlock is still walking the first.
    std::vector<BlockPart> parts_, neighbourParts_;
};

std::vector<CellBox> ListColumns(const CellBox& box) {
    std::vector<CellBox> columns;
    for (int z = box.low.z; z <= box.high.z; z += kChunkWidth) {
        for (int x = box.low.x; x <= box.high.x; x += kChunkWidth) {
            columns.push_back(box.Within({{x, box.low.y, z}, {x + kChunkWidth - 1, box.high.y, z + kChunkWidth - 1}}));
        }
    }
    return columns;
}

}  // namespace

WorldMesh MeshWorld(const BlockGrid& grid, const LightField& light, const BlockSight& sight) {
    WorldMesh mesh;
    const std::vector<KindTextures> textures = ListTextures(grid, mesh.textures);
    const std::vector<CellBox> columns = ListColumns(grid.box());
    std::vector<std::vector<ChunkMesh>> meshed(columns.size());
    // Each task writes only its own slot, allocated beforehand, so the results need no lock.
    RunInParallel(Size(columns),
                  [&](int i) { meshed[i] = ChunkMesher(grid, light, sight, textures, columns[i]).Mesh(); });
    for (std::vector<ChunkMesh>& column : meshed) std::ranges::move(column, std::back_inserter(mesh.chunks));
    return mesh;
}

}  // namespace tessera::detail
