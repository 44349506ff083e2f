#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace tessera {

/// The picture of the weapon that a level awards: in colour once it is the player's, and grey before.
class WeaponImageSwap : public Component {
public:
    /// The level whose weapon it shows, from 0.
    int m_Index = 0;
    bool m_WeaponUnlocked = false;
    /// By level.
    std::vector<Shared<Texture>> m_Colour;
    std::vector<Shared<Texture>> m_Grey;

    static void Describe(Type<WeaponImageSwap>& type);

    void SetWeapon();
};

}  // namespace tessera
