/*
 * Tries ten wands and eight energy guns, each as a test of its own with a fresh SetUp(). The
 * unlock and the upgrade flags go into the store first, then the level is entered and the weapon
 * taken in hand. The test fires one shot at a standing target, looks at the fitted pieces, and
 * reloads once time runs at its normal pace again.
 */
#include "game/core/data.h"
#include "game/enemies/framework/stats.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/view/ironsights.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using enum WeaponID;

constexpr std::array kWands{WandFire,   WandIce,  WandLightning, WandEarth, WandArcane,
                            WandShadow, WandWind, WandWater,     WandLight, WandLife};
constexpr std::array kEnergyGuns{RayPistol, EMGun, PulseRifle, PlasmaGun, FusionGun, RayBlaster, ProtonRifle, RailGun};

/// One wand or energy gun, owned with all three upgrades fitted, in a player's hand on the range.
class ArsenalMagicTest : public RangeTest, public testing::WithParamInterface<WeaponID> {
protected:
    void SetUp() override {
        driver();
        Data::WeaponUnlocked(GetParam(), true);
        for (const char* upgrade : {"Upgrade1", "Upgrade2", "Upgrade3"}) {
            for (const char* type : {"Clip", "Scope", "Muzzle"}) {
                const std::string key = fmt::format("{}_{}_{}", EnumName(GetParam()), upgrade, type);
                // Three upgrades of three types with two flags make 18 entries, such as
                // "WandFire_Upgrade1_Clip_unlocked" and "WandFire_Upgrade1_Clip_on".
                for (const char* flag : {"unlocked", "on"}) Store::SetInt(fmt::format("{}_{}", key, flag), 1);
            }
        }
        Enter();
        Take(GetParam());
    }

    bool reloading() { return The<Ironsights>()->reloading; }
};

TEST_P(ArsenalMagicTest, ItHitsATargetShowsItsUpgradesAndRechargesItsCell) {
    const Ref<Object> target = SceneRoot("Targets")->FindChild("Near left target");
    ASSERT_TRUE(target);
    int hits = 0;
    // Counts damage events rather than lost health, so a shot may strike more than once or fell
    // the target and still pass.
    target->Get<Stats>()->onDamage().Add(nullptr, [&](float, Vec3, Vec3) { ++hits; });
    LookAt(target->transform().position() + kUp * 1.69f);

    // The full size, not what is loaded: the check for one less after the shot also proves that
    // the weapon came to hand full.
    const int clip = weapon().bulletsPerClip;
    const int reserve = weapon().ammo;
    Fire();
    EXPECT_GT(hits, 0);
    EXPECT_EQ(weapon().bulletsLeft, clip - 1);
    for (const WeaponAttachment& piece : weapon().AttachmentManager()->Attachment()) {
        EXPECT_TRUE(piece.activeSelf()) << EnumName(piece.upgradeID());
    }

    // A shot that fells the target may bring on a moment of slow motion.
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1; }));
    // The delay between shots has to pass before the reload key is pressed.
    StepSeconds(weapon().fireRate());
    Press("R");
    EXPECT_TRUE(reloading());
    StepSeconds(weapon().reloadTime + 0.1f);
    EXPECT_FALSE(reloading());
    EXPECT_EQ(weapon().bulletsLeft, clip) << "a cell fills whole";
    EXPECT_EQ(weapon().ammo, reserve - 1);
}

// The last argument names each case after its weapon, so a failure reads ".../WandFire" instead of
// ending in an index.
INSTANTIATE_TEST_SUITE_P(Wands, ArsenalMagicTest, testing::ValuesIn(kWands),
                         [](const auto& info) { return EnumName(info.param); });
INSTANTIATE_TEST_SUITE_P(EnergyGuns, ArsenalMagicTest, testing::ValuesIn(kEnergyGuns),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace tessera
