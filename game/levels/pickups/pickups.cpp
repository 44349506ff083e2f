/*
 * Gives walk-in pickups their touch test and holds the helpers that pickups share for sounds,
 * notes, ammunition and weapon names. A pickup looks up the player's object and the inventory on
 * its first frame; body contacts and trigger overlaps then meet in one check, which calls the
 * subclass's PickUpItem. Ammunition goes into the weapon object or, where there is none, into a
 * total in the store.
 */
#include "game/levels/pickups/pickups.h"

#include "engine/audio/sounds.h"
#include "engine/base/strings.h"
#include "engine/storage/store.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/visibility.h"

namespace tessera::pickup {
namespace {

constexpr float kVolume = 0.75f;

}  // namespace

void PlaySound(const Shared<Sound>& sound, Vec3 place) {
    if (sound) Sounds::PlayAt(sound, place, kVolume);
}

Routine ShowFor(Ref<Object> note, int seconds) {
    note->SetActive(true);
    co_await Seconds(static_cast<float>(seconds));
    SetShown(note, false);
}

Ref<Object> PlayerObject() {
    const Ref<FPSPlayer> player = Locator::Get<FPSPlayer>();
    return player ? player->object() : Ref<Object>();
}

void AddAmmo(const Ref<Weapon>& weapon, WeaponID id, int amount) {
    if (weapon) {
        // With 95 of 100 rounds, a box of 10 leaves 100 and the other 5 are lost.
        weapon->ammo = std::min(weapon->maxAmmo, weapon->ammo + amount);
        return;
    }
    const std::string key = EnumName(id);
    const int banked = Store::GetInt(key) + amount;
    Store::SetInt(key, banked);
    Log::Info("{} {}", key, banked);
}

void GiveAmmo(Weapon& weapon, bool removeOnUse, const Shared<Sound>& fullSound, Vec3 place) {
    // A clip needs all three: room for it, a pickup that goes away on use, and no melee delay.
    // Otherwise the ammunition stays as it is.
    if (weapon.ammo < weapon.maxAmmo && removeOnUse && weapon.meleeSwingDelay == 0) {
        weapon.ammo = std::min(weapon.maxAmmo, weapon.ammo + weapon.bulletsPerClip);
    } else {
        PlaySound(fullSound, place);
    }
}

void Unlock(Weapon& weapon, bool removeOnUse, PlayerWeapons& inventory) {
    weapon.unlocked = true;
    weapon.dropWillDupe = !removeOnUse;
    inventory.UpdateTotalWeapons();
}

WeaponID IdInName(std::string_view name, WeaponID fallback) {
    const std::string lowered = ToLower(name);
    WeaponID found = fallback;
    // Every weapon whose name can be read, so a pickup finds any weapon that a file can name.
    for (const WeaponID id : EnumValues<WeaponID>()) {
        if (HasText(lowered, ToLower(EnumName(id)))) found = id;
    }
    return found;
}

}  // namespace tessera::pickup

namespace tessera {

void WalkInPickup::OnFirstFrame() {
    playerObj = pickup::PlayerObject();
    weaponManager = Locator::Get<PlayerWeapons>();
}

void WalkInPickup::OnContactStart(const Collision& collision) {
    TouchedBy(collision.object());
}

void WalkInPickup::OnOverlapStart(Collider& other) {
    TouchedBy(other.object());
}

void WalkInPickup::TouchedBy(const Object& other) {
    // Compares the object itself, so a collider on some other object does not count, whatever its
    // tag.
    if (playerObj && &other == playerObj.get() && TakesTouch()) PickUpItem();
}

}  // namespace tessera
