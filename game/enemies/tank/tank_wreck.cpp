/*
 * Watches the tank's state and, once it reads Death, spawns a single wreck at the tank's place and
 * has it destroyed after a delay.
 */
#include "game/enemies/tank/tank_wreck.h"

#include "engine/scene/spawn.h"
#include "game/enemies/tank/tank_state_controller.h"

namespace tessera {

void TankWreck::Describe(Type<TankWreck>& type) {
    type.Field("wreckPrefab", &TankWreck::wreckPrefab).Field("head", &TankWreck::head);
    type.Field("seconds", &TankWreck::seconds);
}
TESSERA_CLASS(TankWreck);

void TankWreck::OnLateFrame() {
    const Ref<TankStateController> state = Get<TankStateController>();
    if (left || !state || state->myAIState != TankStateController::AIStates::Death) return;
    // Set before the spawn, so a spawn that yields nothing is not tried again on later frames.
    left = true;
    const Ref<Object> wreck = Spawn(wreckPrefab, transform().position(), transform().rotation());
    if (!wreck) return;
    if (const Ref<Object> turret = wreck->FindBelow("Head"); turret && head) {
        turret->transform().SetRotation(head->rotation());
    }
    Destroy(wreck, seconds);
}

}  // namespace tessera
