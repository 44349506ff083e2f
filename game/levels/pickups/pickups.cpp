#include "game/levels/pickups/pickups.h"

namespace tessera {

void HealthPickup::Describe(Type<HealthPickup>& type) {
    type.Field("removeOnUse", &HealthPickup::removeOnUse).Method("PickUpItem", &HealthPickup::PickUpItem);
}
TESSERA_CLASS(HealthPickup);

void HealthPickup::PickUpItem() {
    if (removeOnUse) Destroy(&object());
}

void WeaponPickupC17::Describe(Type<WeaponPickupC17>& type) {
    type.Field("weaponID", &WeaponPickupC17::weaponID);
    type.Field("removeOnUse", &WeaponPickupC17::removeOnUse).Method("PickUpItem", &WeaponPickupC17::PickUpItem);
}
TESSERA_CLASS(WeaponPickupC17);

void WeaponPickupC17::PickUpItem() {
    if (removeOnUse) Destroy(&object());
}

void AmmoPickupC17::Describe(Type<AmmoPickupC17>& type) {
    type.Field("removeOnUse", &AmmoPickupC17::removeOnUse).Field("ammoToAdd", &AmmoPickupC17::ammoToAdd);
    type.Method("PickUpItem", &AmmoPickupC17::PickUpItem);
}
TESSERA_CLASS(AmmoPickupC17);

void AmmoPickupC17::PickUpItem() {
    if (removeOnUse) Destroy(&object());
}

}  // namespace tessera
