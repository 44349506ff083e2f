#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace tessera {

class HelicopterStatesController;
class NavMeshAgent;

/// Flies after the player while the player is in sight; when something stands between them, it gives up.
class HelicopterChase : public Component {
public:
    Ref<Object> playerTransform;
    LayerMask layerMask;
    Ref<HelicopterStatesController> helicopterStates;
    Ref<Object> turretPointTransform;
    Ref<NavMeshAgent> navMeshAgent;
    /// The controller's, as it was on the first frame: the reach of the look.
    float chaseDistance = 0;
    bool startChasing = false;

    static void Describe(Type<HelicopterChase>& type);

    void StartChasing();
    void StopChasing();
    Ref<Object> GetPlayerTransform() const { return playerTransform; }
    /// Finds the player. `HelicopterStatesController::SetupHelicopter` calls it; nothing in play does.
    void SetUpHelicopterchase();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlayerIsInSight();
    void ChasePlayer();

    std::optional<CastHit> hit;
};

}  // namespace tessera
