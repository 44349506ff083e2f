/*
 * Registers an upgrade's id, cost and values by name in its type description.
 */
#include "game/player/weapons/weapon_upgrade.h"

namespace tessera {

void WeaponUpgrade::Describe(Type<WeaponUpgrade>& type) {
    type.Field("id", &WeaponUpgrade::id).Field("cost", &WeaponUpgrade::cost);
    type.Field("values", &WeaponUpgrade::values);
}

}  // namespace tessera
