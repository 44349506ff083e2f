#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

class Weapon;

/// Every weapon that the game knows, and which one each level awards. The rig names "weapons", which is
/// `resources/settings/weapons.json`: {"unlockables": ["AUG"], "weapons": ["@weapons/unarmed", "@weapons/glock"]}.
class PlayerWeaponSettings : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    /// Level n awards entry n - 1.
    std::vector<WeaponID> unlockables;
    /// Templates, the empty hand first.
    std::vector<Ref<Weapon>> weapons;

    static void Describe(Type<PlayerWeaponSettings>& type);

    const std::vector<WeaponID>& Unlockables() const { return unlockables; }
    const std::vector<Ref<Weapon>>& Weapons() const { return weapons; }

    Ref<Weapon> operator[](int index) const { return AtOrEmpty(weapons, index); }
    Ref<Weapon> operator[](WeaponID id) const;

    /// Moves each template to the place of its identifier's number, and drops those whose number is past the end.
    void Sort();
};

/// The first with that identifier, if any.
Ref<Weapon> FindWeapon(const std::vector<Ref<Weapon>>& weapons, WeaponID id);

}  // namespace tessera
