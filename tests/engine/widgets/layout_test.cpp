#include "engine/render/screen.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/layout/widget.h"
#include "tests/engine/widgets/widget_test.h"

namespace tessera {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsHoldAtEveryShapeOfScreen) {
    Show(R"({"name": "Corner", "components": {"Widget": {"anchor": "TopRight", "size": [200, 50], "margin": 10}}},
            {"name": "Strip", "components": {"Widget": {"anchor": "BottomEdge", "size": 40, "margin": [10, 0, 30, 5]}}},
            {"name": "Middle", "components": {"Widget": {"offset": [0, 100]}}})");
    EXPECT_THAT(PixelsOf("Corner"), IsRect(1070, 10, 200, 50));
    EXPECT_THAT(PixelsOf("Strip"), IsRect(10, 675, 1240, 40));
    EXPECT_THAT(PixelsOf("Middle"), IsRect(590, 210, 100, 100));

    Screen::SetSize({640, 480});
    Step();
    EXPECT_THAT(PixelsOf("Corner"), IsRect(535, 5, 100, 25));
    EXPECT_THAT(PixelsOf("Middle"), IsRect(295, 165, 50, 50));

    Screen::SetSize({3360, 1440});
    Step();
    EXPECT_THAT(PixelsOf("Strip"), IsRect(20, 1350, 3280, 80));

    EXPECT_THAT(ErrorOf([&] { Show(R"({"components": {"Widget": {"anchor": "Topp"}}})"); }),
                testing::HasSubstr("anchor"));
}

TEST_F(LayoutTest, RulesMoveAndTurnWidgetsThroughTheirTransforms) {
    Screen::SetSize({2560, 1440});
    const Ref<Object> canvas =
        Show(R"({"name": "Stick", "components": {"Widget": {"anchor": "BottomLeft", "margin": 50, "pivot": 0.5}},
        "children": [{"name": "Dot", "components": {"Widget": {"size": 10}}}]})");
    Transform& stick = Named("Stick")->transform();
    EXPECT_THAT(stick.position(), IsNear(Vec3(100, 100, 0), 0.01f));

    const Ref<Object> copy = Spawn(Named("Stick"), canvas);
    stick.SetPosition({400, 440, 0});
    stick.SetLocalEuler({0, 0, 90});
    Named("Dot")->transform().SetLocalPosition({30, 0, 0});
    Step(2);
    EXPECT_THAT(PixelsOf("Dot"), IsRect(390, 930, 20, 20)) << "a quarter turn takes right to up";
    EXPECT_THAT(copy->transform().position(), IsNear(Vec3(100, 100, 0), 0.01f));
}

TEST_F(LayoutTest, LinesShareTheirRoomAndGridsWrap) {
    Show(R"({"name": "Column", "components": {"Widget": {"anchor": "TopLeft", "size": 300, "fit": true},
                                              "Layout": {"padding": 10, "spacing": 5}}, "children": [
        {"components": {"Widget": {"anchor": "Wide", "size": 40}, "Layout": {"flow": "Row", "spacing": 10}}, "children": [
            {"components": {"Widget": {"size": [70, 20]}}},
            {"name": "Rest", "components": {"Widget": {"anchor": "Fill"}}}]},
        {"active": false, "components": {"Widget": {}}},
        {"components": {"Widget": {"anchor": "Wide", "fit": true}, "Layout": {"flow": "Grid", "cell": [130, 30], "spacing": 20}},
         "children": [{"components": {"Widget": {}}}, {"components": {"Widget": {}}},
                      {"name": "Third", "components": {"Widget": {"anchor": "Fill"}}}]}]})");
    EXPECT_THAT(PixelsOf("Rest"), IsRect(90, 10, 200, 40));
    EXPECT_THAT(PixelsOf("Third"), IsRect(10, 105, 130, 30));
    EXPECT_THAT(PixelsOf("Column"), IsRect(0, 0, 300, 145));
}

TEST_F(LayoutTest, EverySharedTemplateLoads) {
    const Ref<Object> canvas = Show("");
    const std::vector<std::string> names = Assets::NamesIn("templates/ui");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) Spawn(Template("ui/" + name), canvas);
    Step(2);
}

}  // namespace
}  // namespace tessera
