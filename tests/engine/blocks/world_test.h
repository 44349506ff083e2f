#pragma once

#include "engine/blocks/world_plan.h"
#include "tests/support/scene_test.h"

namespace tessera {

class WorldTest : public SceneTest {
protected:
    static constexpr std::string_view kFloor = R"({"fill": "grass", "from": [0, 0, 0], "to": [23, 1, 23]})";

    /// A small world of the shared blocks. `more` is further members, each followed by a comma.
    static std::string WorldJson(std::string_view steps, std::string_view more = "") {
        return fmt::format(
            R"({{"size": [24, 16, 24], "palettes": ["nature", "building", "desert", "village", "frontline", "plant", "mine", "harbour", "snow", "citadel"], {} "steps": [{}]}})",
            more, steps);
    }
    static Shared<WorldPlan> Plan(std::string_view steps, std::string_view more = "") {
        return Assets::Make<WorldPlan>(Value::FromJson(WorldJson(steps, more)));
    }
    /// The same on a floor whose top is y = 2.
    static Shared<WorldPlan> OnFloor(std::string_view steps, std::string_view more = "") {
        return Plan(fmt::format("{}, {}", kFloor, steps), more);
    }

    static std::vector<Coord> CellsOf(const WorldPlan& plan, std::string_view name) {
        std::vector<Coord> cells;
        plan.grid().box().ForEach([&](Coord cell) {
            if (plan.grid().NameAt(cell) == name) cells.push_back(cell);
        });
        return cells;
    }
};

}  // namespace tessera
