/*
 * Sends finger, mouse and wheel input to widgets, colliders and immediate controls, and checks who
 * hears of it and in what order. A diary component writes each event as a word into a string, and
 * Heard takes that string and empties it, so each expectation covers just what came since the last
 * look. The fixture's Finger and Tap play a frame for each phase, so the words are there when they
 * return.
 */
#include "engine/render/screen.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/immediate/gui.h"
#include "tests/engine/widgets/widget_test.h"

namespace tessera {
namespace {

using enum PointerPhase;
using PointersTest = WidgetTest;

// Each callback adds its word and a space, so a whole gesture reads as one string such as "press
// release tap leave ", in which the order counts too. Only the newest pointer is kept.
class PointerDiary : public Component, public PointerListener {
public:
    std::string heard;
    Pointer last;

    void OnPress(const Pointer& pointer) override { Note("press", pointer); }
    void OnDrag(const Pointer& pointer) override { Note("drag", pointer); }
    void OnRelease(const Pointer& pointer) override { Note("release", pointer); }
    void OnTap(const Pointer& pointer) override { Note("tap", pointer); }
    void OnLeave(const Pointer& pointer) override { Note("leave", pointer); }

private:
    void Note(std::string_view what, const Pointer& pointer) {
        heard += fmt::format("{} ", what);
        last = pointer;
    }
};
TESSERA_CLASS(PointerDiary);

/// Takes its object away at the turn of the wheel, and leaves the turn to those above.
class WheelFuse : public Component, public PointerListener {
public:
    // The object is gone before this returns, so the caller must not touch it again while it goes
    // on to the parents.
    bool OnWheel(float) override {
        DestroyNow(object());
        return false;
    }
};
TESSERA_CLASS(WheelFuse);

class GuiOffer : public Component, public GuiListener {
public:
    int accepted = 0;

    // The button adds one in a pass that accepts a tap and nothing in others. It spans 600 to 680
    // across and 340 to 380 down.
    void OnGuiPass(Gui& gui) override { accepted += gui.TextButton({600, 340, 80, 40}, "Yes"); }
};
TESSERA_CLASS(GuiOffer);

std::string Heard(std::string_view name) {
    // Reading empties the diary. Search::All also finds hidden objects, which a test needs after
    // it has switched one off.
    return std::exchange(Find::ByName(name, Search::All)->Get<PointerDiary>()->heard, {});
}

TEST_F(PointersTest, EachFingerStaysWithTheWidgetThatItPressed) {
    // Game time stands still throughout, and pointers must work all the same.
    Time::SetScale(0);
    // Stick fills the left half of the screen. The Image below Fire has no listener of its own, so
    // what it catches has to go to its parent.
    Show(R"({"name": "Stick", "components": {"Widget": {"anchor": [0, 0, 0.5, 1]}, "PointerDiary": {}}},
            {"name": "Fire", "components": {"Widget": {"anchor": "Right"}, "Button": {"interactable": false}, "PointerDiary": {}},
             "children": [{"components": {"Image": {}}}]})");
    int clicks = 0;
    Named("Fire")->Get<Button>()->clicked.Add(nullptr, [&] { ++clicks; });

    Finger(Down, {100, 700}, 0);
    Finger(Down, CenterOf("Fire"), 1);
    Finger(Up, CenterOf("Fire"), 1);
    // A button that is not interactable still lets the other listener on its object hear the whole
    // tap; only clicked stays silent.
    EXPECT_EQ(Heard("Fire"), "press release tap leave ");
    EXPECT_EQ(clicks, 0);

    Finger(Move, CenterOf("Fire"), 0);
    const Pointer dragged = Named("Stick")->Get<PointerDiary>()->last;
    // Pointers count y from the bottom: pixel (100, 700) on a screen 720 high is (100, 20). The
    // centre of Fire is at (1230, 360), so the finger has travelled 1230 - 100 = 1130 across and
    // 360 - 20 = 340 up.
    EXPECT_EQ(dragged.pressedAt, Vec2(100, 20));
    EXPECT_EQ(dragged.travel, Vec2(1130, 340));
    Finger(Up, CenterOf("Fire"), 0);
    // The finger leaves Stick, but its drag and release still go there, and there is no tap
    // because it lifts elsewhere. Fire hears only that a finger that had come over it is gone.
    EXPECT_EQ(Heard("Stick"), "press leave drag release ");
    EXPECT_EQ(Heard("Fire"), "leave ");
}

TEST_F(PointersTest, AWheelListenerThatDestroysItsObjectEndsTheWalkUpward) {
    Show(R"({"name": "Pad", "components": {"Widget": {"anchor": "Fill"}, "WheelFuse": {}}})");
    // The mouse has to be over Pad first, since the event of the wheel carries no position.
    Input::Post(MouseMoved{{5, 5}});
    Input::Post(ControlMoved{Control::WheelUp(), 1});
    Step();
    EXPECT_FALSE(Find::ByName("Pad", Search::All));
}

TEST_F(PointersTest, HidingCancellingOrCapturingEndsAPressWithoutATap) {
    Show(R"({"name": "Pad", "components": {"PointerDiary": {}}})");
    Finger(Down, {5, 5});
    Named("Pad")->SetActive(false);
    Step();
    // The finger is still down: hiding the widget is what brings the release.
    EXPECT_EQ(Heard("Pad"), "press release ");
    Named("Pad")->SetActive(true);
    // That press is already over, so lifting the finger on the widget shown again gives neither a
    // second release nor a tap.
    Finger(Up, {5, 5});
    EXPECT_EQ(Heard("Pad"), "leave ");

    Finger(Down, {5, 5});
    Finger(Cancel, {5, 5});
    EXPECT_EQ(Heard("Pad"), "press release leave ");

    Input::Post(MouseMoved{{5, 5}});
    Input::Post(ControlMoved{Control::Mouse(MouseButton::Left), 1});
    Step();
    // The button is never let go in this test, so the release can come only from the capture.
    Input::SetMouseCaptured(true);
    Step(2);
    EXPECT_EQ(Heard("Pad"), "press release leave ");
}

TEST_F(PointersTest, AClickMayDestroyItsOwnCanvas) {
    const Ref<Object> canvas = Show(R"({"name": "Quit", "components": {"Button": {}, "PointerDiary": {}}})");
    // The handler runs while the tap is still being delivered, and takes away the Button that
    // called it and the diary beside it.
    Named("Quit")->Get<Button>()->clicked.Add(nullptr, [&] { DestroyNow(canvas); });
    Tap({5, 5});
    EXPECT_FALSE(canvas);
}

TEST_F(PointersTest, PressesReachCollidersUnlessAWidgetIsInTheWay) {
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "Platform", "position": [0, 2, 10], "components": {"BoxCollider": {}, "PointerDiary": {}}}])");
    // The box lies above the middle of the view, and 235 is 360 - 125. Its mirror image, 360 + 125
    // = 485, must miss, which would fail if y were counted from the wrong end.
    Tap({640, 235});
    EXPECT_EQ(Heard("Platform"), "press release tap ");
    Tap({640, 485});
    EXPECT_EQ(Heard("Platform"), "");

    // An image with no opacity draws nothing, yet it is in the way of the collider behind it.
    const Ref<Object> fader = Show(R"({"components": {"Image": {"color": "#00000000"}}})");
    Tap({640, 235});
    EXPECT_EQ(Heard("Platform"), "");
    fader->Get<Canvas>()->catchesPointers = false;
    Tap({640, 235});
    EXPECT_EQ(Heard("Platform"), "press release tap ");
}

TEST_F(PointersTest, OnlyUncoveredControlsAreInReachAndAHudIsNoMenu) {
    // The popup's only button switches /Canvas off. Its sortOrder of 1 keeps it in front of the
    // canvas that is added after it.
    const Ref<Object> popup = Show(R"({"extends": "ui/popup", "overrides": {"#Buttons": {"children": [
        {"extends": "ui/button", "overrides": {"Label": {"components": {"Text": "Resume"}}},
         "components": {"Button": {"clicked": {"target": "/Canvas", "method": "SetActive", "argument": false}}}}]}}})",
                                   R"("Canvas": {"sortOrder": 1})");
    Show(R"({"components": {"Widget": {"anchor": "TopLeft"}, "Button": {}, "Text": "Jump"}})",
         R"("Canvas": {}, "WidgetGroup": {"hud": true})");
    EXPECT_TRUE(MenuIsUp());
    const ScreenReport report = ScreenReport::Take();
    // An assertion, because the lines below index the first control, which must exist.
    ASSERT_THAT(ReachableTexts(), testing::ElementsAre("Resume"));
    EXPECT_THAT(report.controls[0].calls, testing::ElementsAre(testing::HasSubstr("SetActive(")));

    Tap(report.controls[0].rect.center());
    EXPECT_THAT(ReachableTexts(), testing::ElementsAre("Jump"));
    // Jump can be reached now, but its group is marked as a hud, so it does not count as a menu.
    EXPECT_FALSE(MenuIsUp());
}

TEST_F(PointersTest, APixelFindsTheForemostWidgetThatCoversItWhereverItLies) {
    Build(R"([{"name": "Main Camera", "components": {"Camera": {}}},
              {"name": "Sign", "position": [0, 0, 10], "scale": 0.01,
               "components": {"Canvas": {"space": "World"}, "PointerDiary": {}}}])");
    // Back covers the left 640 pixels, and Straddler 75 to 85 across and 40 to 50 down on top of
    // it. Turned has its centre at (940, 360).
    Show(
        R"({"name": "Back", "components": {"Widget": {"anchor": "Fill", "margin": [0, 0, 640, 0]}, "PointerDiary": {}}},
            {"name": "Straddler", "components": {"Widget": {"anchor": "TopLeft", "size": 10, "offset": [75, -40]},
                                                 "PointerDiary": {}}},
            {"name": "Turned", "components": {"Widget": {"size": [200, 20], "offset": [300, 0]}, "PointerDiary": {}}},
            {"name": "Edge", "components": {"Widget": {"anchor": "BottomRight", "size": 10}, "PointerDiary": {}}})");
    Named("Turned")->transform().SetLocalEuler({0, 0, 90});
    Step();
    // The shown widgets are gathered anew at each call, so the same function serves after the
    // change of screen size. Nothing found gives an empty name.
    const auto foremost = [](Vec2 pixel) {
        const ShownWidgets shown;
        const ShownWidget* found = shown.At(pixel);
        return found ? found->object->name() : "";
    };
    // Near edges belong to a widget and far edges do not: (75, 40) is in Straddler, (85, 50) is
    // not. Turned by 90 degrees, the 200 x 20 widget reaches from 260 to 460 down, so it covers
    // (940, 270), which it would miss if its rotation were ignored.
    const std::vector<std::pair<Vec2, std::string>> pixels{
        {{75, 40}, "Straddler"}, {{84.5f, 49.5f}, "Straddler"},
        {{85, 50}, "Back"},      {{639.5f, 719.5f}, "Back"},
        {{940, 270}, "Turned"},  {{1000, 360}, "Sign"},
        {{1200, 360}, ""},       {{1279.5f, 719.5f}, "Edge"},
        {{1280, 720}, ""},       {{-1, 10}, ""},
    };
    for (const auto& [pixel, name] : pixels) EXPECT_EQ(foremost(pixel), name) << pixel.x << ", " << pixel.y;

    // Edge must now be found in the corner of the smaller screen, so the layout has to follow the
    // new size.
    Screen::SetSize({640, 480});
    Step();
    EXPECT_EQ(foremost({100, 100}), "Back");
    EXPECT_EQ(foremost({635, 475}), "Edge");
}

TEST_F(PointersTest, AnImmediateButtonTakesOneTapAheadOfTheCanvases) {
    Show(R"({"name": "Pad", "components": {"PointerDiary": {}, "GuiOffer": {}}})");
    EXPECT_THAT(ReachableTexts(), testing::ElementsAre("Yes"));
    Tap({610, 350});
    // Two more passes run after the tap, and the button must not accept it again in them.
    Step(2);
    EXPECT_EQ(Heard("Pad"), "");
    // Pressed on the button but lifted away from it, which is no tap, so the count stays at 1.
    Finger(Down, {610, 350});
    Finger(Up, {5, 5});
    EXPECT_EQ(Named("Pad")->Get<GuiOffer>()->accepted, 1);
}

}  // namespace
}  // namespace tessera
