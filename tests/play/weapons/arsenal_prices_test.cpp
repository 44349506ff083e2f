/*
 * Checks the shop's balance from the weapon settings alone, without firing a shot. The family
 * table says which weapons compete; one test holds it against the settings in both directions, the
 * other ranks each family by price and compares its members pair by pair. A weapon added to the
 * settings therefore needs a place in exactly one family, a price that no other member has, and
 * some advantage over each cheaper member.
 */
#include "engine/reflect/enums.h"
#include "game/player/inventory/player_weapon_settings.h"
#include "game/player/inventory/weapon_stats.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using enum WeaponID;

/// Weapons that a player weighs against one another in the shop, in any order.
struct Family {
    std::string_view name;
    std::vector<WeaponID> members;
};

// clang-format off
const Family kFamilies[] = {
    {"pistols", {Glock, M1911, LugerPistol, Handgun9mm}},
    {"submachine guns", {TommyGun, MP5, MiniUzi}},
    {"rifles", {SwatRifle, Musket, AK47, AK_47, M15, M4, AUG, SCAR}},
    {"shotguns", {Shotgun, HeavyShotgun, GrenadeLauncher}},
    {"sniper rifles", {ArmySniper, HuntingRifle, Sniper, Barrett50}},
    {"blades", {Machete, Sword, RedSword, BlueSword, Katana, DualBlade, Saber, GreenSaber}},
    {"bows", {Bow, FireBow, IceBow, PlasmaBow}},
    {"crossbows", {SimpleCrossbow, Crossbow, RepeatingCrossbow}},
    {"wands", {WandFire, WandIce, WandLightning, WandEarth, WandArcane, WandShadow, WandWind, WandWater, WandLight,
               WandLife}},
    {"energy guns", {LaserCannon, RayPistol, EMGun, PulseRifle, PlasmaGun, RayBlaster, FusionGun, ProtonRifle, RailGun}},
};
// clang-format on

/// A weapon's price and its numbers before any upgrade.
struct Merits {
    WeaponID id{};
    int cost = 0;
    /// Of one pull of the trigger: every pellet of a shotgun counts.
    int damage = 0;
    // Seconds between shots, so the smaller number is the better one.
    float delay = 0;
    float range = 0;
    int clip = 0;

    // The comparisons are strict and leave out the price: two weapons with equal numbers do not
    // beat each other, and one point more in a single number is enough.
    bool BeatsOnSomething(const Merits& other) const {
        return damage > other.damage || delay < other.delay || range > other.range || clip > other.clip;
    }
    std::string Label() const {
        return fmt::format("{} (costs {}, damage {}, delay {}, range {}, clip {})", EnumName(id), cost, damage, delay,
                           range, clip);
    }
};

class ArsenalPricesTest : public RangeTest {
protected:
    const PlayerWeaponSettings& settings() { return *inventory().Settings(); }

    /// Its members from the cheapest up; one that is not listed with its stats fails the test.
    std::vector<Merits> Ranked(const Family& family) {
        std::vector<Merits> ranked;
        for (const WeaponID id : family.members) {
            const Ref<Weapon> weapon = settings()[id];
            if (!weapon || !weapon->Stats()) {
                ADD_FAILURE() << EnumName(id) << " is not listed with its stats";
                // The rest of the family is still ranked, so one gap in the settings does not hide
                // the other results.
                continue;
            }
            // Eight pellets of 12 damage count as 96, which sets a shotgun against a single heavy
            // round on equal terms.
            ranked.push_back({id, weapon->Stats()->WeaponCost(), weapon->damage() * weapon->projectileCount,
                              weapon->fireRate(), weapon->range(), weapon->bulletsPerClip});
        }
        std::ranges::sort(ranked, {}, &Merits::cost);
        return ranked;
    }
};

TEST_F(ArsenalPricesTest, EveryWeaponButTheEmptyHandBelongsToOneFamily) {
    std::map<WeaponID, int> families;
    for (const Family& family : kFamilies) {
        for (const WeaponID id : family.members) ++families[id];
    }
    for (const Ref<Weapon>& weapon : settings().Weapons()) {
        if (!weapon || weapon->id == Unarmed) continue;
        // The subscript adds a missing weapon with a count of 0, so one without a family fails
        // here just as one in two families does.
        EXPECT_EQ(families[weapon->id], 1) << EnumName(weapon->id);
        // Erased whether or not the check passed, so what remains for the last loop is in the
        // table but not in the settings. A weapon listed twice in the settings would find 0 the
        // second time and fail.
        families.erase(weapon->id);
    }
    for (const auto& [id, count] : families) ADD_FAILURE() << EnumName(id) << " is in a family but not in the game";
}

TEST_F(ArsenalPricesTest, InEachFamilyADearerWeaponBeatsEveryCheaperOneAtSomething) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const std::vector<Merits> ranked = Ranked(family);
        for (int dearer = 1; dearer < Size(ranked); ++dearer) {
            // Neighbours alone would not do, because beating is not transitive. With equal delay
            // and range, take A (damage 20, clip 10), B (damage 10, clip 30) and C (damage 15,
            // clip 10) by rising price: B beats A and C beats B, yet C has nothing over A. Four
            // pistols make six pairs.
            for (int cheaper = 0; cheaper < dearer; ++cheaper) {
                // The list is sorted by price, so this fails only on a tie.
                EXPECT_LT(ranked[cheaper].cost, ranked[dearer].cost)
                    << EnumName(ranked[cheaper].id) << " and " << EnumName(ranked[dearer].id) << " cost the same";
                EXPECT_TRUE(ranked[dearer].BeatsOnSomething(ranked[cheaper]))
                    << ranked[dearer].Label() << " is no better than " << ranked[cheaper].Label();
            }
        }
    }
}

}  // namespace
}  // namespace tessera
