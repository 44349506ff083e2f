#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

/// Keeps agents coming: now and then a copy of its template appears at one of its children, chosen at random, facing
/// any way. The copies become its children too, though never places to spawn at.
class AgentSpawner : public Component {
public:
    /// Game seconds between two checks for a spawn.
    static constexpr float kCheckSeconds = 1;

    Ref<Object> agentPrefab;
    /// Game seconds that must pass, and a little more, from one spawn to the next.
    float spawnInterval = 5;
    float timeAtLastSpawn = 0;
    std::vector<Ref<Transform>> spawnPoints;

    static void Describe(Type<AgentSpawner>& type);

private:
    void OnFirstFrame() override;

    Routine SpawnNewAgents();
    void SpawnAt(const Transform& point);
};

}  // namespace tessera
