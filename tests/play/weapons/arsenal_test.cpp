#include "engine/reflect/enums.h"
#include "game/core/data.h"
#include "game/enemies/framework/stats.h"
#include "game/player/inventory/player_weapon_settings.h"
#include "game/player/view/ironsights.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

using enum WeaponID;

/// From how far a weapon is tried.
enum class Reach { Gun, Blade };
/// What the reload key does with it.
enum class Loads { ByClip, ByShell, Never };

struct Arm {
    WeaponID id;
    Reach reach;
    Loads loads;
};

/// Every weapon of the game, one row each, in the order of `settings/weapons.json`.
// clang-format off
constexpr Arm kArsenal[] = {
    // The first six.
    {TommyGun, Reach::Gun, Loads::ByClip},
    {SwatRifle, Reach::Gun, Loads::ByClip},
    {Crossbow, Reach::Gun, Loads::ByClip},
    {Glock, Reach::Gun, Loads::ByClip},
    {LaserCannon, Reach::Gun, Loads::ByClip},
    {ArmySniper, Reach::Gun, Loads::ByShell},
    // Firearms.
    {M1911, Reach::Gun, Loads::ByClip},
    {LugerPistol, Reach::Gun, Loads::ByClip},
    {Handgun9mm, Reach::Gun, Loads::ByClip},
    {MP5, Reach::Gun, Loads::ByClip},
    {MiniUzi, Reach::Gun, Loads::ByClip},
    {AK47, Reach::Gun, Loads::ByClip},
    {AK_47, Reach::Gun, Loads::ByClip},
    {M15, Reach::Gun, Loads::ByClip},
    {M4, Reach::Gun, Loads::ByClip},
    {AUG, Reach::Gun, Loads::ByClip},
    {SCAR, Reach::Gun, Loads::ByClip},
    {Shotgun, Reach::Gun, Loads::ByShell},
    {HeavyShotgun, Reach::Gun, Loads::ByShell},
    {GrenadeLauncher, Reach::Gun, Loads::ByShell},
    {Musket, Reach::Gun, Loads::ByClip},
    {HuntingRifle, Reach::Gun, Loads::ByShell},
    {Sniper, Reach::Gun, Loads::ByShell},
    {Barrett50, Reach::Gun, Loads::ByClip},
    // Blades.
    {Machete, Reach::Blade, Loads::Never},
    {Sword, Reach::Blade, Loads::Never},
    {RedSword, Reach::Blade, Loads::Never},
    {BlueSword, Reach::Blade, Loads::Never},
    {Katana, Reach::Blade, Loads::Never},
    {DualBlade, Reach::Blade, Loads::Never},
    {Saber, Reach::Blade, Loads::Never},
    {GreenSaber, Reach::Blade, Loads::Never},
    // Bows and crossbows.
    {Bow, Reach::Gun, Loads::ByClip},
    {FireBow, Reach::Gun, Loads::ByClip},
    {IceBow, Reach::Gun, Loads::ByClip},
    {PlasmaBow, Reach::Gun, Loads::ByClip},
    {SimpleCrossbow, Reach::Gun, Loads::ByClip},
    {RepeatingCrossbow, Reach::Gun, Loads::ByClip},
    // Wands.
    {WandFire, Reach::Gun, Loads::ByClip},
    {WandIce, Reach::Gun, Loads::ByClip},
    {WandLightning, Reach::Gun, Loads::ByClip},
    {WandEarth, Reach::Gun, Loads::ByClip},
    {WandArcane, Reach::Gun, Loads::ByClip},
    {WandShadow, Reach::Gun, Loads::ByClip},
    {WandWind, Reach::Gun, Loads::ByClip},
    {WandWater, Reach::Gun, Loads::ByClip},
    {WandLight, Reach::Gun, Loads::ByClip},
    {WandLife, Reach::Gun, Loads::ByClip},
    // Energy guns.
    {RayPistol, Reach::Gun, Loads::ByClip},
    {EMGun, Reach::Gun, Loads::ByClip},
    {PulseRifle, Reach::Gun, Loads::ByClip},
    {PlasmaGun, Reach::Gun, Loads::ByClip},
    {RayBlaster, Reach::Gun, Loads::ByClip},
    {FusionGun, Reach::Gun, Loads::ByClip},
    {ProtonRifle, Reach::Gun, Loads::ByClip},
    {RailGun, Reach::Gun, Loads::ByClip},
};
// clang-format on

constexpr float kGunDistance = 12;
constexpr float kBladeDistance = 1.4f;
constexpr float kToughness = 1e7f;
/// Of the target's chest, above its root.
constexpr Vec3 kChest{0, 1.69f, 0};
constexpr int kTries = 3;

class ArsenalTest : public RangeTest {
protected:
    void SetUp() override {
        driver();
        for (const Arm& arm : kArsenal) Data::WeaponUnlocked(arm.id, true);
        Enter();
        target_ = ObjectNamed("Near left target");
        stats_ = target_->Get<Stats>();
        // It must not tip over between two weapons.
        stats_->SetMaxHealth(kToughness);
        stats_->Set();
    }

    /// Draws it by its number key, or by the pad's next button beyond the ninth.
    void Draw(WeaponID id) {
        const int place = Place(id);
        ASSERT_GE(place, 0) << "it is not carried";
        if (place <= 9) {
            Press(place == 0 ? "H" : std::to_string(place));
        } else {
            for (int turns = 0; turns < inventory().Count() && Place(weapon().id) != place; ++turns) {
                PressPad("dpright");
                StepSeconds(kSwitchSeconds);
            }
        }
        StepSeconds(kSwitchSeconds);
        ASSERT_EQ(weapon().id, id);
    }

    int Place(WeaponID id) {
        const auto found = std::ranges::find(inventory().weapons, inventory()[id]);
        return found == inventory().weapons.end() ? -1 : static_cast<int>(found - inventory().weapons.begin());
    }

    /// Whether the target lost health within a few pulls of the trigger.
    bool Hits(const Arm& arm) {
        const float distance = arm.reach == Reach::Blade ? kBladeDistance : kGunDistance;
        const Vec3 root = target_->transform().position();
        StandAt(root - kForward * distance);
        LookAt(root + kChest);
        const float before = stats_->Health();
        for (int pull = 0; pull < kTries && stats_->Health() == before; ++pull) {
            Fire();
            StepSeconds(std::max(weapon().fireRate(), weapon().meleeSwingDelay) + kSettleSeconds);
        }
        return stats_->Health() < before;
    }

    void ExpectReload(const Arm& arm) {
        Weapon& held = weapon();
        // A row of shots may have set off a reload of its own.
        StepSeconds(held.reloadTime + held.reloadLastTime);
        const int clip = held.bulletsPerClip;
        if (arm.loads == Loads::Never) {
            // Its swings use nothing, so there is never anything to load.
            const int left = held.bulletsLeft, reserve = held.ammo;
            Press("R");
            EXPECT_FALSE(The<Ironsights>()->reloading);
            StepSeconds(held.reloadTime + kSettleSeconds);
            EXPECT_EQ(held.bulletsLeft, left);
            EXPECT_EQ(held.ammo, reserve);
            return;
        }
        const int missing = std::min(2, clip);
        held.bulletsLeft = clip - missing;
        const int reserve = held.ammo;
        Press("R");
        EXPECT_TRUE(The<Ironsights>()->reloading);
        // A shell goes in at once, and a clip at the end.
        EXPECT_EQ(held.bulletsLeft, clip - missing + (arm.loads == Loads::ByShell ? 1 : 0));
        const int steps = arm.loads == Loads::ByShell ? missing : 1;
        StepSeconds(held.reloadTime * static_cast<float>(steps) + held.reloadLastTime + kSettleSeconds);
        EXPECT_EQ(held.bulletsLeft, clip);
        EXPECT_EQ(held.ammo, reserve - missing);
        EXPECT_FALSE(The<Ironsights>()->reloading);
    }

    Ref<Object> target_;
    Ref<Stats> stats_;

private:
    static constexpr float kSwitchSeconds = 1.2f;
    static constexpr float kSettleSeconds = 0.3f;
};

TEST_F(ArsenalTest, EveryWeaponComesToHandHitsATargetAndReloads) {
    // The table holds the whole arsenal: each weapon that the game knows but the empty hand, once.
    const auto known = std::ranges::count_if(inventory().Settings()->Weapons(), [](const Ref<Weapon>& weapon) {
        return weapon && weapon->id != WeaponID::Unarmed;
    });
    EXPECT_EQ(std::size(kArsenal), static_cast<size_t>(known));
    EXPECT_EQ(std::size(kArsenal) + 1, static_cast<size_t>(inventory().Count()));
    for (const Arm& arm : kArsenal) {
        SCOPED_TRACE(EnumName(arm.id));
        Draw(arm.id);
        if (weapon().id != arm.id) continue;
        EXPECT_TRUE(Hits(arm));
        ExpectReload(arm);
    }
}

}  // namespace
}  // namespace tessera
