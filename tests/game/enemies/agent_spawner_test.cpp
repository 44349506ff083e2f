/*
 * Builds a spawner from JSON, lets game time pass and counts the clones it has made. The spawner
 * looks at its interval once a second, so the times stepped here fall between checks and not on
 * them.
 */
#include "game/enemies/agent_spawner.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// A spawner of plain markers, with two places to spawn at.
class AgentSpawnerTest : public SceneTest {
protected:
    // The points lie ten units apart along x, the first at the origin. With no points the child
    // list stays empty.
    Ref<AgentSpawner> Make(float interval, int points) {
        std::string children;
        for (int point = 0; point < points; ++point) {
            children +=
                fmt::format(R"({}{{"name": "Point {}", "position": [{}, 0, 0]}})", point ? "," : "", point, point * 10);
        }
        return Build(fmt::format(R"([
            {{"name": "Spawner", "components": {{"AgentSpawner": {{"agentPrefab": "/Agent", "spawnInterval": {}}}}},
             "children": [{}]}},
            {{"name": "Agent"}}])",
                                 interval, children))
            ->Get<AgentSpawner>();
    }
    // The suffix keeps the prefab object itself out of the count.
    static int Spawned() { return Size(Find::AllByName("Agent(Clone)")); }
};

TEST_F(AgentSpawnerTest, EachCheckASecondApartSpawnsOnceTheIntervalHasPassed) {
    const Ref<AgentSpawner> spawner = Make(0, 2);
    Step();
    EXPECT_EQ(Spawned(), 0) << "no time has passed at the first check";
    // Checks at 1, 2 and 3 s each spawn one; the fourth is not reached.
    StepSeconds(3.5f);
    EXPECT_EQ(Spawned(), 3);
    for (const Ref<Object>& agent : Find::AllByName("Agent(Clone)")) {
        EXPECT_EQ(agent->parent().get(), &spawner->object());
        EXPECT_TRUE(agent->transform().position() == Vec3(0) || agent->transform().position() == Vec3(10, 0, 0));
    }
    EXPECT_EQ(Size(spawner->spawnPoints), 2) << "agents are no places to spawn at";

    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_EQ(Spawned(), 3) << "a pause spawns nothing";
    Time::SetScale(1);
}

TEST_F(AgentSpawnerTest, ItWaitsItsIntervalAndAPlaceThatHasGoneSpawnsNothing) {
    const Ref<AgentSpawner> spawner = Make(5, 2);
    Step();
    StepSeconds(5.5f);
    EXPECT_EQ(Spawned(), 0) << "not yet more than five seconds at a check";
    // The check at 5 s found no more than five seconds gone; the one at 6 s spawns.
    StepSeconds(1);
    EXPECT_EQ(Spawned(), 1);

    for (const Ref<Transform>& point : spawner->spawnPoints) DestroyNow(point->object());
    // Twelve seconds would hold further spawns if a place were left.
    StepSeconds(12);
    EXPECT_EQ(Spawned(), 1);

    const Ref<AgentSpawner> empty = Make(0, 0);
    StepSeconds(3);
    EXPECT_EQ(Spawned(), 1) << "a spawner without children spawns nothing";
}

}  // namespace
}  // namespace tessera
