/*
 * Uploads block worlds as one set of vertices and indices per chunk and draws them in passes. Cull
 * gathers the visible chunks into a list sorted by distance, and the opaque, cutout and
 * translucent calls walk that list, so it must run before them for the same view. Opaque triangles
 * lie in stacks by side, which lets a perspective view skip those that face away from the eye.
 */
#include "engine/render/painting/block_painter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/blocks/block_world.h"

namespace tessera::detail {
namespace {

/// The water's ripples repeat after this many seconds.
constexpr double kWaterPeriod = 60;
/// The order of a chunk's opaque sides in its indices. Sides that an eye sees whole, and that follow each other there,
/// go in one draw; in the game's levels this order saves the most draws.
constexpr std::array kStackedSides = {Side::PlusZ, Side::PlusX, Side::Top, Side::MinusZ, Side::MinusX, Side::Bottom};

// One flag for each of the plan's textures, in the same order, so a batch's texture number indexes
// it. A texture that a liquid shares with another kind counts as liquid.
std::vector<bool> LiquidTextures(const WorldPlan& plan) {
    std::vector<bool> liquid;
    for (const Shared<Texture>& texture : plan.Triangles().textures) {
        liquid.push_back(std::ranges::any_of(plan.grid().kinds(), [&](const BlockKind& kind) {
            return kind.shape == BlockShape::Liquid && (kind.texture == texture || kind.top == texture);
        }));
    }
    return liquid;
}

/// Lays the vertices out in the order in which the indices first name them. The software driver shades every vertex
/// from the lowest index of a draw to the highest, so that each run of triangles then shades little but its own.
void InOrderOfUse(std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices) {
    constexpr auto kUnnamed = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> renamed(vertices.size(), kUnnamed);
    std::vector<GpuVertex> ordered;
    // Indices 7, 3, 7 become 0, 1, 0. Vertices that no index names are left behind.
    for (std::uint32_t& index : indices) {
        if (renamed[index] == kUnnamed) {
            renamed[index] = static_cast<std::uint32_t>(ordered.size());
            ordered.push_back(vertices[index]);
        }
        index = renamed[index];
    }
    vertices = std::move(ordered);
}

}  // namespace

BlockPainter::World::World(const WorldPlan& plan) : textures(plan.Triangles().textures) {
    const std::vector<bool> liquid = LiquidTextures(plan);
    for (const ChunkMesh& mesh : plan.Triangles().chunks) chunks.push_back(Upload(mesh, liquid));
}

BlockPainter::Chunk BlockPainter::Upload(const ChunkMesh& mesh, const std::vector<bool>& liquidTextures) {
    const auto passOf = [&](const BlockBatch& batch) {
        if (batch.pass == BlockPass::Translucent) return liquidTextures[batch.texture] ? kWater : kGlass;
        return batch.pass == BlockPass::Cutout ? kCutout : kOpaque;
    };

    std::vector<GpuVertex> vertices;
    for (const BlockVertex& vertex : mesh.vertices) {
        vertices.push_back({vertex.position, vertex.uv, vertex.color, glm::i8vec3(vertex.normal)});
    }

    Chunk chunk{mesh.bounds};
    std::vector<std::uint32_t> indices;
    // The opaque pass must come first: its branch below empties `indices` to regroup them, and
    // would take an earlier pass along.
    for (const Pass pass : {kOpaque, kCutout, kGlass, kWater}) {
        const int first = Size(indices);
        for (const BlockBatch& batch : mesh.batches) {
            if (passOf(batch) != pass) continue;
            for (const std::uint32_t index : std::span(mesh.indices).subspan(batch.firstIndex, batch.indexCount)) {
                // The slot belongs to the vertex, so batches with different textures must not
                // share one. The cast leaves room for slots 0 to 255.
                vertices[index].slot = static_cast<std::uint8_t>(batch.texture);
                indices.push_back(index);
            }
        }
        if (pass == kOpaque) {
            const std::vector<std::uint32_t> unsorted = std::exchange(indices, {});
            for (size_t i = 0; i < kStackedSides.size(); ++i) {
                chunk.stacks[i] = {kStackedSides[i], vertices, unsorted, indices};
            }
        }
        chunk.passes[pass] = {first, Size(indices) - first};
    }
    // Renaming keeps each index at its place in the list, so the pass ranges and stacks made above
    // still hold.
    InOrderOfUse(vertices, indices);
    chunk.geometry.Fill(vertices, indices);
    return chunk;
}

void BlockPainter::Cull(const View& view) {
    seen_.clear();
    for (const Ref<BlockWorld>& placed : BlockWorld::All()) {
        const int layer = placed->object().layer();
        if (!placed->world || !view.Shows(layer)) continue;
        const World& world = worlds_.For(placed->world);
        const Mat4& toWorld = placed->transform().matrix();
        for (const Chunk& chunk : world.chunks) {
            const Bounds bounds = chunk.bounds.Transformed(toWorld);
            const float distance = view.DistanceTo(bounds);
            if (view.Sees(bounds) && view.FogAt(distance) < 1) {
                seen_.push_back({&world, &chunk, toWorld, bounds, layer, distance});
            }
        }
    }
    // Stable, so chunks at equal distance stay in the order they were found.
    std::ranges::stable_sort(seen_, {}, &SeenChunk::distance);
}

void BlockPainter::Paint(Device& device, const View& view, const SeenChunk& seen, Pass pass) {
    const IndexRange range = seen.chunk->passes[pass];
    if (range.count == 0) return;

    const ShaderVariant variant{pass == kWater ? Shader::Water : Shader::Blocks, pass == kCutout};
    Program& program = view.UseLit(device, variant, seen.bounds, seen.layer);
    program.Set("uModel", view.FromEye(seen.toWorld));
    program.Set("uAmbient", view.surroundings().ambient);
    // Wrapped as a double before narrowing, since a float would lose the fine steps of a long
    // running time. At 150 seconds, 2.5 periods give a phase of 0.5.
    if (pass == kWater) program.Set("uPhase", static_cast<float>(std::fmod(Time::Exact() / kWaterPeriod, 1.0)));

    // Relies on glass and water being the last passes in the enum. They write no depth, so that
    // one does not cut away another drawn after it.
    const bool blends = pass >= kGlass;
    device.Set({.blends = blends, .writesDepth = !blends});
    seen.world->textures.Bind();
    // This element is 0 in a perspective matrix and 1 in an orthographic one. Parallel rays have
    // no single eye to test the stacks against, so the whole range is drawn.
    const bool orthographic = view.projection()[3][3] != 0;
    if (pass != kOpaque || orthographic) return device.Draw(seen.chunk->geometry, range);
    // The stacks measure their planes in the mesh's own space, so the eye is brought there.
    const Vec3 eye = glm::inverse(seen.toWorld) * Vec4(view.eye(), 1);
    FaceStack::DrawFacingEye(seen.chunk->stacks, eye, [&](IndexRange run) { device.Draw(seen.chunk->geometry, run); });
}

void BlockPainter::PaintOpaque(Device& device, const View& view) {
    for (const SeenChunk& seen : seen_) Paint(device, view, seen, kOpaque);
}

void BlockPainter::PaintCutouts(Device& device, const View& view) {
    for (const SeenChunk& seen : seen_) Paint(device, view, seen, kCutout);
}

void BlockPainter::PaintTranslucent(Device& device, const View& view) {
    // Blending needs the farthest first, so the list is walked backwards.
    for (auto seen = seen_.rbegin(); seen != seen_.rend(); ++seen) {
        Paint(device, view, *seen, kWater);
        Paint(device, view, *seen, kGlass);
    }
}

// Walks the worlds itself and does not need Cull. One world has to hide the sky alone; the covers
// of two are not joined.
bool BlockPainter::HidesSky(const View& view) {
    return std::ranges::any_of(BlockWorld::All(), [&](const Ref<BlockWorld>& placed) {
        return placed->world && view.Shows(placed->object().layer()) &&
               skyCover_.Hides(placed->world->Sight(), placed->transform().matrix(), view);
    });
}

}  // namespace tessera::detail
