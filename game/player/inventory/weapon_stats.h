#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"
#include "game/player/weapons/weapon_upgrade.h"

namespace tessera {

class WeaponAttachmentManager;

/// What one weapon and its upgrades cost, and what those do.
class WeaponStats : public Asset {
public:
    static constexpr std::string_view kFolder = "settings/weapon_stats";

    static void Describe(Type<WeaponStats>& type);

    WeaponID id() const { return _id; }
    /// In cubes.
    int WeaponCost() const { return cost; }
    /// The weapon's template.
    Ref<Weapon> weapon() const;
    /// In the order in which they are applied.
    const std::vector<WeaponUpgrade>& Upgrade() const { return upgrade; }
    /// Null when there is none.
    const WeaponUpgrade* GetUpgrade(WeaponUpgrade::ID upgradeID) const;

    /// `values` with every upgrade that is bought and switched on.
    Weapon::Values GetValues(Weapon::Values values, const WeaponAttachmentManager& attachManager) const;

private:
    WeaponID _id = WeaponID::Unarmed;
    int cost = 0;
    /// The template's name ("weapons/glock"). It is looked up late, because that template holds this asset.
    std::string _weapon;
    std::vector<WeaponUpgrade> upgrade;
};

}  // namespace tessera
