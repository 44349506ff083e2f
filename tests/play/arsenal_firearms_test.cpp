/*
 * Compares the firearms of each family in pairs, so that a higher price always buys some
 * advantage. Every weapon is spawned from the inventory and reduced to a few figures, which are
 * then compared with those of each cheaper one before it.
 */
#include "game/player/inventory/weapon_stats.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using enum WeaponID;

/// The firearms by the family that they are built on, each from the cheapest up.
const std::vector<std::vector<WeaponID>> kFamilies = {
    {Glock, Handgun9mm, M1911, LugerPistol},
    {TommyGun, SwatRifle, Musket, MiniUzi, MP5, AK47, M15, AK_47, M4, AUG, SCAR},
    {Shotgun, HeavyShotgun, GrenadeLauncher},
    {ArmySniper, HuntingRifle, Sniper, Barrett50},
};

/// What a firearm does with a magazine, as the shop's numbers and the hand show it.
struct Merits {
    int cost = 0;
    // For a whole shot: the damage of one projectile times the number of projectiles.
    int damage = 0;
    float delay = 0;
    float range = 0;
    int clip = 0;

    // One strict gain is enough, and equal figures are no gain. A shorter delay is the better one,
    // hence the reversed comparison. Cost is left out, since the test checks it separately.
    bool BeatsOnSomething(const Merits& other) const {
        return damage > other.damage || delay < other.delay || range > other.range || clip > other.clip;
    }
};

using ArsenalFirearmsTest = RangeTest;

TEST_F(ArsenalFirearmsTest, InEachFamilyADearerFirearmCostsMoreAndBeatsEveryCheaperOneAtSomething) {
    const auto merits = [&](WeaponID id) {
        const Ref<Weapon> weapon = inventory().SpawnWeapon(id);
        // Throws because GoogleTest's fatal assertions cannot be used in a function that returns a
        // value.
        if (!weapon || !weapon->Stats()) throw Error("{} is not listed with its stats", EnumName(id));
        return Merits{weapon->Stats()->WeaponCost(), weapon->damage() * weapon->projectileCount, weapon->fireRate(),
                      weapon->range(), weapon->bulletsPerClip};
    };
    for (const std::vector<WeaponID>& family : kFamilies) {
        // Starts at 1, as the first has nothing cheaper to beat; a family of four gives 1 + 2 + 3
        // = 6 pairs.
        for (int dear = 1; dear < Size(family); ++dear) {
            const Merits dearer = merits(family[dear]);
            for (int cheap = 0; cheap < dear; ++cheap) {
                SCOPED_TRACE(fmt::format("{} over {}", EnumName(family[dear]), EnumName(family[cheap])));
                const Merits cheaper = merits(family[cheap]);
                // Strictly greater, so a new firearm must be listed at its place by price, and two
                // of equal cost fail.
                EXPECT_GT(dearer.cost, cheaper.cost);
                EXPECT_TRUE(dearer.BeatsOnSomething(cheaper));
            }
        }
    }
}

}  // namespace
}  // namespace tessera
