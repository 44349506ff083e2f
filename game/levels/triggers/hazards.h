#pragma once

#include <string>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class UIManager;

/// Below the level: enemies that fall in die, and the player gets the save-me pop-up, which sends them back to the
/// start on a continue.
class Death : public Component, public ContactListener {
public:
    float damage = 0;
    std::string methodName = "Damage";

    static void Describe(Type<Death>& type);

private:
    void OnFirstFrame() override;
    void OnOverlapStart(Collider& other) override;

    Ref<UIManager> UI;
    Ref<FPSPlayer> player;
    float NPCDamage = 0;
    int numberOfDeaths = 0;
};

/// Kills the player, and removes anything else that comes in.
class InstantDeathCollider : public Component, public ContactListener {
public:
    static void Describe(Type<InstantDeathCollider>&);

private:
    void OnOverlapStart(Collider& other) override;
};

/// Hurts the player, an enemy or the horde helicopter once each time they come in.
class DamageZone : public Component, public ContactListener {
public:
    float damage = 1;
    float delay = 1.75f;

    static void Describe(Type<DamageZone>& type);

private:
    void OnFirstFrame() override;
    void OnOverlapStart(Collider& other) override;

    float damageTime = 0;
    Ref<FPSPlayer> player;
};

/// Heals the player standing in it a little at a time, up to a limit, and by default is gone once it is spent.
class HealZone : public Component, public ContactListener {
public:
    /// Hit points for each heal.
    float heal = 1;
    /// Seconds between heals.
    float delay = 0.175f;
    bool hasALimit = true;
    /// The most hit points that it gives.
    float limit = 50;
    bool removeAfterUse = true;

    static void Describe(Type<HealZone>& type);

private:
    void OnOverlapStart(Collider& other) override { Inside(other); }
    void OnOverlap(Collider& other) override { Inside(other); }

    void Inside(Collider& other);

    float healTime = 0;
    Ref<FPSPlayer> player;
    float hitPointsAtStart = 0;
    bool hasEntered = false;
    bool limitReached = false;
};

}  // namespace tessera
