#pragma once

#include <memory>

#include "engine/blocks/block_grid.h"
#include "engine/blocks/chunk_mesh.h"
#include "engine/blocks/daylight.h"
#include "engine/blocks/sight_bricks.h"
#include "engine/blocks/steps/build_step.h"
#include "engine/blocks/surface_boxes.h"
#include "engine/blocks/world_view.h"

namespace tessera {

namespace detail {
class LightField;
}

/// A world of blocks, built from its steps when it is loaded. Light, triangles and boxes are derived on first use and
/// never change. Everything here is in the world's own space, one unit to a block.
class WorldPlan : public Asset {
public:
    static constexpr std::string_view kFolder = "worlds";
    static void Describe(Type<WorldPlan>& type);

    WorldPlan();
    ~WorldPlan() override;

    const BlockGrid& grid() const { return grid_; }
    Bounds bounds() const { return {Vec3(grid_.box().low), Vec3(grid_.box().high + 1)}; }
    const Daylight& daylight() const { return light_; }

    const WorldMesh& Triangles() const;
    /// What a camera can see into, worked out with the triangles.
    const SightBricks& Sight() const;
    /// What is solid, and what is liquid, each sorted by surface.
    const std::vector<SurfaceBoxes>& Solids() const;
    const std::vector<SurfaceBoxes>& Liquids() const;

    /// The surface tag of the solid or liquid block whose cell holds the point; empty when there is none.
    std::string_view SurfaceAt(Vec3 point) const;
    /// The colour that a white upward face would be baked with at that point.
    Color LightAt(Vec3 point) const;

private:
    void OnLoaded() override;
    const detail::LightField& Light() const;

    Coord origin_{0};
    Coord size_{0};
    int seed_ = 0;
    std::vector<Shared<BlockPalette>> palettes_;
    Named<BlockKind> blocks_;
    Daylight light_;
    WorldView view_;
    BuildSteps steps_;

    BlockGrid grid_;
    mutable std::unique_ptr<detail::LightField> lightField_;
    mutable std::optional<WorldMesh> mesh_;
    mutable SightBricks sight_;
    mutable std::optional<std::vector<SurfaceBoxes>> solids_, liquids_;
};

}  // namespace tessera
