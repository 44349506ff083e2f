#include "game/enemies/framework/enemy_weapon.h"

namespace tessera {

void EnemyWeapon::Describe(Type<EnemyWeapon>& type) {
    type.Field("damage", &EnemyWeapon::damage);
}
TESSERA_CLASS(EnemyWeapon);

}  // namespace tessera
