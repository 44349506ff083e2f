#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class BulletPooling;
class HelicopterSoundManager;
class NavMeshAgent;

/// The bombing circle: the helicopter flies round a ring of points that follows the player, dropping a pair of bombs
/// every few seconds.
class HelicopterSecondaryAttack : public Component {
public:
    std::vector<Ref<Object>> eightMovementPoints;
    /// Carries the ring along with the player while the attack runs.
    Ref<Object> auxiliarParentTransform;
    /// Only the first two release bombs.
    std::vector<Ref<Object>> bombInstantiators;
    /// Seconds between two drops.
    float rateToDropBombs = 0;
    Ref<Object> playerTransform;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<BulletPooling> bulletPooling;
    Ref<HelicopterSoundManager> helicopterSoundManager;
    /// Never reset.
    int pointsCounter = 0;
    bool startSecondaryAttack = false;

    static void Describe(Type<HelicopterSecondaryAttack>& type);

    void StartAttack();
    void StopAttack();
    void SetPointsAsChildren();
    /// Another name for `SetPointsAsChildren`, which nothing calls.
    void StartedToFly() { SetPointsAsChildren(); }
    /// Gathers the eight attack points, their parent and the bomb releases, and sets the rate of bombs to its default.
    /// `HelicopterStatesController::SetupHelicopter` calls it; nothing in play does.
    void SetUpHelicopterSecondaryAttack();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void RemovePoints();
    void MoveThroughPoints();
    void SetNextWaypoint();
    void SetPointsToPlayer();
    Routine StartShooting();
    void DropBombs();
};

}  // namespace tessera
