#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The older breakable: it goes invisible and lets things through once worn down, and stays in the scene.
class BreakableObject : public Component {
public:
    float hitPoints = 150;
    bool broken = false;

    static void Describe(Type<BreakableObject>& type);

    void ApplyDamage(float damage);
};

/// A crate, fence or pane that bursts into pieces once worn down, and is gone a while later.
class BreakableObjectNew : public Component {
public:
    float hitPoints = 150;
    Ref<Object> breakParticles;
    bool broken = false;
    /// Seconds between breaking and removal.
    float time = 0;

    static void Describe(Type<BreakableObjectNew>& type);

    void ApplyDamage(float damage);
};

}  // namespace tessera
