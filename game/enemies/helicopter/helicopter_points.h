#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class NavMeshAgent;

// The rounds of points that the helicopter flies: its patrol, its search and the ring of its bombing circle. Each round
// goes on from the point where the last one stopped, and begins again after its last point.

/// Heads the agent for point `index` of the round; false, and nothing done, when there is no such point or no agent.
bool HeadForPoint(const Ref<NavMeshAgent>& agent, const std::vector<Ref<Object>>& points, int index);

/// Once the agent has at most `reach` left of its path, `index` moves on to the round's next point; true when it did.
bool PassedPoint(const Ref<NavMeshAgent>& agent, const std::vector<Ref<Object>>& points, int& index, float reach);

/// Moves every point of a round under `parent`, keeping where it stands in the world.
void MovePointsUnder(const std::vector<Ref<Object>>& points, const Ref<Object>& parent);

}  // namespace tessera
