#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tessera {

/// The health of an enemy, or of anything else that can be shot to pieces.
class Stats : public Component {
public:
    /// Hears of a hit: the damage done, its direction and where it came from.
    using OnDamage = Signal<float, Vec3, Vec3>;

    struct Events {
        Signal<> onDamageTaken;
        Signal<> onNoMoreHealth;
    };

    float maxHealth = 0;

    static void Describe(Type<Stats>& type);

    float Health() const { return health; }
    bool Alive() const { return health != 0; }
    float MaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }

    Signal<>& onDamageTaken() { return events.onDamageTaken; }
    Signal<>& onNoMoreHealth() { return events.onNoMoreHealth; }
    OnDamage& onDamage() { return onDamage_; }

    /// Restores full health.
    void Set();
    /// The dead take no more.
    void Damage(float amount, Vec3 attackDirection, Vec3 attackPosition);

private:
    void OnFirstFrame() override { Set(); }

    OnDamage onDamage_;
    float health = 0;
    Events events;
};

}  // namespace tessera
