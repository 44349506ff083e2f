#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The health of a tank's hull.
class TankDamaged : public Component {
public:
    float health = 0;
    /// Multiplies every hit.
    int damageDealt = 0;

    static void Describe(Type<TankDamaged>& type);

    void ApplyDamage(int damage);
};

}  // namespace tessera
