#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "tests/support/scene_test.h"

namespace tessera {

class NavigationTest : public SceneTest {
protected:
    /// A wall across the ground at z = 20, with a doorway at x = 10 that is one block wide and two high.
    static constexpr std::string_view kWallWithDoor = R"(,
        {"fill": "stone", "from": [0, 1, 20], "to": [39, 4, 20]}, {"fill": "air", "from": [10, 1, 20], "to": [10, 2, 20]})";

    /// Ground of 40 by 40 whose top is y = 1, more building steps, and a mesh over that and what is in the scene.
    void BuildGround(std::string_view steps = "", std::string_view mesh = "{}") {
        Build(fmt::format(R"([
            {{"components": {{"NavigationMesh": {}}}}},
            {{"components": {{"BlockWorld": {{"world": {{"size": [40, 16, 40], "palettes": ["nature"], "steps": [
                {{"fill": "stone", "from": [0, 0, 0], "to": [39, 0, 39]}} {}]}}}}}}}}])",
                          mesh, steps));
    }

    Ref<NavMeshAgent> AddAgent(Vec3 position, std::string_view fields = "{}") {
        return Build(fmt::format(R"({{"position": {}, "components": {{"NavMeshAgent": {}}}}})",
                                 ToValue(position).ToJson(), fields))
            ->Get<NavMeshAgent>();
    }

    static PathStatus StatusOf(Vec3 from, Vec3 to) { return Navigation::FindPath(from, to).status; }
};

}  // namespace tessera
