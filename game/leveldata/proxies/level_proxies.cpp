/*
 * Names the settings of explosives, pickups, spinning objects and the player's walker that are
 * stored in level data. Two proxies do more here: the C17 ammo pickup logs its values on the way
 * in and out, and the walker's speeds are scaled after a copy.
 */
#include "game/leveldata/proxies/level_proxies.h"

#include "engine/base/log.h"

namespace tessera {

void ExplosiveObjectProxy::Describe(Type<ExplosiveObjectProxy>& type) {
    using Self = ExplosiveObjectProxy;
    type.Extends<ComponentProxy>();
    type.Field("explosionDamage", &Self::explosionDamage).Field("damageDelay", &Self::damageDelay);
    type.Field("blastForce", &Self::blastForce).Field("explosionHeight", &Self::explosionHeight);
    type.Field("shockwaveHeight", &Self::shockwaveHeight).Field("radius", &Self::radius);
}
TESSERA_CLASS(ExplosiveObjectProxy);

void HealthPickupProxy::Describe(Type<HealthPickupProxy>& type) {
    type.Extends<ComponentProxy>().Field("healthToAdd", &HealthPickupProxy::healthToAdd);
}
TESSERA_CLASS(HealthPickupProxy);

void WeaponPickupProxy::Describe(Type<WeaponPickupProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("weaponNumber", &WeaponPickupProxy::weaponNumber).Field("removeOnUse", &WeaponPickupProxy::removeOnUse);
}
TESSERA_CLASS(WeaponPickupProxy);

void WeaponPickupC17Proxy::Describe(Type<WeaponPickupC17Proxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("weaponID", &WeaponPickupC17Proxy::weaponID).Field("removeOnUse", &WeaponPickupC17Proxy::removeOnUse);
}
TESSERA_CLASS(WeaponPickupC17Proxy);

void AmmoPickupProxy::Describe(Type<AmmoPickupProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("weaponNumber", &AmmoPickupProxy::weaponNumber).Field("ammoToAdd", &AmmoPickupProxy::ammoToAdd);
}
TESSERA_CLASS(AmmoPickupProxy);

void AmmoPickupC17Proxy::Describe(Type<AmmoPickupC17Proxy>& type) {
    using Self = AmmoPickupC17Proxy;
    type.Extends<ComponentProxy>();
    // Both the ID and the number are stored, and neither is worked out from the other, so level
    // data has to keep them in agreement.
    type.Field("weaponID", &Self::weaponID)
        .Field("weaponNumber", &Self::weaponNumber)
        .Field("ammoToAdd", &Self::ammoToAdd);
}
TESSERA_CLASS(AmmoPickupC17Proxy);

// Logs the pickup's own values, not the proxy's, and changes neither.
void AmmoPickupC17Proxy::AfterCopy(AmmoPickupC17& pickup) {
    Log::Info("Input: weaponID {}, Number: {}, ammo {}", EnumName(pickup.weaponID), pickup.weaponNumber,
              pickup.ammoToAdd);
}

// Reads the pickup after the paste, so the line shows what arrived. Set beside the "Input" line,
// it shows whether the values survived the trip.
void AmmoPickupC17Proxy::AfterPaste(AmmoPickupC17& pickup) const {
    Log::Info("Output: weaponID {}, Number: {}, ammo {}", EnumName(pickup.weaponID), pickup.weaponNumber,
              pickup.ammoToAdd);
}

void SpinProxy::Describe(Type<SpinProxy>& type) {
    type.Extends<ComponentProxy>().Field("speed", &SpinProxy::speed);
}
TESSERA_CLASS(SpinProxy);

void FPSRigidBodyWalkerProxy::Describe(Type<FPSRigidBodyWalkerProxy>& type) {
    using Self = FPSRigidBodyWalkerProxy;
    type.Extends<ComponentProxy>();
    type.Field("walkSpeed", &Self::walkSpeed).Field("m_SlowWalkSpeed", &Self::m_SlowWalkSpeed);
    type.Field("sprintSpeed", &Self::sprintSpeed).Field("stairHeight", &Self::stairHeight);
}
TESSERA_CLASS(FPSRigidBodyWalkerProxy);

// Scales what the proxy's fields already hold, so they must have been filled from the walker
// first. The walker keeps its own speeds, and `stairHeight` is not scaled. The factor applies once
// per call: two calls without a fresh copy between them would apply it twice.
void FPSRigidBodyWalkerProxy::AfterCopy(FPSRigidBodyWalker&) {
    walkSpeed *= kSpeedGrowth;
    m_SlowWalkSpeed *= kSpeedGrowth;
    sprintSpeed *= kSpeedGrowth;
}

}  // namespace tessera
