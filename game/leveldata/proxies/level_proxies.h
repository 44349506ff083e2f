#pragma once

#include "game/leveldata/proxies/proxy_of.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/pickups/legacy_pickups.h"
#include "game/levels/pickups/pickups.h"
#include "game/levels/pickups/supplies.h"
#include "game/player/movement/fps_rigid_body_walker.h"

namespace tessera {

// The proxies of what lies about in a level, and of the player's walker. Each field takes the component's value of
// the same name.

class ExplosiveObjectProxy final : public ProxyOf<ExplosiveObjectProxy, ExplosiveObject> {
public:
    float explosionDamage = 200;
    float damageDelay = 0.2f;
    float blastForce = 15;
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;
    float radius = 7;

    static void Describe(Type<ExplosiveObjectProxy>& type);
    friend bool operator==(const ExplosiveObjectProxy&, const ExplosiveObjectProxy&) = default;
};

class HealthPickupProxy final : public ProxyOf<HealthPickupProxy, HealthPickup> {
public:
    float healthToAdd = 25;

    static void Describe(Type<HealthPickupProxy>& type);
    friend bool operator==(const HealthPickupProxy&, const HealthPickupProxy&) = default;
};

class WeaponPickupProxy final : public ProxyOf<WeaponPickupProxy, WeaponPickup> {
public:
    int weaponNumber = 0;
    bool removeOnUse = false;

    static void Describe(Type<WeaponPickupProxy>& type);
    friend bool operator==(const WeaponPickupProxy&, const WeaponPickupProxy&) = default;
};

class WeaponPickupC17Proxy final : public ProxyOf<WeaponPickupC17Proxy, WeaponPickupC17> {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    bool removeOnUse = false;

    static void Describe(Type<WeaponPickupC17Proxy>& type);
    friend bool operator==(const WeaponPickupC17Proxy&, const WeaponPickupC17Proxy&) = default;
};

class AmmoPickupProxy final : public ProxyOf<AmmoPickupProxy, AmmoPickup> {
public:
    int weaponNumber = 0;
    int ammoToAdd = 1;

    static void Describe(Type<AmmoPickupProxy>& type);
    friend bool operator==(const AmmoPickupProxy&, const AmmoPickupProxy&) = default;
};

/// Logs what it read and what it wrote, for whoever checks a level's ammunition by eye.
class AmmoPickupC17Proxy final : public ProxyOf<AmmoPickupC17Proxy, AmmoPickupC17> {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    int weaponNumber = 0;
    int ammoToAdd = 1;

    static void Describe(Type<AmmoPickupC17Proxy>& type);
    void AfterCopy(AmmoPickupC17& pickup);
    void AfterPaste(AmmoPickupC17& pickup) const;

    friend bool operator==(const AmmoPickupC17Proxy&, const AmmoPickupC17Proxy&) = default;
};

class SpinProxy final : public ProxyOf<SpinProxy, Spin> {
public:
    float speed = 0;

    static void Describe(Type<SpinProxy>& type);
    friend bool operator==(const SpinProxy&, const SpinProxy&) = default;
};

/// The walker's three speeds come out 30 percent higher than the walker has them, and go back as they stand, so each
/// copy followed by a paste makes the player that much faster.
class FPSRigidBodyWalkerProxy final : public ProxyOf<FPSRigidBodyWalkerProxy, FPSRigidBodyWalker> {
public:
    static constexpr float kSpeedGrowth = 1.3f;

    float walkSpeed = 4;
    float m_SlowWalkSpeed = 2;
    float sprintSpeed = 9;
    float stairHeight = 1;

    static void Describe(Type<FPSRigidBodyWalkerProxy>& type);
    void AfterCopy(FPSRigidBodyWalker&);

    friend bool operator==(const FPSRigidBodyWalkerProxy&, const FPSRigidBodyWalkerProxy&) = default;
};

}  // namespace tessera
