/*
 * Fills a block grid as soon as a world's fields have been read, and derives light, triangles and
 * boxes from it when they are first asked for. The triangles need the light, so asking for them
 * computes both, and the sight bricks fall out of the same pass. Nothing clears these caches, so
 * the grid has to stay as loading left it.
 */
#include "engine/blocks/world_plan.h"

#include "engine/blocks/baking/box_merger.h"
#include "engine/blocks/baking/chunk_mesher.h"
#include "engine/blocks/steps/building_site.h"

namespace tessera {
namespace {

constexpr Coord kLargestWorld{512, 128, 512};
constexpr int kFarthestOrigin = 10000;

}  // namespace

int WorldMesh::TriangleCount() const {
    size_t indices = 0;
    for (const ChunkMesh& chunk : chunks) indices += chunk.indices.size();
    // Three indices make one triangle: chunks with 36 and 24 indices give 20.
    return static_cast<int>(indices / 3);
}

WorldPlan::WorldPlan() = default;
WorldPlan::~WorldPlan() = default;

void WorldPlan::Describe(Type<WorldPlan>& type) {
    type.Field("origin", &WorldPlan::origin_).Field("size", &WorldPlan::size_).Field("seed", &WorldPlan::seed_);
    type.Field("palettes", &WorldPlan::palettes_).Field("blocks", &WorldPlan::blocks_);
    type.Field("light", &WorldPlan::light_).Field("view", &WorldPlan::view_).Field("steps", &WorldPlan::steps_);
}

void WorldPlan::OnLoaded() {
    // Clamping alters the size if any axis is out of range, so one comparison checks all three:
    // [600, 10, 10] becomes [512, 10, 10] and is refused.
    if (glm::clamp(size_, Coord(1), kLargestWorld) != size_) {
        throw Error("size: expected from [1, 1, 1] to {}", ToValue(kLargestWorld).ToJson());
    }
    if (glm::clamp(origin_, -kFarthestOrigin, kFarthestOrigin) != origin_) throw Error("origin: too far away");
    // Both corners belong to the box: origin 0 and size 16 cover cells 0 to 15. That is why
    // `bounds()` adds 1 to the high corner.
    grid_ = BlockGrid({origin_, origin_ + size_ - 1});
    for (const Shared<BlockPalette>& palette : palettes_) {
        if (!palette) throw Error("palettes: expected a name");
        for (const auto& [name, kind] : palette->blocks) grid_.Define(name, kind);
    }
    for (const auto& [name, kind] : blocks_) grid_.Define(name, kind);
    BuildingSite(grid_, seed_).Run(steps_);
}

const detail::LightField& WorldPlan::Light() const {
    if (!lightField_) lightField_ = std::make_unique<detail::LightField>(grid_, light_);
    return *lightField_;
}

const WorldMesh& WorldPlan::Triangles() const {
    if (!mesh_) {
        detail::BlockSight sight(grid_, view_);
        mesh_ = detail::MeshWorld(grid_, Light(), sight);
        // The open cells are moved out of `sight`, so this has to follow the meshing that uses it.
        sight_ = SightBricks(std::move(sight).TakeOpenCells());
    }
    return *mesh_;
}

const SightBricks& WorldPlan::Sight() const {
    // Called for its side effect: `sight_` stays empty until the triangles are built.
    Triangles();
    return sight_;
}

const std::vector<SurfaceBoxes>& WorldPlan::Solids() const {
    if (!solids_) solids_ = detail::MergeSolids(grid_);
    return *solids_;
}

const std::vector<SurfaceBoxes>& WorldPlan::Liquids() const {
    if (!liquids_) liquids_ = detail::MergeLiquids(grid_);
    return *liquids_;
}

std::string_view WorldPlan::SurfaceAt(Vec3 point) const {
    const BlockKind& kind = grid_.KindAt(CellAt(point));
    return kind.isSolid() || kind.shape == BlockShape::Liquid ? std::string_view(kind.surface) : std::string_view();
}

Color WorldPlan::LightAt(Vec3 point) const {
    // Each channel is capped at 1 on its own, so very bright light can shift in hue.
    const Vec3 light = glm::min(Light().Shade(Light().Around(point), Side::Top), 1.0f);
    return {light.r, light.g, light.b};
}

}  // namespace tessera
