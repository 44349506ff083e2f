/*
 * Holds a weapon's price and upgrades, finds its template by name, and adds up the values of the
 * upgrades that are in effect.
 */
#include "game/player/inventory/weapon_stats.h"

#include "engine/scene/spawn.h"
#include "game/player/inventory/weapon_attachment_manager.h"

namespace tessera {

void WeaponStats::Describe(Type<WeaponStats>& type) {
    type.Field("_id", &WeaponStats::_id).Field("cost", &WeaponStats::cost);
    type.Field("_weapon", &WeaponStats::_weapon).Field("upgrade", &WeaponStats::upgrade);
}

// Both "@weapons/glock" and "weapons/glock" look up "weapons/glock"; an empty name gives an empty
// reference.
Ref<Weapon> WeaponStats::weapon() const {
    // The "@" of a reference to a template is optional here.
    const std::string_view name = std::string_view(_weapon).substr(_weapon.starts_with('@') ? 1 : 0);
    return name.empty() ? nullptr : Template(name)->Get<Weapon>();
}

const WeaponUpgrade* WeaponStats::GetUpgrade(WeaponUpgrade::ID upgradeID) const {
    const auto found = std::ranges::find(upgrade, upgradeID, &WeaponUpgrade::id);
    return found == upgrade.end() ? nullptr : &*found;
}

Weapon::Values WeaponStats::GetValues(Weapon::Values values, const WeaponAttachmentManager& attachManager) const {
    for (const WeaponUpgrade& step : upgrade) {
        // An upgrade counts once, however many of its pieces are enabled.
        const WeaponAttachment* fitted = attachManager.GetFirstEnable(step.id);
        if (!fitted) continue;
        values = values + step.values;
        // A scope's fov replaces the summed one instead of adding to it.
        if (fitted->type() == WeaponAttachType::Scope) values.fov = step.values.fov;
    }
    return values;
}

}  // namespace tessera
