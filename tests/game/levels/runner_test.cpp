/*
 * Checks the runner's moving road, where modules advance by the manager's pace each frame and jump
 * from the end pivot back to the start pivot, and the push that carries fallen bodies along.
 */
#include "engine/physics/rigidbody.h"
#include "game/levels/runner/platform_conveyor.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using ConveyorTest = SceneTest;

TEST_F(ConveyorTest, AModuleThatPassesTheEndJumpsBackToTheStartAndRunsOnFromThere) {
    Build(R"([
      {"name": "Road", "components": {"PlatformGeneratorManager": {"velocity": 0.5, "actionPivot": "End", "originPivot": "Start"}},
       "children": [{"name": "End", "position": [10, 0, 0]}, {"name": "Start", "position": [-20, 5, 5]}]},
      {"name": "Module", "position": [9.8, 1, 3], "components": {"PlatformModuleController": {}}}
    ])");
    const Ref<Object> module = Find::ByName("Module");
    Step();
    EXPECT_THAT(module->transform().position(), IsNear(Vec3(10.3f, 1, 3), 1e-4f)) << "it steps at the manager's pace";
    // The first frame took the module from 9.8 to 10.3, past the end at 10, but the jump comes
    // only in this one, which adds no pace of its own. Height and depth stay 1 and 3, not the
    // start's 5 and 5.
    Step();
    EXPECT_THAT(module->transform().position(), IsNear(Vec3(-20, 1, 3), 1e-4f)) << "only x comes from the start";
    Step();
    EXPECT_THAT(module->transform().position(), IsNear(Vec3(-19.5f, 1, 3), 1e-4f));
}

TEST_F(ConveyorTest, WithoutItsPivotsTheRoadStandsStill) {
    Build(R"([
      {"name": "Road", "components": {"PlatformGeneratorManager": {"actionPivot": "End"}},
       "children": [{"name": "End", "position": [10, 0, 0]}]},
      {"name": "Module", "components": {"PlatformModuleController": {}}}
    ])");
    // The start pivot is not given, and without both pivots the module must not move at all.
    Step(3);
    EXPECT_EQ(Find::ByName("Module")->transform().position(), Vec3(0));
}

TEST_F(ConveyorTest, AFallenBodyIsPushedAlongTheRoadEveryFrame) {
    const Ref<Rigidbody> body = Build(R"({"name": "Fallen", "components": {
        "BoxCollider": {"size": 0.5}, "Rigidbody": {"useGravity": false, "mass": 2},
        "RunnerLevelRagdollController": {"velocity": [0.1, 0, 0]}}})")
                                    ->Get<Rigidbody>();
    // Gravity is off, so only the pushes count. Each adds 0.1 / 2 = 0.05, which makes 3 in a
    // second, and the margin allows for two pushes more or fewer.
    StepSeconds(1);
    // Sixty pushes of a tenth on a body of 2.
    EXPECT_NEAR(body->velocity().x, 60 * 0.1f / 2, 0.1f);
    EXPECT_EQ(body->velocity().z, 0);
}

}  // namespace
}  // namespace tessera
