#pragma once

#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_upgrade_id.h"

namespace tessera {

/// An improvement to a weapon, bought with cubes.
struct WeaponUpgrade {
    using ID = WeaponUpgradeID;

    ID id = ID::None;
    int cost = 0;
    /// The change that it makes.
    Weapon::Values values;

    static void Describe(Type<WeaponUpgrade>& type);

    int Cost() const { return cost; }
};

}  // namespace tessera
