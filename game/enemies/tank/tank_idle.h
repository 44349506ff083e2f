#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class AttackController;
class NavMeshAgent;
class TankAIController;
class TankStateController;

/// The tank at leisure: it drives from one patrol point to another at random, keeps its gun forward, and runs the
/// search for a player that it has lost.
class TankIdle : public Component {
public:
    /// Within this many units a patrol point counts as reached.
    static constexpr float kReachedPoint = 5;
    /// The search is over this near the player's last known place.
    static constexpr float kReachedMarker = 4;
    /// Game seconds that a search lasts at most.
    static constexpr float kSearchSeconds = 10;
    /// Radians a second at which the gun swings back to the front.
    static constexpr float kRestTurn = 8;

    std::vector<Ref<Transform>> wayPoints;
    int lastIndex = 0;
    /// A return from the search is pending.
    bool waitingToFoundTarget = false;
    /// Taken on the first frame with the other parts of the tank, so its state shows them all; nothing reads it.
    Ref<TankAIController> _tankAIController;
    Ref<TankStateController> _tankStateController;
    Ref<AttackController> _attackController;
    /// Taken on the first frame with the other parts, like `_tankAIController`; nothing reads it.
    Ref<NavMeshAgent> _agent;
    Ref<Transform> _tankHead;

    static void Describe(Type<TankIdle>& type);

    void ChooseWayPoint();
    void IsNotAiming();
    void IsAISearching();
    void IsAIIdle() {
        ChooseWayPoint();
        IsNotAiming();
    }

private:
    void OnFirstFrame() override;

    void EndSearch();
    Routine ReturnToIdle();
};

}  // namespace tessera
