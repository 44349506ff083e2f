#pragma once

#include <string>
#include <vector>

namespace tessera {

class GameObjectProxy;
class Object;

/// The generations of the level objects' templates. The numbers are part of the level data and never change.
enum class RecognizedType {
    Unrecognized = 0,
    C10Enemy = 1,
    C18Enemy = 2,
    C16Enemy = 3,
    C10WeaponPickup = 4,
    C17WeaponPickup = 5,
    C18WeaponPickup = 6,
    C10AmmoPickup = 7,
    C17AmmoPickup = 8,
    C20AmmoPickup = 9,
    C10HealthPickup = 10,
    C20HealthPickup = 11,
    C10AmmoPickupStyle2 = 12,
    C17AmmoPickupStyle2 = 13,
    C10ExplosiveBarrel = 14,
    C16ExplosiveBarrelType2 = 15,
    C18SpiderBot = 16,
    C18_1SpiderBot = 17,
    C16SpiderBot = 18,
    C18aSpiderBot = 19,
    C16_3SpiderBot = 20,
    C10SpiderBot = 21,
    C10Ragdoll = 22,
    C10Pickup_Shotgun = 23,
};

/// Tells a level object's template generation by its exact, ordered list of component names.
class GameObjectIdentifier {
public:
    using Names = std::vector<std::string>;

    GameObjectIdentifier();

    /// The first generation whose list equals `componentNames`; `Unrecognized` when none does.
    RecognizedType Identify(const Names& componentNames) const;
    RecognizedType Identify(const Object& object) const;
    /// Every entry counts, ignored ones too, so a copy identifies as its original.
    RecognizedType Identify(const GameObjectProxy& proxy) const;

private:
    /// One list per generation, indexed by its number; shared by every identifier.
    const std::vector<Names>& recognizedTypes_;
};

}  // namespace tessera
