#pragma once

#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

/// A health pack.
class HealthPickup : public Component {
public:
    bool removeOnUse = true;

    static void Describe(Type<HealthPickup>& type);

    void PickUpItem();
};

/// A weapon that lies in the level.
class WeaponPickupC17 : public Component {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    bool removeOnUse = true;

    static void Describe(Type<WeaponPickupC17>& type);

    void PickUpItem();
};

/// A box of ammunition.
class AmmoPickupC17 : public Component {
public:
    bool removeOnUse = true;
    /// Rounds in the box.
    int ammoToAdd = 0;

    static void Describe(Type<AmmoPickupC17>& type);

    void PickUpItem();
};

}  // namespace tessera
