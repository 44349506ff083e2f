#pragma once

#include "engine/blocks/world_plan.h"
#include "engine/render/painting/face_stack.h"
#include "engine/render/painting/sky_cover.h"
#include "engine/render/painting/view.h"

namespace tessera::detail {

/// Draws the scene's block worlds, chunk by chunk and pass by pass.
class BlockPainter {
public:
    void DropOrphans() { worlds_.DropOrphans(); }

    /// Finds the chunks that the view sees, for the calls below.
    void Cull(const View& view);
    void PaintOpaque(Device& device, const View& view);
    void PaintCutouts(Device& device, const View& view);
    /// Water and glass.
    void PaintTranslucent(Device& device, const View& view);
    /// Whether the blocks stand in front of all of the sky.
    bool HidesSky(const View& view);

private:
    enum Pass { kOpaque, kCutout, kGlass, kWater, kPassCount };

    struct Chunk {
        Bounds bounds;
        Geometry geometry;
        std::array<IndexRange, kPassCount> passes;
        /// The opaque pass, by the side that its triangles face, one after another in the indices.
        std::array<FaceStack, kSides.size()> stacks;
    };

    struct World {
        explicit World(const WorldPlan& plan);

        TextureStack textures;
        std::vector<Chunk> chunks;
    };

    struct SeenChunk {
        const World* world;
        const Chunk* chunk;
        Mat4 toWorld;
        Bounds bounds;
        int layer;
        float distance;
    };

    static Chunk Upload(const ChunkMesh& mesh, const std::vector<bool>& liquidTextures);
    static void Paint(Device& device, const View& view, const SeenChunk& seen, Pass pass);

    AssetCache<WorldPlan, World> worlds_;
    /// The nearest first, so that hidden pixels fail the depth test before they are shaded.
    std::vector<SeenChunk> seen_;
    SkyCover skyCover_;
};

}  // namespace tessera::detail
