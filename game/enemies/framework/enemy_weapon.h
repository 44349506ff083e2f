#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// An enemy's gun.
class EnemyWeapon : public Component {
public:
    static void Describe(Type<EnemyWeapon>& type);

    /// What one hit costs the player.
    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }

private:
    float damage = 10;
};

}  // namespace tessera
