/*
 * Keeps its own object near the origin by moving the scene's root objects back by its offset once
 * that exceeds the threshold. Unparenting the rig on the first frame makes its parts roots, so
 * that the shift reaches them one by one.
 */
#include "game/player/movement/world_recenter.h"

#include "engine/scene/find.h"
#include "game/core/data.h"
#include "game/core/layers.h"

namespace tessera {

void WorldRecenter::Describe(Type<WorldRecenter>& type) {
    type.Field("threshold", &WorldRecenter::threshold)
        .Field("refreshTerrain", &WorldRecenter::refreshTerrain)
        .Field("removePrefabRoot", &WorldRecenter::removePrefabRoot);
    type.State("worldRecenterTime", &WorldRecenter::worldRecenterTime);
}
TESSERA_CLASS(WorldRecenter);

void WorldRecenter::OnFirstFrame() {
    const Ref<Object> rig = object().parent();
    if (!removePrefabRoot || !rig) return;
    // Goes through a copy, since SetParent takes each part out of the list being read.
    for (const Ref<Object>& part : std::vector(rig->children())) part->SetParent({});
    Destroy(rig);
}

void WorldRecenter::OnLateFrame() {
    const Vec3 away = Flat(transform().position());
    if (Length(away) <= threshold) return;
    worldRecenterTime = Time::Now();
    if (Time::Scale() == 0) return;
    objects = Find::Roots();
    for (const Ref<Object>& root : objects) {
        // With a threshold of 700 and the player at x 710, each root outside the overlay layer
        // moves by -710 in x.
        if (root->layer() != Layer::kOverlay) root->transform().Move(-away);
    }
    // A continue puts the player back at the spawn point, which must stay where it was in the world.
    Data::PlayerSpawnPoint(Data::PlayerSpawnPoint() - away);
}

}  // namespace tessera
