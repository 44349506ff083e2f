#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The health of a patrolling helicopter.
class HelicopterDamage : public Component {
public:
    float health = 0;

    static void Describe(Type<HelicopterDamage>& type);

    void ApplyDamage(int damage);
};

}  // namespace tessera
