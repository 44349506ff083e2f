#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class AmmoPickupC17;
class EnemyWeapon;
class FPSRigidBodyWalker;
class HealthPickup;
class Stats;

/// Applies the balance of the level in play to its pickups, enemies and player, once as the level starts. A reload
/// starts again from the designed values.
class LevelBalanceManager : public Component {
public:
    static void Describe(Type<LevelBalanceManager>& type);

    /// Fills the lists from the level's parents: "Ammo Pickups", "Enemies", "Health Pickups" and "FPS Player".
    void FindParents();

private:
    void OnFirstFrame() override;

    Ref<Object> ammoPickupsParent;
    Ref<Object> enemiesParent;
    Ref<Object> healthPacksParent;
    Ref<Object> FPSPlayer;
    std::vector<Ref<AmmoPickupC17>> ammoPickupsC17;
    std::vector<Ref<EnemyWeapon>> enemiesWeapon;
    std::vector<Ref<Stats>> enemiesStats;
    std::vector<Ref<HealthPickup>> healthPickups;
    Ref<FPSRigidBodyWalker> ridigBodyWalker;
};

}  // namespace tessera
