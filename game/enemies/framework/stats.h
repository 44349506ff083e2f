#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tessera {

class FPSPlayer;
class HeadShot;

/// The health of an enemy, or of anything else that can be shot to pieces. Every hit goes through `Damage`.
class Stats : public Component {
public:
    /// Hears of a hit: the damage done, its direction and where it came from.
    using OnDamage = Signal<float, Vec3, Vec3>;

    struct Events {
        Signal<> onDamageTaken;
        /// Once, from the hit that empties it.
        Signal<> onNoMoreHealth;
    };

    /// Before the difficulty's factor.
    float maxHealth = 0;
    /// The floating number of a hit: a text widget.
    Ref<Object> CBTprefab;
    Ref<HeadShot> hShot;

    static void Describe(Type<Stats>& type);

    float Health() const { return health; }
    bool Alive() const { return health != 0; }
    float MaxHealth() const { return maxHealth; }
    /// Leaves the health as it is.
    void SetMaxHealth(float value) { maxHealth = value; }

    Signal<>& onDamageTaken() { return events.onDamageTaken; }
    Signal<>& onNoMoreHealth() { return events.onNoMoreHealth; }
    OnDamage& onDamage() { return onDamage_; }

    /// Full health, as the difficulty sets it.
    void Set();
    /// The player's bullet power-ups add to every hit. The dead take no more.
    void Damage(float amount, Vec3 attackDirection, Vec3 attackPosition);
    /// Keeps the share of health left when the difficulty changes.
    void RecalculateDifficulty();

private:
    void OnFirstFrame() override;

    void RequestSlowMotion(float amount);
    void InitCBT(const std::string& text);

    OnDamage onDamage_;
    float health = 0;
    Events events;
    Ref<FPSPlayer> player;
};

}  // namespace tessera
