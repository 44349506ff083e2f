#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

class PlayerWeaponSettings;
class Texture;

/// The picture of the weapon that each level awards, in colour once it is owned and grey before.
struct UIWeaponReward {
    struct Element {
        WeaponID id = WeaponID::Unarmed;
        Shared<Texture> sprUnlock;
        Shared<Texture> sprLock;

        static void Describe(Type<Element>& type);
        Shared<Texture> GetSprite() const;
    };

    /// Its unlockables name the weapon of each level, from level 1 at index 0.
    Shared<PlayerWeaponSettings> settings;
    std::vector<Element> element;

    static void Describe(Type<UIWeaponReward>& type);

    /// An empty element when none is for that level's weapon.
    Element GetElement(int level) const;
    Shared<Texture> GetSprite(int level) const { return GetElement(level).GetSprite(); }
    void SetWeaponsID(const std::vector<WeaponID>& ids);
};

}  // namespace tessera
