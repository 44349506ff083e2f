/*
 * Moves road modules a fixed step per frame and sends them back to the start once they reach the
 * end pivot. The modules find the speed and both pivots through the manager's static `instance`.
 */
#include "game/levels/runner/platform_conveyor.h"

namespace tessera {

void PlatformGeneratorManager::Describe(Type<PlatformGeneratorManager>& type) {
    type.Field("velocity", &PlatformGeneratorManager::velocity)
        .Field("actionPivot", &PlatformGeneratorManager::actionPivot)
        .Field("originPivot", &PlatformGeneratorManager::originPivot);
}
TESSERA_CLASS(PlatformGeneratorManager);

void PlatformModuleController::Describe(Type<PlatformModuleController>& type) {
    type.State("velocity", &PlatformModuleController::velocity);
}
TESSERA_CLASS(PlatformModuleController);

void PlatformModuleController::OnFirstFrame() {
    // Copied once, so a later change of the manager's velocity does not reach a module that is
    // already running.
    if (PlatformGeneratorManager::instance) velocity = PlatformGeneratorManager::instance->velocity;
}

void PlatformModuleController::OnFrame() {
    const Ref<PlatformGeneratorManager>& manager = PlatformGeneratorManager::instance;
    if (!manager || !manager->actionPivot || !manager->originPivot) return;
    const Vec3 at = transform().position();
    // Tested before the step: with the pivot at x = 10 and a velocity of 1, a module at 9.5 moves
    // to 10.5 and jumps back on the next frame.
    if (at.x < manager->actionPivot->position().x) {
        transform().MoveLocal({velocity, 0, 0});
    } else {
        transform().SetPosition({manager->originPivot->position().x, at.y, at.z});
    }
}

}  // namespace tessera
