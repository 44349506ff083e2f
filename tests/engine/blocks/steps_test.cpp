/*
 * Builds worlds from JSON steps and compares single cells or whole sets of them with what the
 * steps ask for, on a grass floor whose top is y = 2 in nearly every test. Each kind of step is
 * tried first, then stamps, scattering, mixes and ponds. After that come faulty steps, whose
 * errors must lead to the file and the step, and finally the structures and worlds that ship with
 * the game.
 */
#include "tests/engine/blocks/world_test.h"

namespace tessera {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using StepsTest = WorldTest;

TEST_F(StepsTest, EachStepPutsItsBlocksWhereItsMembersSay) {
    // Each case pairs steps with cells just inside and just outside their reach. The fill takes
    // its corners in either order and, replacing only air, leaves the grass at y = 1. The roof
    // spans z 1 to 7 and climbs a block per cell from y = 5, so its ridge is at z = 4, y = 8. The
    // repeat puts copies at x = 1, 5 and 9, which leaves x = 13 empty. A position of two numbers
    // is x and z, and the step finds the height itself.
    const std::vector<std::pair<std::string, Named<Coord>>> cases = {
        {R"({"fill": "sand", "from": [3, 3, 3], "to": [1, 1, 1], "replacing": "air"})",
         {{"sand", {1, 2, 1}}, {"sand", {3, 3, 3}}, {"grass", {1, 1, 1}}, {"air", {4, 3, 3}}}},
        {R"({"room": "bricks", "from": [2, 1, 2], "to": [10, 6, 8], "floor": "planks", "ceiling": "slate",
             "corners": "log", "doors": ["MinusZ"], "windows": {"block": "glass", "every": 4, "sides": ["PlusZ"]}})",
         {{"planks", {3, 1, 3}},
          {"slate", {3, 6, 3}},
          {"log", {10, 4, 8}},
          {"air", {5, 4, 2}},
          {"air", {6, 2, 2}},
          {"bricks", {7, 2, 2}},
          {"bricks", {5, 5, 2}},
          {"glass", {4, 3, 8}},
          {"glass", {8, 4, 8}},
          {"bricks", {6, 3, 8}}}},
        {R"({"stairs": "planks", "at": [5, 5], "facing": "PlusX", "count": 3, "width": 2})",
         {{"planks:Stair", {5, 2, 5}}, {"planks:Stair", {7, 4, 4}}, {"planks", {7, 2, 5}}, {"air", {5, 2, 6}}}},
        {R"({"roof": "slate", "from": [1, 5, 1], "to": [9, 5, 7], "ridge": "X", "gable": "planks"})",
         {{"slate:Stair", {1, 5, 1}}, {"slate:Slab", {9, 8, 4}}, {"planks", {2, 7, 4}}, {"air", {5, 7, 4}}}},
        {R"({"hill": "snow", "at": [12, 12], "radius": 8, "height": 6})",
         {{"snow", {12, 7, 12}}, {"dirt", {12, 6, 12}}, {"stone", {12, 3, 12}}, {"grass", {1, 1, 1}}}},
        {R"({"terrain": "grass", "from": [0, 5, 0], "to": [23, 9, 23]}, {"level": "sand", "from": [4, 3, 4], "to": [8, 3, 8]})",
         {{"sand", {4, 3, 8}}, {"air", {4, 5, 8}}}},
        {R"({"path": "paving", "points": [[2, 4, 5], [12, 4, 5]], "width": 3, "under": "air"},
            {"path": "trail", "points": [[2, 15], [12, 15]], "width": 2})",
         {{"paving", {7, 4, 6}}, {"air", {7, 3, 6}}, {"air", {7, 4, 7}}, {"trail", {7, 1, 16}}, {"grass", {7, 1, 14}}}},
        {R"({"wall": "cobble", "points": [[2, 2], [6, 2], [6, 6], [2, 2]]})",
         {{"cobble", {2, 2, 2}}, {"cobble", {4, 2, 4}}, {"air", {2, 3, 2}}}},
        {R"({"cylinder": "bricks", "at": [9, 9], "radius": 3, "height": 2, "shell": 1})",
         {{"bricks", {12, 3, 9}}, {"air", {11, 3, 9}}, {"air", {12, 4, 9}}}},
        {R"({"repeat": 3, "by": [4, 0, 0], "steps": [{"layers": [[".", "s"], ["s"]], "key": {"s": "sand"}, "at": [1, 1]}]})",
         {{"sand", {9, 2, 2}}, {"sand", {9, 3, 1}}, {"air", {13, 2, 2}}}},
    };
    for (const auto& [steps, expected] : cases) {
        // Each case gets a new world, so no step sees the blocks of another case.
        const auto plan = OnFloor(steps);
        for (const auto& [name, cell] : expected) {
            EXPECT_EQ(plan->grid().NameAt(cell), name) << ToValue(cell).ToJson() << " after " << steps;
        }
    }
}

TEST_F(StepsTest, StampsTurnMirrorAndSwapThroughNestedStructures) {
    // The stair lies off the origin on both axes, at x = 2 and z = 1, so that each turn or
    // mirroring lands it in a cell of its own.
    WriteResource("structures/step.json", R"({"steps": [{"fill": "planks:stair:+x", "at": [2, 0, 1]}]})");
    WriteResource("structures/turned.json", R"({"steps": [{"stamp": "step", "at": [0, 0], "turn": 90}]})");
    // Stamped at (10, 10), the plain stair is at (12, 2, 11). A turn of 90 takes the offset (2, 1)
    // to (1, -2), hence (11, 2, 8) and a facing of MinusZ. The mirror negates x. In the last case
    // the inner turn comes first and the outer mirror then makes it (-1, -2).
    const std::vector<std::tuple<std::string, Coord, Side>> cases = {
        {R"("step")", {12, 2, 11}, Side::PlusX},
        {R"("step", "turn": 90)", {11, 2, 8}, Side::MinusZ},
        {R"("step", "turn": -90)", {9, 2, 12}, Side::PlusZ},
        {R"("step", "mirror": true)", {8, 2, 11}, Side::MinusX},
        {R"("turned", "mirror": true)", {9, 2, 8}, Side::MinusZ},
    };
    for (const auto& [stamp, cell, facing] : cases) {
        // The swap is given on the outer stamp only, yet it must reach blocks of nested structures
        // and keep their shape and facing.
        const auto plan =
            OnFloor(fmt::format(R"({{"stamp": {}, "at": [10, 10], "swap": {{"planks": "slate"}}}})", stamp));
        EXPECT_EQ(CellsOf(*plan, "slate:Stair"), std::vector{cell}) << stamp;
        EXPECT_EQ(plan->grid().At(cell).facing(), facing) << stamp;
    }
}

TEST_F(StepsTest, ScatterKeepsToItsRulesAndItsSeed) {
    // Sand takes x 0 to 7 and the avoided strip z 0 to 5, so flowers may stand only at x 8 to 23
    // and z 6 to 23, on top of the floor.
    const std::string steps = R"({"fill": "sand", "from": [0, 1, 0], "to": [7, 1, 23]},
        {"scatter": "poppy", "from": [0, 0], "to": [23, 23], "count": 12, "spacing": 3, "on": "grass",
         "avoid": [[0, 0, 23, 5]]})";
    const std::vector<Coord> flowers = CellsOf(*OnFloor(steps), "poppy");
    EXPECT_EQ(flowers.size(), 12u);
    for (Coord flower : flowers) {
        EXPECT_TRUE((CellBox{{8, 2, 6}, {23, 2, 23}}.Contains(flower)));
        // A flower is at distance 0 from itself, so that pair is let through.
        for (Coord other : flowers) EXPECT_TRUE(other == flower || Distance(Vec3(other), Vec3(flower)) >= 3);
    }
    // The default seed must give the same flowers in the same cells each time, and another seed
    // must not.
    EXPECT_EQ(CellsOf(*OnFloor(steps), "poppy"), flowers);
    EXPECT_NE(CellsOf(*OnFloor(steps, R"("seed": 5,)"), "poppy"), flowers);
}

TEST_F(StepsTest, MixesFollowTheirWeights) {
    const auto plan = Plan(R"({"fill": "stone*3 sand", "from": [0, 0, 0], "to": [19, 9, 19]})");
    // Of 20 * 10 * 20 = 4000 cells a quarter should be sand. Independent draws would spread by
    // about 27, so 100 leaves ample room.
    EXPECT_NEAR(Size(CellsOf(*plan, "sand")), 1000, 100);
}

TEST_F(StepsTest, APondOnASlopeIsHeldInByItsShore) {
    const auto plan = OnFloor(R"({"pond": "water", "at": [12, 4, 12], "radius": [6, 4]})");
    const std::vector<Coord> water = CellsOf(*plan, "water");
    // Without this the loop below would pass on a world with no water.
    EXPECT_GT(water.size(), 50u);
    for (Coord cell : water) {
        // Only the top may touch air; the bottom and the four sides must meet water or some other
        // block.
        for (Side side : kSides) EXPECT_TRUE(side == Side::Top || !plan->grid().At(cell + NormalOf(side)).isAir());
    }
}

TEST_F(StepsTest, FaultsNameTheFileAndThePlace) {
    // A structure that stamps itself must end in an error and not in endless recursion.
    WriteResource("structures/loop.json", R"({"steps": [{"stamp": "loop", "at": [0, 0, 0]}]})");
    WriteResource("structures/odd.json", R"({"steps": [{"fill": "cheese", "at": [0, 0, 0]}]})");
    const Named<std::string> cases = {
        {R"({"fil": "sand"})", "one of these members"},
        {R"({"hill": "sand", "at": [1, 1], "height": 2})", "needs \"radius\""},
        {R"({"fill": "sand", "at": [1, 1], "radius": 2})", "radius"},
        {R"({"fill": "sand:up", "at": [1, 1]})", "\"up\""},
        {R"({"fill": "sand*0", "at": [1, 1]})", "above 0"},
        {R"({"fill": "sand", "at": [1, 2000000000]})", "smaller number"},
        {R"({"layers": [["x"]], "key": {}})", "not in the key"},
        {R"({"stamp": "loop", "at": [1, 1]})", "stamp itself"},
        {R"({"stamp": "odd", "at": [1, 1]})", "structures/odd.json: steps[0]: unknown block \"cheese\""},
    };
    for (const auto& [step, complaint] : cases) {
        // The floor is steps[0], so the fault is always reported at steps[1]. For a fault inside a
        // stamped structure the message names that file and step as well.
        WriteResource("worlds/bad.json", WorldJson(fmt::format("{}, {}", kFloor, step)));
        EXPECT_THAT(ErrorOf([] { Assets::Load<WorldPlan>("bad"); }),
                    AllOf(HasSubstr("worlds/bad.json"), HasSubstr("steps[1]"), HasSubstr(complaint)));
    }
}

TEST_F(StepsTest, EveryShippedStructureAndWorldBuilds) {
    for (const std::string& name : Assets::NamesIn(Structure::kFolder)) {
        // ErrorOf gives an empty text when nothing is thrown. The stamp goes to the middle of the
        // 24 by 24 floor.
        EXPECT_EQ(ErrorOf([&] { OnFloor(fmt::format(R"({{"stamp": "{}", "at": [12, 12]}})", name)); }), "");
    }
    for (const std::string& name : Assets::NamesIn(WorldPlan::kFolder)) {
        // Asking for triangles takes each world through meshing too, not just through loading.
        EXPECT_GT(Assets::Load<WorldPlan>(name)->Triangles().TriangleCount(), 0) << name;
    }
}

}  // namespace
}  // namespace tessera
