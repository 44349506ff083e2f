/*
 * Keeps a list of the enabled worlds and answers questions about a point of the scene from it.
 * Each query walks the list in order, skips worlds without a plan, brings the point into a world's
 * own space and stops at the first that gives an answer. `SurfaceAt` and `Covered` also skip
 * worlds that are not solid, while `LightAt` counts them.
 */
#include "engine/blocks/block_world.h"

#include "engine/scene/running_list.h"

namespace tessera {

void BlockWorld::Describe(Type<BlockWorld>& type) {
    type.Field("world", &BlockWorld::world).Field("solid", &BlockWorld::solid);
    type.State("triangles", [](BlockWorld& self) { return self.world ? self.world->Triangles().TriangleCount() : 0; });
    type.Runs(Order::Engine, Phase::Create);
}
TESSERA_CLASS(BlockWorld);

const std::vector<Ref<BlockWorld>>& BlockWorld::All() {
    return RunningList<BlockWorld>::All();
}

void BlockWorld::OnEnable() {
    RunningList<BlockWorld>::Add(*this);
}

void BlockWorld::OnDisable() {
    RunningList<BlockWorld>::Remove(*this);
}

Color BlockWorld::LightAt(Vec3 position) {
    const WorldPlan* first = nullptr;
    for (const Ref<BlockWorld>& placed : All()) {
        if (!placed->world) continue;
        const Vec3 local = placed->transform().PointToLocal(position);
        if (placed->world->bounds().Contains(local)) return placed->world->LightAt(local);
        if (!first) first = placed->world.get();
    }
    // No bounds hold the point, so the first plan is sampled just past its top corner, outside its
    // blocks.
    return first ? first->LightAt(first->bounds().max + kUp) : kWhite;
}

std::string_view BlockWorld::SurfaceAt(Vec3 position) {
    for (const Ref<BlockWorld>& placed : All()) {
        if (!placed->world || !placed->solid) continue;
        const std::string_view surface = placed->world->SurfaceAt(placed->transform().PointToLocal(position));
        if (!surface.empty()) return surface;
    }
    return {};
}

bool BlockWorld::Covered(Vec3 position) {
    for (const Ref<BlockWorld>& placed : All()) {
        if (!placed->world || !placed->solid) continue;
        const Coord cell = CellAt(placed->transform().PointToLocal(position));
        // With a ceiling of 10, cell 9 is covered and cell 10 is not.
        if (cell.y < placed->world->grid().CeilingAt(cell.x, cell.z)) return true;
    }
    return false;
}

}  // namespace tessera
