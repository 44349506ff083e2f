/*
 * Holds the weapon templates and finds them by identifier with a linear search.
 */
#include "game/player/inventory/player_weapon_settings.h"

#include "game/player/weapons/weapon.h"

namespace tessera {

void PlayerWeaponSettings::Describe(Type<PlayerWeaponSettings>& type) {
    type.Field("unlockables", &PlayerWeaponSettings::unlockables).Field("weapons", &PlayerWeaponSettings::weapons);
}

Ref<Weapon> PlayerWeaponSettings::operator[](WeaponID id) const {
    return FindWeapon(weapons, id);
}

void PlayerWeaponSettings::Sort() {
    std::vector<Ref<Weapon>> sorted;
    // A number that no template has leaves an empty entry: templates numbered 0, 2 and 5 become 0,
    // empty, 2. Of two with the same number, the first stays.
    for (int place = 0; place < Size(weapons); ++place) sorted.push_back((*this)[static_cast<WeaponID>(place)]);
    weapons = std::move(sorted);
}

Ref<Weapon> FindWeapon(const std::vector<Ref<Weapon>>& weapons, WeaponID id) {
    for (const Ref<Weapon>& weapon : weapons) {
        if (weapon && weapon->id == id) return weapon;
    }
    return {};
}

}  // namespace tessera
