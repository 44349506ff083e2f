/*
 * Gathers its children as spawn points on the first frame, then runs an endless routine that
 * spawns at a random one whenever the interval has passed. Only a successful spawn restarts the
 * interval, so a failed one is tried again at the next check.
 */
#include "game/enemies/agent_spawner.h"

#include "engine/math/random.h"
#include "engine/scene/spawn.h"

namespace tessera {

void AgentSpawner::Describe(Type<AgentSpawner>& type) {
    type.Field("agentPrefab", &AgentSpawner::agentPrefab).Field("spawnInterval", &AgentSpawner::spawnInterval);
    type.State("timeAtLastSpawn", &AgentSpawner::timeAtLastSpawn).State("spawnPoints", &AgentSpawner::spawnPoints);
}
TESSERA_CLASS(AgentSpawner);

void AgentSpawner::OnFirstFrame() {
    spawnPoints.clear();
    // This must happen before the first spawn, since the copies become children too and would be
    // taken for points.
    for (const Ref<Object>& child : object().children()) spawnPoints.push_back(child->transform());
    timeAtLastSpawn = Time::Now();
    if (!spawnPoints.empty()) StartRoutine("SpawnNewAgents", SpawnNewAgents());
}

Routine AgentSpawner::SpawnNewAgents() {
    while (true) {
        // The comparison is strict: with an interval of 5, a check at exactly 5 seconds waits for
        // the next one.
        if (Time::Now() - timeAtLastSpawn > spawnInterval) {
            // A point that has gone since spawns nothing this time, and the next check tries again.
            if (const Ref<Transform> point = Random::Pick(spawnPoints)) SpawnAt(*point);
        }
        co_await Seconds(kCheckSeconds);
    }
}

void AgentSpawner::SpawnAt(const Transform& point) {
    const Quat facing = FromEuler({0, Random::Range(0.0f, 360.0f), 0});
    if (Spawn(agentPrefab, point.position(), facing, object())) timeAtLastSpawn = Time::Now();
}

}  // namespace tessera
