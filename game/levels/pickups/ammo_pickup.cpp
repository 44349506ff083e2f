#include "engine/storage/store.h"
#include "game/core/locator.h"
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

void AmmoPickupC17::OnFirstFrame() {
    playerObj = pickup::PlayerObject();
    weaponManager = Locator::Get<PlayerWeapons>();
}

void AmmoPickupC17::OnContactStart(const Collision& collision) {
    TouchedBy(collision.object());
}

void AmmoPickupC17::OnOverlapStart(Collider& other) {
    TouchedBy(other.object());
}

void AmmoPickupC17::TouchedBy(const Object& other) {
    if (playerObj && &other == playerObj.get()) PickUpItem();
}

void AmmoPickupC17::PickUpItem() {
    const bool sniper = pickup::InSniperScene();
    const Vec3 playerPlace = playerObj ? playerObj->transform().position() : transform().position();
    const Ref<Weapon> weapon = weaponManager ? (*weaponManager)[weaponID] : Ref<Weapon>();
    if (weapon && weapon->ammo >= weapon->maxAmmo) {
        pickup::PlaySound(fullSound, playerPlace);
        if (sniper && fullText) StartRoutine(pickup::ShowFor(fullText, time));
        return;
    }
    if (weapon) {
        weapon->ammo = std::min(weapon->maxAmmo, weapon->ammo + ammoToAdd);
    } else {
        // Banked until the weapon is carried, which then takes it.
        const std::string key = EnumName(weaponID);
        const int banked = Store::GetInt(key) + ammoToAdd;
        Store::SetInt(key, banked);
        Log::Info("{} {}", key, banked);
    }
    pickup::PlaySound(pickupSound, sniper ? playerPlace : transform().position());
    if (removeOnUse) Destroy(&object());
}

}  // namespace tessera
