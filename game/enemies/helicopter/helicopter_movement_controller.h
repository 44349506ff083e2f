#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The helicopter that comes with a wave.
class HelicopterMovementController : public Component {
public:
    float health = 100;

    static void Describe(Type<HelicopterMovementController>& type);

    void TakeDamage(float damageTaken);
};

}  // namespace tessera
