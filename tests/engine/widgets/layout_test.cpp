/*
 * Checks where widgets land on the screen, in pixels from the top left corner. Layout sizes are in
 * units of a 1280 by 720 screen, scaled by the smaller of the two ratios to the real one, while
 * offsets and transforms point upwards. The tests show JSON, run a frame so that the layout
 * catches up, and compare rectangles. Layout writes its results into the transforms, which code
 * may then move by hand.
 */
#include "engine/widgets/layout/layout.h"
#include "engine/render/screen.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/text/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace tessera {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsHoldAtEveryShapeOfScreen) {
    Show(R"({"name": "Corner", "components": {"Widget": {"anchor": "TopRight", "size": [200, 50], "margin": 10}}},
            {"name": "Strip", "components": {"Widget": {"anchor": "BottomEdge", "size": 40, "margin": [10, 0, 30, 5]}}},
            {"name": "Middle", "components": {"Widget": {"offset": [0, 100]}}})");
    // The right edge gives 1280 - 10 - 200 = 1070.
    EXPECT_THAT(PixelsOf("Corner"), IsRect(1070, 10, 200, 50));
    // The margins are left, top, right and bottom: the width is 1280 - 10 - 30 and the top 720 - 5
    // - 40.
    EXPECT_THAT(PixelsOf("Strip"), IsRect(10, 675, 1240, 40));
    // An offset of 100 lifts the centre from 360 to 260, so the top is at 210.
    EXPECT_THAT(PixelsOf("Middle"), IsRect(590, 210, 100, 100));

    // The ratios are 0.5 and 0.67, and the smaller one counts: the corner's 200 by 50 become 100
    // by 25.
    Screen::SetSize({640, 480});
    Step();
    EXPECT_THAT(PixelsOf("Corner"), IsRect(535, 5, 100, 25));
    EXPECT_THAT(PixelsOf("Middle"), IsRect(295, 165, 50, 50));

    // Here the height decides with a scale of 2, and the strip gets the extra width: 3360 - 20 -
    // 60 = 3280.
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
    // With a pivot of 0.5 the centre sits at the margin point, 50 units or 100 pixels from both
    // edges.
    EXPECT_THAT(stick.position(), IsNear(Vec3(100, 100, 0), 0.01f));

    const Ref<Object> copy = Spawn(Named("Stick"), canvas);
    stick.SetPosition({400, 440, 0});
    stick.SetLocalEuler({0, 0, 90});
    Named("Dot")->transform().SetLocalPosition({30, 0, 0});
    Step(2);
    // The dot's 30 units are 60 pixels, and the turn points them up: its centre is at (400, 500)
    // from the bottom left, so 940 from the top. With 20 pixels of size that gives 390 and 930.
    EXPECT_THAT(PixelsOf("Dot"), IsRect(390, 930, 20, 20)) << "a quarter turn takes right to up";
    // The copy follows its own rules and not the moved original.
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
    // The fixed widget takes 70 and the spacing 10, which leaves 200 of the 280 inside the
    // padding.
    EXPECT_THAT(PixelsOf("Rest"), IsRect(90, 10, 200, 40));
    // Two cells and their spacing fill the 280 exactly, so the third wraps: 10 + 40 + 5 + 30 + 20
    // = 105. The hidden child takes neither room nor spacing.
    EXPECT_THAT(PixelsOf("Third"), IsRect(10, 105, 130, 30));
    // The fitted height is 10 + 40 + 5 + 80 + 10.
    EXPECT_THAT(PixelsOf("Column"), IsRect(0, 0, 300, 145));
}

TEST_F(LayoutTest, EachKindOfChangeIsLaidOutInItsFrame) {
    const Ref<Object> canvas = Show(R"(
        {"name": "Panel", "components": {"Widget": {"anchor": "TopLeft", "size": [200, 100]}}, "children": [
            {"name": "Inner", "components": {"Widget": {"anchor": "Fill", "margin": 10}}},
            {"name": "Corner", "active": false, "components": {"Widget": {"anchor": "BottomRight", "size": 20}}},
            {"name": "Label", "components": {"Widget": {"anchor": "BottomLeft", "fit": true},
                                             "Text": {"text": "Hi", "wrap": false}}}]},
        {"name": "Row", "components": {"Widget": {"anchor": "BottomLeft", "size": [300, 50]},
                                       "Layout": {"flow": "Row", "align": "Left"}}, "children": [
            {"name": "First", "components": {"Widget": {"size": [50, 50]}}},
            {"name": "Second", "components": {"Widget": {"size": [60, 50]}}},
            {"name": "Later", "active": false, "components": {"Widget": {"size": [40, 50]}}}]},
        {"name": "Plain"})");
    // Looks the widget up by name at each use, since the changes move and destroy objects.
    const auto widget = [](std::string_view name) { return Named(name)->Get<Widget>(); };
    ASSERT_THAT(PixelsOf("Inner"), IsRect(10, 10, 180, 80));
    ASSERT_THAT(PixelsOf("Second"), IsRect(50, 670, 60, 50));

    // One change, the widget to look at after it and where that one must be a frame later; `what`
    // names the change in a failure.
    struct Change {
        std::string what;
        std::function<void()> make;
        std::string seen;
        Rect pixels;
    };
    // The changes add up, so each expected place depends on those before it and the order must
    // stay. After the panel grows to 300 it moves to the right edge at 980, and the offset takes
    // it to 830. The pivot of 0.5 then puts its centre on the anchor point, 1130, and so its left
    // edge back at 980.
    const std::vector<Change> changes{
        {"size",
         [&] {
             widget("Panel")->size = {300, 100};
         },
         "Inner",
         {10, 10, 280, 80}},
        {"anchor",
         [&] {
             widget("Panel")->anchor = Anchor::At({1, 1});
         },
         "Panel",
         {980, 0, 300, 100}},
        {"margin",
         [&] {
             widget("Inner")->margin = {Vec2(20), Vec2(20)};
         },
         "Inner",
         {1000, 20, 260, 60}},
        {"offset",
         [&] {
             widget("Panel")->offset = {-150, -50};
         },
         "Panel",
         {830, 50, 300, 100}},
        {"pivot", [&] { widget("Panel")->pivot = Vec2(0.5f); }, "Panel", {980, 0, 300, 100}},
        {"switched on", [&] { Named("Corner")->SetActive(true); }, "Corner", {1260, 80, 20, 20}},
        {"copied in", [&] { Spawn(Named("Corner"), canvas); }, "Corner(Clone)", {1260, 700, 20, 20}},
        {"moved in",
         [&] { Named("Corner(Clone)")->SetParent(Named("Inner"), Keep::Local); },
         "Corner(Clone)",
         {1240, 60, 20, 20}},
        {"switched on in a row", [&] { Named("Later")->SetActive(true); }, "Later", {110, 670, 40, 50}},
        {"copied into a row", [&] { Spawn(Named("First"), Named("Row")); }, "First(Clone)", {150, 670, 50, 50}},
        {"destroyed", [&] { DestroyNow(Named("First")); }, "Second", {0, 670, 60, 50}},
        {"moved into a row",
         [&] { Named("Inner")->SetParent(Named("Row"), Keep::Local); },
         "Inner",
         {170, 690, 110, 10}},
        {"given a widget",
         [&] { Named("Plain")->Add<Widget>([](Widget& added) { added.size = Vec2(10); }); },
         "Plain",
         {635, 355, 10, 10}},
        {"given a layout",
         [&] { canvas->Add<Layout>([](Layout& added) { added.flow = Flow::Row, added.align = Align::TopLeft; }); },
         "Row",
         {300, 670, 300, 50}},
    };
    for (const Change& change : changes) {
        change.make();
        Step();
        const Rect pixels = change.pixels;
        EXPECT_THAT(PixelsOf(change.seen), IsRect(pixels.x, pixels.y, pixels.width, pixels.height)) << change.what;
    }

    // A fitted widget follows its text, its font and its size.
    const Ref<Text> label = Named("Label")->Get<Text>();
    for (const std::function<void()>& change : std::vector<std::function<void()>>{
             [&] { label->text = "Hi there"; },
             [&] { label->fontSize = 40; },
             [&] { label->font = "DotGothic16"; },
         }) {
        const Rect before = PixelsOf("Label");
        change();
        Step();
        EXPECT_NE(PixelsOf("Label").size(), before.size());
    }

    // Frames that change nothing leave a transform where the rules put it.
    Named("Second")->transform().SetLocalPosition({0, 0, 5});
    Step(3);
    EXPECT_EQ(Named("Second")->transform().localPosition(), Vec3(0, 0, 5));
}

TEST_F(LayoutTest, EverySharedTemplateLoads) {
    const Ref<Object> canvas = Show("");
    const std::vector<std::string> names = Assets::NamesIn("templates/ui");
    // An empty list of names would let the loop pass without loading anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) Spawn(Template("ui/" + name), canvas);
    Step(2);
}

}  // namespace
}  // namespace tessera
