/*
 * Fills copies of newer weapon, ammunition and health pickup templates with the settings of older
 * ones. The converters take the identity, in most cases the placement too, and then the few values
 * that say what the pickup gives. Where the older class differs, its weapon number is turned into
 * a WeaponID. Some also log both component lists, which helps to check the entry numbers used
 * here.
 */
#include "engine/base/log.h"
#include "game/leveldata/converters/conversion_steps.h"
#include "game/leveldata/converters/converter.h"
#include "game/leveldata/proxies/engine_proxies.h"
#include "game/leveldata/proxies/level_proxies.h"

namespace tessera {

namespace {

using namespace conversion;

/// The older pickups name their weapon by its number.
void TakeAmmo(const AmmoPickupProxy& before, AmmoPickupC17Proxy& after) {
    // The cast checks nothing, so the values of WeaponID have to go on matching the older weapon
    // numbers.
    after.weaponID = static_cast<WeaponID>(before.weaponNumber);
    after.ammoToAdd = before.ammoToAdd;
}

/// Each entry's text form followed by ", ".
std::string EntryList(const GameObjectProxy& proxy) {
    // The last entry gets its separator too: a Transform and an ignored MeshFilter give
    // "Transform, ignored MeshFilter, ".
    std::string list;
    for (const ComponentDetails& entry : proxy.slots()) list += entry.ToString() + ", ";
    return list;
}

}  // namespace

// Entry numbers here are places in the generations' component lists.
GameObjectProxy& C10toC17WeaponPickup::ConvertC10ToC17WeaponPickup(const GameObjectProxy& old, GameObjectProxy& fresh) {
    Log::Info("C10 components length: {}", old.slots().size());
    for (const ComponentDetails& entry : old.slots()) Log::Info("{}", entry.ToString());
    Log::Info("C17 components length: {}", fresh.slots().size());
    TakeIdentityAndPlace(old, fresh);
    // The pickup sits at entry 2 in the old list and at entry 3 in the new one. If either is
    // missing, the template's weapon stays.
    Carry<WeaponPickupProxy, WeaponPickupC17Proxy>(old, 2, fresh, 3,
                                                   [](const WeaponPickupProxy& before, WeaponPickupC17Proxy& after) {
                                                       after.weaponID = static_cast<WeaponID>(before.weaponNumber);
                                                   });
    return fresh;
}

GameObjectProxy& C17toC18WeaponPickup::ConvertC17ToC18WeaponPickup(const GameObjectProxy& old, GameObjectProxy& fresh) {
    // TakeIdentityAndPlace would not do here: it hands over the whole old transform, rotation and
    // scale included.
    TakeIdentity(old, fresh);
    // The newer pickup spins one unit higher; it keeps the template's rotation and scale.
    Carry<TransformProxy, TransformProxy>(old, 0, fresh, 0, [](const TransformProxy& before, TransformProxy& after) {
        // Written into fresh's own transform, so old is unchanged. A pickup at (2, 0, 5) moves to
        // (2, 1, 5).
        after.position = before.position + Vec3{0, 1, 0};
    });
    return fresh;
}

GameObjectProxy& C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    Carry<AmmoPickupProxy, AmmoPickupC17Proxy>(old, 2, fresh, 3, TakeAmmo);
    return fresh;
}

// The same conversion under a second class and operation name, because kPairs lists the style 2
// boxes with a converter of their own.
GameObjectProxy& C10toC17AmmoPickup1::ConvertC10ToC17AmmoPickup1(const GameObjectProxy& old, GameObjectProxy& fresh) {
    return C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup(old, fresh);
}

GameObjectProxy& C17toC20AmmoPickup::ConvertC17ToC20AmmoPickup(const GameObjectProxy& old, GameObjectProxy& fresh) {
    Log::Info("C17Components: {},{}", old.slots().size(), EntryList(old));
    Log::Info("C20Components: {},{}", fresh.slots().size(), EntryList(fresh));
    TakeIdentityAndPlace(old, fresh);
    // Both sides are the same class, but only these two values are carried; whatever else the
    // proxy holds stays the template's.
    Carry<AmmoPickupC17Proxy, AmmoPickupC17Proxy>(old, 3, fresh, 3,
                                                  [](const AmmoPickupC17Proxy& before, AmmoPickupC17Proxy& after) {
                                                      after.weaponID = before.weaponID;
                                                      after.ammoToAdd = before.ammoToAdd;
                                                  });
    return fresh;
}

GameObjectProxy& C10toC20HealthPickup::ConvertC10Toc20HealthPickup(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    // The pickup goes from entry 3 to entry 1, and an old object without one leaves the template's
    // values.
    CopyValues<HealthPickupProxy>(old, 3, fresh, 1);
    return fresh;
}

}  // namespace tessera
