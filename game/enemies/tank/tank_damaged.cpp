#include "game/enemies/tank/tank_damaged.h"

namespace tessera {

void TankDamaged::Describe(Type<TankDamaged>& type) {
    type.Field("health", &TankDamaged::health).Field("damageDealt", &TankDamaged::damageDealt);
    type.Method("ApplyDamage", &TankDamaged::ApplyDamage);
}
TESSERA_CLASS(TankDamaged);

void TankDamaged::ApplyDamage(int damage) {
    if (health > 0) health -= static_cast<float>(damage * damageDealt);
}

}  // namespace tessera
