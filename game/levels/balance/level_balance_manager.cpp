/*
 * Applies the active level's balance percentages to the pickups, enemies and player of the scene.
 * `FindParents` fills the lists by looking below named objects, and `OnFirstFrame` works from the
 * stored lists without searching again. Amounts, damage and health change by whole steps, while
 * the player's speeds change by the exact fraction.
 */
#include "game/levels/balance/level_balance_manager.h"

#include "engine/scene/find.h"
#include "game/core/scene_names.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/balance/balance_central.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/movement/fps_rigid_body_walker.h"

namespace tessera {
namespace {

/// What `percent` adds to `value`, cut to a whole number toward zero.
float WholeShare(float percent, float value) {
    // 15 percent of 30 is 4.5 and gives 4, and -15 percent gives -4. A share below one is lost: 10
    // percent of 5 adds nothing.
    return static_cast<float>(static_cast<int>(percent * value / 100));
}

template <class T>
std::vector<Ref<T>> Below(const Ref<Object>& parent) {
    // A parent that was not found gives an empty list, so its part of the balancing is skipped.
    return parent ? parent->GetAllBelow<T>(Search::All) : std::vector<Ref<T>>();
}

}  // namespace

void LevelBalanceManager::Describe(Type<LevelBalanceManager>& type) {
    using Self = LevelBalanceManager;
    type.Field("ammoPickupsParent", &Self::ammoPickupsParent)
        .Field("enemiesParent", &Self::enemiesParent)
        .Field("healthPacksParent", &Self::healthPacksParent)
        .Field("FPSPlayer", &Self::FPSPlayer)
        .Field("ammoPickupsC17", &Self::ammoPickupsC17)
        .Field("enemiesWeapon", &Self::enemiesWeapon)
        .Field("enemiesStats", &Self::enemiesStats)
        .Field("healthPickups", &Self::healthPickups)
        .Field("ridigBodyWalker", &Self::ridigBodyWalker);
    type.Method("FindParents", &Self::FindParents);
    // Before the enemies' health and guns take their designed values.
    type.Runs(Order::Early, Phase::FirstFrame);
}
TESSERA_CLASS(LevelBalanceManager);

void LevelBalanceManager::FindParents() {
    ammoPickupsParent = Find::ByName("Ammo Pickups", Search::All);
    enemiesParent = Find::ByName("Enemies", Search::All);
    healthPacksParent = Find::ByName("Health Pickups", Search::All);
    FPSPlayer = Find::ByName(ObjectName::kPlayer, Search::All);
    ammoPickupsC17 = Below<AmmoPickupC17>(ammoPickupsParent);
    enemiesWeapon = Below<EnemyWeapon>(enemiesParent);
    enemiesStats = Below<Stats>(enemiesParent);
    healthPickups = Below<HealthPickup>(healthPacksParent);
    // The first walker below the player is taken, or an empty reference if there is none.
    ridigBodyWalker = AtOrEmpty(Below<FPSRigidBodyWalker>(FPSPlayer), 0);
}

void LevelBalanceManager::OnFirstFrame() {
    const Ref<BalanceCentral> balance = BalanceCentral::Instance();
    // Without a balance component every value stays as designed.
    if (!balance) return;
    for (const Ref<AmmoPickupC17>& pickup : ammoPickupsC17) {
        // Each change builds on the present value, so this must run once per scene: 10 percent on
        // 100 gives 110, and a second run would give 121. Entries that have gone empty are
        // skipped.
        if (pickup) pickup->ammoToAdd += static_cast<int>(WholeShare(balance->GetAmmoDrops(), pickup->ammoToAdd));
    }
    for (const Ref<EnemyWeapon>& gun : enemiesWeapon) {
        // The share is worked out from the damage before the change: 25 percent on 30 adds 7, not
        // 7.5, and sets 37.
        if (gun) gun->SetDamage(gun->damage() + WholeShare(balance->GetAIDamage(), gun->damage()));
    }
    for (const Ref<Stats>& health : enemiesStats) {
        if (health)
            health->SetMaxHealth(health->MaxHealth() + WholeShare(balance->GetAIHealthPoints(), health->MaxHealth()));
    }
    for (const Ref<HealthPickup>& pickup : healthPickups) {
        if (pickup) pickup->healthToAdd += WholeShare(balance->GetHealthPacks(), pickup->healthToAdd);
    }
    if (ridigBodyWalker) {
        const float speed = balance->GetPlayerSpeed();
        // Speeds are small, so the share is not cut to a whole number: 5 percent of 6 is 0.3,
        // which `WholeShare` would turn into 0. Both speeds take the same percentage, which keeps
        // the ratio between walking and sprinting.
        ridigBodyWalker->walkSpeed += speed * ridigBodyWalker->walkSpeed / 100;
        ridigBodyWalker->sprintSpeed += speed * ridigBodyWalker->sprintSpeed / 100;
    }
}

}  // namespace tessera
