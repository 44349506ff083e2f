#include "game/enemies/helicopter/helicopter_movement_controller.h"

namespace tessera {

void HelicopterMovementController::Describe(Type<HelicopterMovementController>& type) {
    type.Field("health", &HelicopterMovementController::health)
        .Method("TakeDamage", &HelicopterMovementController::TakeDamage);
}
TESSERA_CLASS(HelicopterMovementController);

void HelicopterMovementController::TakeDamage(float damageTaken) {
    if (health > 0) health -= damageTaken;
}

}  // namespace tessera
