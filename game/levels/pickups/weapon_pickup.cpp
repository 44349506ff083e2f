#include "game/core/scene_management.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"

namespace tessera {

void WeaponPickupC17::Describe(Type<WeaponPickupC17>& type) {
    type.Field("weaponID", &WeaponPickupC17::weaponID)
        .Field("weaponNumber", &WeaponPickupC17::weaponNumber)
        .Field("removeOnUse", &WeaponPickupC17::removeOnUse)
        .Field("pickupSound", &WeaponPickupC17::pickupSound)
        .Field("fullSound", &WeaponPickupC17::fullSound)
        .Field("weaponPickupReticle", &WeaponPickupC17::weaponPickupReticle);
    type.Method("PickUpItem", &WeaponPickupC17::PickUpItem).Method("SetID", &WeaponPickupC17::SetID);
}
TESSERA_CLASS(WeaponPickupC17);

void WeaponPickupC17::SetID() {
    weaponID = pickup::IdInName(object().name(), weaponID);
}

void WeaponPickupC17::PickUpItem() {
    if (!weaponManager) return;
    PlayerWeapons& inventory = *weaponManager;
    Ref<Weapon> weapon = inventory[weaponID];
    if (weapon && weapon->unlocked) {
        pickup::GiveAmmo(*weapon, removeOnUse, fullSound, transform().position());
    } else if (!weapon) {
        // Only a weapon that the inventory lacks is given; one that it holds but does not carry gets nothing.
        weapon = inventory.SpawnWeapon(weaponID);
        if (weapon) pickup::Unlock(*weapon, removeOnUse, inventory);
    }
    const bool sniper = SceneManagement::InSniperScene();
    pickup::PlaySound(pickupSound, sniper && playerObj ? playerObj->transform().position() : transform().position());
    if (removeOnUse) Destroy(&object());
    // A weapon that is known but not carried stays in the store: drawing it would hand the player a gun for nothing.
    if (inventory.currentWeaponID == WeaponID::Unarmed && weapon && weapon->unlocked)
        inventory.SelectWeapon(weapon->id);
}

}  // namespace tessera
