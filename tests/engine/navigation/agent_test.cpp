/*
 * Walks agents over small block worlds and checks how they move, stop, turn, avoid each other and
 * react to barriers. A test first builds the ground with its mesh, then adds agents, gives them a
 * goal with HeadFor and steps frames. WalkToEnd runs until distanceLeft is exactly 0, while
 * StepSeconds plays a fixed time for agents that are not expected to get there.
 */
#include "engine/scene/time.h"
#include "tests/engine/navigation/navigation_test.h"

namespace tessera {
namespace {

class AgentTest : public NavigationTest {
protected:
    /// Steps until the agent has arrived, calling `watch` after each frame.
    void WalkToEnd(
        const Ref<NavMeshAgent>& agent, float seconds, const std::function<void()>& watch = [] {}) {
        // An agent without a path also reads 0, so the loop then ends at once and proves nothing
        // about a walk. At 60 frames a second, 4.5 s allows 270 frames. The assertion leaves only
        // this function, and the calling test goes on.
        for (int frame = 0; agent->distanceLeft() != 0; ++frame) {
            ASSERT_LT(frame, seconds * 60) << "still at " << ToValue(agent->transform().position()).ToJson();
            Step();
            watch();
        }
    }
};

TEST_F(AgentTest, WalksSmoothlyThroughADoorAndArrivesExactly) {
    BuildGround(kWallWithDoor);
    for (const char* fields : {R"({"speed": 6})", R"({"speed": 6, "autoBraking": false})"}) {
        const auto agent = AddAgent({4, 1, 17}, fields);
        ASSERT_TRUE(agent->HeadFor({4, 25, 24}));
        // The way bends at both ends of the doorway: 6.87 to (10.33, 19.67), 1.67 through the wall
        // and 6.87 on to the goal. The goal's height of 25 does not count, as the agent ends on
        // the ground.
        EXPECT_NEAR(agent->distanceLeft(), 15.41f, 0.05f);

        Vec3 position = agent->transform().position();
        Quat rotation = agent->transform().rotation();
        WalkToEnd(agent, 4.5f, [&] {
            EXPECT_LE(Distance(std::exchange(position, agent->transform().position()), position), 6.01f / 60);
            // About 126 degrees a second, so the agent may not snap round at a corner.
            EXPECT_LE(Angle(std::exchange(rotation, agent->transform().rotation()), rotation), 2.1f);
        });
        EXPECT_THAT(position, IsNear(Vec3(4, 1, 24), 0.001f));
        // The last leg runs from (10.33, 21.33) to (4, 24), which is this direction.
        EXPECT_LT(Angle(agent->transform().forward(), {-6.33f, 0, 2.67f}), 10);
        EXPECT_EQ(agent->velocity(), Vec3(0));
        // Left standing, the first agent would block the goal of the second.
        DestroyNow(agent->object());
    }
}

TEST_F(AgentTest, ItsNextCornerIsTheDoorUntilItIsThroughAndThenItsGoal) {
    BuildGround(kWallWithDoor);
    const auto agent = AddAgent({4, 1, 17}, R"({"speed": 6})");
    EXPECT_EQ(agent->nextCorner(), agent->transform().position()) << "without a path";
    ASSERT_TRUE(agent->HeadFor({4, 25, 24}));
    const Vec3 door = agent->nextCorner();
    EXPECT_GT(Distance(door, agent->destination()), 1) << "the way bends at the door";
    // By way of the corner it is 6.87 + 7.67 = 14.54, within the 15.41 of the path. A point well
    // off the path would make the detour longer.
    EXPECT_LT(Distance(agent->transform().position(), door) + Distance(door, agent->destination()),
              agent->distanceLeft() + 0.01f)
        << "it is a corner of the path itself";

    bool onLastLeg = false;
    // The flag latches because the last leg is only part of the walk.
    WalkToEnd(agent, 4.5f, [&] { onLastLeg = onLastLeg || agent->nextCorner() == agent->destination(); });
    EXPECT_TRUE(onLastLeg);
}

TEST_F(AgentTest, FeetRiseInTimeForAStepAndRestOnTheFloorElsewhere) {
    BuildGround(R"(, {"fill": "stone", "from": [0, 1, 10], "to": [39, 1, 19]},
                     {"fill": "stone", "from": [0, 2, 13], "to": [39, 2, 16]})");
    // The floor is at 1, rises to 2 from z = 10 to 20 and to 3 from z = 13 to 17. Each comparison
    // that holds adds one block.
    const auto floorAt = [](float z) { return 1.0f + (z >= 10 && z < 20) + (z >= 13 && z < 17); };
    const auto agent = AddAgent({5, 1, 5});
    agent->HeadFor({5, 1, 25});
    float height = 1;
    WalkToEnd(agent, 8, [&] {
        const Vec3 feet = agent->transform().position();
        // A step is one block high, so the climb must be spread over at least nine frames.
        EXPECT_LT(std::abs(feet.y - std::exchange(height, feet.y)), 0.12f) << feet.z;
        EXPECT_GT(feet.y, floorAt(feet.z) - 0.1f) << feet.z;
        // The agent walks towards greater z, so its feet may start to rise 0.7 before a step and
        // may take up to 1 behind it to come down.
        EXPECT_LT(feet.y, std::max({floorAt(feet.z - 1), floorAt(feet.z), floorAt(feet.z + 0.7f)}) + 0.02f) << feet.z;
    });

    // This goal lies only 0.1 beyond the foot of the step, where the feet must rest on the ground
    // and not be held up by the step.
    agent->HeadFor({5, 1, 20.1f});
    StepSeconds(4);
    EXPECT_THAT(agent->transform().position(), IsNear(Vec3(5, 1, 20.1f), 0.001f));
}

TEST_F(AgentTest, StopKeepsThePathAndWarpDropsIt) {
    BuildGround();
    const auto agent = AddAgent({5, 1, 5}, R"({"stoppingDistance": 4})");
    agent->HeadFor({5, 1, 30});
    StepSeconds(1);
    agent->Stop();
    const Vec3 halt = agent->transform().position();
    // A new goal is accepted while stopped but does not set the agent moving. Only Resume does.
    agent->HeadFor({5, 1, 15});
    // The offset lifts the object above the mesh even while the agent stands still.
    agent->baseOffset = 24;
    StepSeconds(1);
    EXPECT_EQ(agent->velocity(), Vec3(0));
    EXPECT_THAT(agent->transform().position(), IsNear(halt + kUp * 24.0f, 0.001f));

    agent->Resume();
    StepSeconds(4);
    EXPECT_EQ(agent->velocity(), Vec3(0));
    // The agent halts 4 short of z = 15 and distanceLeft stays there, so WalkToEnd would run out
    // of time here.
    EXPECT_NEAR(agent->distanceLeft(), 4, 0.05f);

    agent->HeadFor({30, 1, 30});
    StepSeconds(1);
    // Warping to the spot where it already stands still drops the path. The height stays 25, the
    // ground at 1 plus the offset of 24.
    EXPECT_TRUE(agent->Warp(agent->transform().position()));
    const Vec3 warped = agent->transform().position();
    StepSeconds(1);
    EXPECT_FALSE(agent->enRoute());
    EXPECT_EQ(agent->transform().position(), warped);
    EXPECT_EQ(warped.y, 25);
}

TEST_F(AgentTest, CarriesOnAfterRulesTurnOrMoveItsObjectAndAfterSlowMotion) {
    BuildGround();
    const auto agent = AddAgent({5, 1, 5});
    agent->HeadFor({30, 1, 5});
    agent->transform().SetEuler({20, 0, 0});
    StepSeconds(1);
    Time::SetScale(0.00001f);
    StepSeconds(1);
    // The velocity must stay at walking speed although a frame now lasts almost no time.
    EXPECT_NEAR(Length(agent->velocity()), 3.5f, 0.01f);

    Time::SetScale(1);
    agent->transform().SetPosition({25, 2, 5});
    // Only 5 are left from x = 25, about 1.4 s at 3.5. From the old spot the way would take some 6
    // s, so the limit of 2 shows that the agent carries on from where it was put.
    WalkToEnd(agent, 2);
    EXPECT_THAT(agent->transform().position(), IsNear(Vec3(30, 1, 5), 0.001f));
    // Steering changes the yaw alone, so the pitch of 20 set earlier is still there.
    EXPECT_THAT(agent->transform().euler(), IsNear(Vec3(20, 90, 0), 0.1f));
}

TEST_F(AgentTest, OffTheMeshOrDisabledItLeavesItsObjectAlone) {
    BuildGround();
    const auto lost = AddAgent({-30, 1, 5});
    // This one stands over the mesh, so only being disabled keeps it from moving.
    const auto disabled = AddAgent({5, 2, 5}, R"({"enabled": false})");
    for (const auto& agent : {lost, disabled}) {
        const Vec3 position = agent->transform().position();
        EXPECT_FALSE(agent->HeadFor({20, 1, 20}));
        EXPECT_FALSE(agent->Warp(position));
        agent->SetVelocity(kForward);
        Step(5);
        EXPECT_EQ(agent->transform().position(), position);
        EXPECT_EQ(agent->distanceLeft(), 0);
    }
    // A warp to a point near the mesh brings a lost agent back, set down on the ground at y = 1.
    EXPECT_TRUE(lost->Warp({20, 3, 20}));
    EXPECT_EQ(lost->transform().position(), Vec3(20, 1, 20));
}

TEST_F(AgentTest, AgentsPassEachOtherWithRoomAndSqueezeThroughADoor) {
    BuildGround(kWallWithDoor);
    const auto east = AddAgent({20, 1, 10});
    const auto west = AddAgent({30, 1, 10});
    east->HeadFor({32, 1, 10});
    west->HeadFor({18, 1, 10});
    WalkToEnd(east, 5, [&] { EXPECT_GT(Distance(east->transform().position(), west->transform().position()), 0.9f); });

    std::vector<Ref<NavMeshAgent>> crowd;
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 ? 1 : -1;
        // Even ones start at z = 16.5 and head for 28.5, odd ones start at 24.5 and head for 12.5.
        // Four begin on the same spot on each side, so they must spread out before they meet in
        // the doorway. The goals lie 2 apart in x, which leaves room for them to arrive.
        crowd.push_back(AddAgent({10.5f, 1, 20.5f + 4 * side}));
        crowd.back()->HeadFor({4 + 2 * i, 1, 20.5f - 8 * side});
    }
    StepSeconds(15);
    for (const auto& agent : crowd) EXPECT_EQ(agent->distanceLeft(), 0);
}

TEST_F(AgentTest, TwoThatOverlapArePushedApartAcrossTheCrowdsGridAndBesideAWideOne) {
    BuildGround();
    // Across the line x = 20, where one cell of the crowd's grid ends and the next begins.
    const auto left = AddAgent({19.8f, 1, 10}), right = AddAgent({20.2f, 1, 10});
    // A wide one further off makes every search reach further.
    AddAgent({30, 1, 30}, R"({"radius": 2.2})");
    StepSeconds(1);
    // They start 0.4 apart and have no goal, so only the push between them moves them.
    EXPECT_GT(Distance(left->transform().position(), right->transform().position()), 0.95f);
}

TEST_F(AgentTest, TwoThatOverlapArePushedApartBesideCrowdsThatFillTheSearch) {
    // Crowds packed on a ledge above, in the cells next to theirs: far more than one search looks at, and none of them
    // a neighbour, since they stand higher than the two are tall.
    struct Case {
        std::string_view ledge;
        std::vector<Vec2> crowds;
        Vec3 left, right;
    };
    const Case cases[] = {
        // The crowd beside the two in their own column of the grid.
        {R"(, {"fill": "stone", "from": [8, 1, 4], "to": [11, 3, 7]})",
         {{8.8f, 4.8f}},
         {10, 1, 8.6f},
         {10.2f, 1, 8.6f}},
        // The two across the line x = 8, each with a crowd in its own column but further off than the other.
        {R"(, {"fill": "stone", "from": [4, 1, 4], "to": [11, 3, 7]})",
         {{4.8f, 4.8f}, {8.8f, 4.8f}},
         {7.9f, 1, 8.9f},
         {8.2f, 1, 8.9f}},
    };
    for (const Case& each : cases) {
        // Without this the crowds of the first case would still stand in the second.
        Restart();
        BuildGround(each.ledge);
        for (const Vec2& corner : each.crowds) {
            for (int i = 0; i < 60; ++i) {
                // Ten rows of six, 0.4 apart in x and 0.2 in z. The division is between integers
                // and gives the row: i = 13 stands second in the third row. The ledge is filled up
                // to y = 3, so its top is at 4.
                AddAgent({corner.x + 0.4f * static_cast<float>(i % 6), 4, corner.y + 0.2f * static_cast<float>(i / 6)});
            }
        }
        const auto left = AddAgent(each.left), right = AddAgent(each.right);
        StepSeconds(1);
        EXPECT_GT(Distance(left->transform().position(), right->transform().position()), 0.95f) << each.ledge;
    }
}

TEST_F(AgentTest, ABarrierHoldsAgentsBackUntilItMovesAway) {
    // The gate fills the doorway from y = 1 to 3. It is in the scene before the mesh is made, yet
    // raising it opens the way without a new mesh, so its collider must not be built into the
    // mesh.
    const auto gate = Build(R"({"position": [10.5, 2, 20.5], "components": {
        "BoxCollider": {"size": [1, 2, 0.2]}, "NavigationBarrier": {"size": [1, 2, 0.2]}}})");
    BuildGround(kWallWithDoor);
    const auto agent = AddAgent({10.5f, 1, 10});
    agent->HeadFor({10.5f, 1, 30});
    EXPECT_EQ(agent->pathStatus(), PathStatus::Partial);
    Step();
    gate->transform().Move({0, 2, 0});
    // The path was partial when it was found. The agent has to find the rest by itself, as HeadFor
    // is not called again.
    WalkToEnd(agent, 8);
    EXPECT_THAT(agent->transform().position(), IsNear(Vec3(10.5f, 1, 30), 0.001f));

    agent->HeadFor({10.5f, 1, 10});
    Step();
    // The gate comes down while the agent is on a complete path. It must give that path up and
    // come to rest beyond the gate, whose far side is at z = 20.6.
    gate->transform().Move({0, -2, 0});
    WalkToEnd(agent, 8);
    EXPECT_GT(agent->transform().position().z, 20.8f);
}

TEST_F(AgentTest, AWideAgentTakesTheWideMesh) {
    BuildGround(kWallWithDoor);
    Build(R"({"components": {"NavigationMesh": {"clearance": 1.7}}})");
    const auto soldier = AddAgent({10, 1, 10});
    // The doorway is one block wide. The ordinary mesh leads through it, but the one with a
    // clearance of 1.7 does not, so the two results show which mesh each agent uses.
    const auto tank = AddAgent({20, 1, 10}, R"({"radius": 2})");
    soldier->HeadFor({10, 1, 30});
    tank->HeadFor({10, 1, 30});
    EXPECT_EQ(soldier->pathStatus(), PathStatus::Complete);
    EXPECT_EQ(tank->pathStatus(), PathStatus::Partial);
}

}  // namespace
}  // namespace tessera
