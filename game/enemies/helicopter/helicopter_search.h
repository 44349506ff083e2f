#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace tessera {

class HelicopterStatesController;
class NavMeshAgent;

/// Flies a round of search points about the place where the player was lost, looking out from the turret, for a while.
/// Between searches the points travel with the helicopter; a search leaves them where they are.
class HelicopterSearch : public Component {
public:
    std::vector<Ref<Object>> searchingWaypointsList;
    Ref<Object> searchingWaypointsParentTransform;
    LayerMask layerMask;
    float secondsToStopSearching = 0;
    Ref<HelicopterStatesController> helicopterStates;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Object> playerTransform;
    Ref<Object> turretPointTransform;
    float chaseDistance = 0;
    /// Never reset: each search goes on from the point that the last one was heading for.
    int waypointsCounter = 0;
    /// True while a search runs.
    bool startFlying = false;

    static void Describe(Type<HelicopterSearch>& type);

    void StartSearching();
    void StopSearching();
    void SetWaypointsAsChildren();
    /// Another name for `SetWaypointsAsChildren`, which nothing calls.
    void StartedToFly() { SetWaypointsAsChildren(); }
    /// Gathers the search waypoints and their parent, and sets how long a search lasts to its default.
    /// `HelicopterStatesController::SetupHelicopter` calls it; nothing in play does.
    void SetUpHelicopterSearch();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void RemoveWaypoints();
    void SetNextWaypoint();
    void MoveThroughWaypoints();
    void PlayerIsInSight();
    Routine StopSearchingByTime();

    std::optional<CastHit> hit;
};

}  // namespace tessera
