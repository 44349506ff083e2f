/*
 * Gives ammunition for one weapon, or refuses when that weapon is full. A refusal keeps the pickup
 * in the world for later, while a success may use it up. Sniper scenes change where the sound
 * plays and whether a message appears.
 */
#include "game/core/scene_management.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"

namespace tessera {

void AmmoPickupC17::Describe(Type<AmmoPickupC17>& type) {
    type.Field("weaponID", &AmmoPickupC17::weaponID)
        .Field("weaponNumber", &AmmoPickupC17::weaponNumber)
        .Field("ammoToAdd", &AmmoPickupC17::ammoToAdd)
        .Field("removeOnUse", &AmmoPickupC17::removeOnUse)
        .Field("pickupSound", &AmmoPickupC17::pickupSound)
        .Field("fullSound", &AmmoPickupC17::fullSound)
        .Field("ammoPickupReticle", &AmmoPickupC17::ammoPickupReticle)
        .Field("fullText", &AmmoPickupC17::fullText)
        .Field("time", &AmmoPickupC17::time);
    type.Method("PickUpItem", &AmmoPickupC17::PickUpItem);
}
TESSERA_CLASS(AmmoPickupC17);

void AmmoPickupC17::PickUpItem() {
    const bool sniper = SceneManagement::InSniperScene();
    const Vec3 playerPlace = playerObj ? playerObj->transform().position() : transform().position();
    const Ref<Weapon> weapon = weaponManager ? (*weaponManager)[weaponID] : Ref<Weapon>();
    // A weapon with 30 of 30 rounds is refused; 29 of 30 is accepted. A missing weapon does not
    // count as full and goes on to AddAmmo.
    if (weapon && weapon->ammo >= weapon->maxAmmo) {
        pickup::PlaySound(fullSound, playerPlace);
        if (sniper && fullText) StartRoutine(pickup::ShowFor(fullText, time));
        return;
    }
    pickup::AddAmmo(weapon, weaponID, ammoToAdd);
    // In sniper scenes the sound comes from the player's place instead of the pickup's.
    pickup::PlaySound(pickupSound, sniper ? playerPlace : transform().position());
    if (removeOnUse) Destroy(&object());
}

}  // namespace tessera
