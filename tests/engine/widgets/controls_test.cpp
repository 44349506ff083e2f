/*
 * Drives sliders, toggles, drop-downs, scroll lists and the focus through fingers, keys, pad
 * buttons and the wheel, as a player would. Listeners append to `changes`, so one list shows both
 * the values and their order, and a missing or doubled event stands out. Positions are in pixels
 * of a 1280 by 720 screen with y pointing down. Many steps build on the state left by the one
 * before, so their order matters.
 */
#include "engine/scene/spawn.h"
#include "engine/widgets/controls/drop_down.h"
#include "engine/widgets/controls/focus.h"
#include "engine/widgets/controls/scroll_list.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "tests/engine/widgets/widget_test.h"

namespace tessera {
namespace {

using enum PointerPhase;
using testing::ElementsAre;

class ControlsTest : public WidgetTest {
protected:
    // Floats, ints and bools all end up as floats, which lets one list hold the events of
    // different controls.
    template <class T>
    void Record(SceneEvent<T>& event) {
        event.Add(nullptr, [this](T value) { changes.push_back(static_cast<float>(value)); });
    }

    /// Rows "Row 0" and so on, which record their number when clicked.
    Ref<ScrollList> ShowList(int rows) {
        Show(R"({"extends": "ui/scroll_list"})");
        for (int i = 0; i < rows; ++i) {
            const Ref<Object> row = Spawn(Template("ui/row"), Named("Content"));
            row->SetName(fmt::format("Row {}", i));
            row->Get<Button>()->clicked.Add(nullptr, [this, i] { changes.push_back(static_cast<float>(i)); });
        }
        // The rows get their places in this frame; before it their pixels could not be tapped.
        Step();
        return Find::ByType<ScrollList>();
    }

    static std::string Focused() { return Focus::Current() ? Focus::Current()->name() : ""; }

    std::vector<float> changes;
};

TEST_F(ControlsTest, ValuesClampAndTellOfRealChangesEvenWhileHidden) {
    Show(
        R"({"extends": "ui/slider", "active": false, "components": {"Slider": {"value": 10, "maxValue": 19, "wholeNumbers": true}}},
            {"extends": "ui/toggle", "active": false},
            {"extends": "ui/drop_down", "active": false, "components": {"DropDown": {"options": ["a", "b", "c"]}}})");
    const auto slider = Find::ByType<Slider>(Search::All);
    const auto toggle = Find::ByType<Toggle>(Search::All);
    const auto dropDown = Find::ByType<DropDown>(Search::All);
    Record(slider->changed);
    Record(toggle->changed);
    Record(dropDown->changed);

    // 10.2 rounds to the present 10 and tells nothing, 50 clamps to 19, the second 19 is no
    // change, and -1 clamps to 0. The toggle then adds its 1 and the drop-down, clamping 7 to its
    // last index, its 2.
    for (const float value : {10.2f, 50.0f, 19.0f, -1.0f}) slider->SetValue(value);
    for (const bool on : {false, true, true}) toggle->SetOn(on);
    for (const int value : {-1, 7, 2}) dropDown->SetValue(value);
    EXPECT_THAT(changes, ElementsAre(19, 0, 1, 2));
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTheArrows) {
    Show(R"({"extends": "ui/slider", "components": {"Slider": {"minValue": 10, "maxValue": 30}}})");
    const auto slider = Find::ByType<Slider>();
    const Rect rail = PixelsOf("Rail");
    const Vec2 quarter{rail.x + rail.width / 4, 360};
    Finger(Down, quarter);
    EXPECT_NEAR(slider->value(), 15, 0.01f);
    EXPECT_THAT(CenterOf("Handle"), IsNear(quarter, 0.1f));
    // The finger is far off the rail by now, but the drag that began there still sets the value:
    // the right edge gives the maximum.
    Finger(Up, {1279, 0});
    EXPECT_EQ(slider->value(), 30);

    // Of the three presses one brings up the focus and two take off 1 each.
    Hit("Left", 3);
    EXPECT_EQ(slider->value(), 28) << "the first arrow only shows the focus";
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"({"components": {"ToggleSet": {}, "Layout": {}}, "children": [
        {"extends": "ui/toggle", "name": "A", "components": {"Toggle": {"on": true}}}, {"extends": "ui/toggle", "name": "B"}]})");
    Tap(CenterOf("B"));
    // The second tap would switch a lone toggle off; in a set the one that is on stays on.
    Tap(CenterOf("B"));
    EXPECT_FALSE(Named("A")->Get<Toggle>()->on());
    EXPECT_FALSE(Named("A")->FindBelow("Mark")->active());
    EXPECT_TRUE(Named("B")->Get<Toggle>()->on());
}

TEST_F(ControlsTest, AnOpenDropDownCoversAllElseAndStaysOnTheScreen) {
    Show(R"({"extends": "ui/drop_down", "components": {"Widget": {"anchor": "Bottom", "margin": 60},
                                                       "DropDown": {"options": ["a", "b", "c"]}}},
            {"name": "Other", "components": {"Widget": {"anchor": "Bottom", "size": 50}, "Button": {}, "Text": "other"}})");
    const auto dropDown = Find::ByType<DropDown>();
    Tap(CenterOf("DropDown"));
    ASSERT_THAT(ReachableTexts(), ElementsAre("a", "b", "c"));
    // The controls of the report are the open list's three options, so this picks "c".
    Tap(ScreenReport::Take().controls[2].rect.center());
    EXPECT_THAT(ReachableTexts(), ElementsAre("c", "other"));

    Tap(CenterOf("DropDown"));
    Tap({5, 5});
    EXPECT_FALSE(dropDown->open());

    // The first press brings up the focus and A opens the list at "c". Up then goes to "b" and A
    // takes it, index 1, after which the focus is back on the box.
    for (const char* key : {"Pad Up", "Pad A", "Pad Up", "Pad A"}) Hit(key);
    EXPECT_EQ(dropDown->value(), 1);
    EXPECT_EQ(Focused(), "DropDown");
}

TEST_F(ControlsTest, ADragOnARowScrollsTheListAndClicksNothing) {
    // Tapping, dragging and gliding must work in a pause as well.
    Time::SetScale(0);
    const Ref<ScrollList> list = ShowList(30);
    // Rows lie 45 pixels apart, so this is where Row 7 would be. It is clipped away there, and the
    // tap must not reach it.
    Tap(CenterOf("Row 2") + Vec2(0, 5 * 45));
    Tap(CenterOf("Row 2"));
    EXPECT_TRUE(PixelsOf("Row 7").empty());

    const Vec2 start = CenterOf("Row 4");
    Finger(Down, start);
    // Five moves of 20 pixels upwards scroll by 100. The release then neither clicks Row 4 nor
    // stops the list dead.
    for (int i = 1; i <= 5; ++i) Finger(Move, start - Vec2(0, 20 * i));
    EXPECT_FLOAT_EQ(list->position(), 100);
    Finger(Up, start - Vec2(0, 100));
    StepSeconds(3);
    const float rest = list->position();
    EXPECT_GT(rest, 200) << "it glides on";
    EXPECT_THAT(changes, ElementsAre(2));

    // The wheel acts on the list under the pointer, so the mouse is put there first.
    Input::Post(MouseMoved{start});
    Input::Post(ControlMoved{Control::WheelUp(), 1});
    Step();
    EXPECT_FLOAT_EQ(list->position(), rest - 56);
    list->step = 45;
    Input::Post(ControlMoved{Control::WheelUp(), 2});
    Step();
    EXPECT_FLOAT_EQ(list->position(), rest - 56 - 2 * 45) << "a notch goes by the list's own step";

    // The two rows that are left fit into the view, so there is nothing to scroll and the position
    // falls back to 0.
    for (int i = 2; i < 30; ++i) Named(fmt::format("Row {}", i))->SetActive(false);
    Step();
    EXPECT_EQ(list->position(), 0);
}

TEST_F(ControlsTest, TheFocusScrollsToRowsThatAreOutOfView) {
    ShowList(12);
    // The first press shows the focus on Row 0 and nine more lead to Row 9. Its full height of 42
    // shows that no part is clipped.
    Hit("Down", 10);
    Hit("Return");
    EXPECT_THAT(changes, ElementsAre(9));
    EXPECT_FLOAT_EQ(PixelsOf("Row 9").height, 42);
}

TEST_F(ControlsTest, TheFocusKeepsToControlsInReachAndReturnsFromAPopup) {
    Show(R"({"components": {"Layout": {"flow": "Grid", "columns": 3, "cell": [300, 100]}}, "children": [
              {"extends": "ui/button", "name": "A"},
              {"extends": "ui/button", "components": {"Button": {"interactable": false}}},
              {"extends": "ui/button", "name": "C"},
              {"extends": "ui/button", "name": "D", "components": {"Button": {"firstFocus": true}}},
              {"extends": "ui/button", "components": {"WidgetGroup": {"hud": true}}},
              {"extends": "ui/button", "name": "F",
               "components": {"Button": {"clicked": {"target": "#Popup", "method": "SetActive", "argument": true}}}}]},
            {"extends": "ui/popup", "active": false, "overrides": {"#Buttons": {"children": [{"extends": "ui/button", "name": "Close",
               "components": {"Button": {"clicked": {"target": "#Popup", "method": "SetActive", "argument": false}}}}]}}})");
    // The grid is A, a disabled button, C above D, a hud button, F. The first key only shows the
    // focus, at the button marked firstFocus. Right from A and Left from F skip the middle column,
    // and while the popup is open Up cannot leave it.
    const std::pair<const char*, const char*> walk[] = {
        {"Up", "D"},         {"Up", "A"},     {"Up", "A"},     {"Right", "C"}, {"Down", "F"},
        {"Return", "Close"}, {"Up", "Close"}, {"Return", "F"}, {"Left", "D"},
    };
    for (const auto& [key, expected] : walk) {
        Hit(key);
        // A wrong focus would send the later keys astray, so the walk ends at the first mismatch.
        ASSERT_EQ(Focused(), expected) << key;
    }
    Tap({5, 700});
    EXPECT_EQ(Focused(), "");
}

}  // namespace
}  // namespace tessera
