#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Breaks after enough damage, and stays in the scene.
class BreakableObject : public Component {
public:
    float hitPoints = 150;
    bool broken = false;

    static void Describe(Type<BreakableObject>& type);

    void ApplyDamage(float damage);
};

/// The newer kind of breakable.
class BreakableObjectNew : public Component {
public:
    float hitPoints = 150;
    bool broken = false;

    static void Describe(Type<BreakableObjectNew>& type);

    void ApplyDamage(float damage);
};

}  // namespace tessera
