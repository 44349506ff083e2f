#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Stats;

/// The charge in a barrel or an enemy.
class ExplosiveObject : public Component {
public:
    /// Its own health.
    Ref<Stats> stats;

    static void Describe(Type<ExplosiveObject>& type);

    void Damage(float damage);
    /// Goes off at once, as a spider does when it reaches the player.
    void Explode() {}
};

/// The newer kind of explosive.
class ExplosiveObjectNew : public Component {
public:
    /// Its own health.
    Ref<Stats> stats;

    static void Describe(Type<ExplosiveObjectNew>& type);

    void Damage(float damage);
};

}  // namespace tessera
