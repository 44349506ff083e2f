#pragma once

#include "engine/blocks/world_plan.h"
#include "engine/scene/component.h"

namespace tessera {

/// Places a world of blocks in the scene, wherever its object stands. Several may share one plan.
class BlockWorld : public Component {
public:
    Shared<WorldPlan> world;
    /// Off for scenery that nothing touches or walks on: physics and navigation then leave it out.
    bool solid = true;

    static void Describe(Type<BlockWorld>& type);

    /// The running ones, in the order in which they were enabled. Their `world` may be empty.
    static const std::vector<Ref<BlockWorld>>& All();

    /// The baked light at a point of the scene, for moving models to match. It is that of the first world which holds
    /// the point, else the open daylight of the first world, and white in a scene without one.
    static Color LightAt(Vec3 position);
    /// The surface tag of the block of a solid world at a point of the scene; empty when there is none.
    static std::string_view SurfaceAt(Vec3 position);
    /// Whether a block of a solid world stands over a point of the scene, or at it: a roof, a floor above, the ground.
    static bool Covered(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
