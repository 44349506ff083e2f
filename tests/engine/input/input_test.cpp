/*
 * Drives Input with posted device events and checks the buttons, axes, pointers, touches and
 * labels that come out. An event is posted first and shows in the frame that the next Step plays.
 * Control positions, mouse capture and the device last used carry over between frames, so the
 * order of lines within a test matters.
 */
#include "engine/input/input.h"

#include "engine/input/virtual_input.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Against the shipped bindings.
class InputTest : public SceneTest {
protected:
    static void Set(std::string_view control, float value) {
        Input::Post(ControlMoved{Control::Named(control), value});
    }
    static Vec2 Stick() { return {VirtualInput::Axis("Horizontal"), VirtualInput::Axis("Vertical")}; }

    /// Plays a frame, and spells the button's state in it: pressed, held, released.
    std::string Next(std::string_view button) {
        Step();
        // The letters add up: "PHR" is a press and a release within one frame, and "" is a button
        // at rest or one whose control was pressed for something else.
        return std::string(Input::Pressed(button) ? "P" : "") + (Input::Held(button) ? "H" : "") +
               (Input::Released(button) ? "R" : "");
    }
};

TEST_F(InputTest, AButtonIsDownWhileAnyOfItsControlsIs) {
    Set("R", 1);
    EXPECT_EQ(Next("Reload"), "PH");
    Set("Pad X", 1);
    // Pad X went down before R came up, so the button never rests in between and gives neither a
    // release nor a second press.
    Set("R", 0);
    EXPECT_EQ(Next("Reload"), "H");
    Set("Pad X", 0);
    EXPECT_EQ(Next("Reload"), "R");
    EXPECT_EQ(Next("Reload"), "");

    // Both moves fall into one frame. Keeping only the last position would lose the tap.
    Set("R", 1);
    Set("R", 0);
    EXPECT_EQ(Next("Reload"), "PHR");
    EXPECT_EQ(Next("Reload"), "");
}

TEST_F(InputTest, TriggersAndTheWheelPressButtons) {
    Input::SetMouseCaptured(true);
    // The press comes somewhere above 0.2 and no later than 0.5. Easing back to 0.35 keeps the
    // button held, and 0.1 lets it go.
    for (const auto& [position, state] : {std::pair(0.2f, ""), {0.5f, "PH"}, {0.35f, "H"}, {0.1f, "R"}}) {
        Set("Pad Right Trigger", position);
        EXPECT_EQ(Next("Fire"), state) << position;
    }
    for (int notch = 0; notch < 2; ++notch) {
        // A notch is posted without a move back to 0, so the button must release by itself within
        // the frame. Otherwise the second notch would not count as a new press.
        Set("Wheel Down", 1);
        EXPECT_EQ(Next("Select Next Weapon"), "PHR");
    }
    EXPECT_EQ(Next("Select Next Weapon"), "");
}

TEST_F(InputTest, APressStaysWithTheMenuOrThePlayInWhichItBegan) {
    Set("Pad A", 1);
    EXPECT_EQ(Next("Submit"), "PH");
    Input::SetMouseCaptured(true);
    // Pad A is still down, but its press began in the menu, so capturing the mouse must not turn
    // it into a jump.
    EXPECT_EQ(Next("Jump"), "");

    Set("Pad B", 1);
    EXPECT_EQ(Next("Crouch"), "PH");
    Input::SetMouseCaptured(false);
    EXPECT_EQ(Next("Back Key"), "");
    Set("Pad B", 0);
    // The release of a press that began in play stays hidden from the menu too. Only the fresh
    // press below counts.
    EXPECT_EQ(Next("Back Key"), "");
    Set("Pad B", 1);
    EXPECT_EQ(Next("Back Key"), "PH");
}

TEST_F(InputTest, KeysPadAndScreenShareOneStickNoLongerThanOne) {
    // A tilt this small lies in the dead zone. Further out the rest of the travel is stretched to
    // reach 1: with a dead zone of 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The sign
    // turns over, so -0.6 on the pad's Y reads as +0.5.
    Set("Pad Left X", 0.15f);
    Step();
    EXPECT_EQ(Stick(), Vec2());
    Set("Pad Left X", 0);
    Set("Pad Left Y", -0.6f);
    Step();
    EXPECT_THAT(Stick(), IsNear(Vec2(0, 0.5f), 1e-5f));

    Set("W", 1);
    Set("D", 1);
    Step();
    // The pad still gives 0.5 upwards. Each axis stops at 1 before the stick is shortened, since
    // (1, 1.5) would point elsewhere than (1, 1).
    EXPECT_THAT(Stick(), IsNear(Normalized(Vec2(1, 1)), 1e-5f));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    VirtualAxis("Horizontal").SetValue(1);
    EXPECT_NEAR(Length(Stick()), 1, 1e-5f);

    Input::Post(FocusLost{});
    Step(2);
    // Losing focus lets go of the keys and the pad, while the value set on the virtual axis stays.
    EXPECT_EQ(Stick(), Vec2(1, 0));
}

TEST_F(InputTest, ACurveGivesMoreInTheMiddleOfTheTravelAndTheSameAtItsRim) {
    WriteResource("settings/input.json",
                  R"({"axes": {"Look": {"plus": ["Pad Right X"], "deadZone": 0.2, "curve": 0.5}}})");
    Restart();
    // The tilt is first rescaled past the dead zone and then raised to the power of the curve,
    // with its sign kept: 0.6 becomes 0.5, and 0.5 to the power 0.5 is 0.7071.
    for (const auto& [tilt, look] : {std::pair{0.1f, 0.0f}, {0.6f, 0.7071f}, {-0.6f, -0.7071f}, {1.0f, 1.0f}}) {
        Set("Pad Right X", tilt);
        Step();
        EXPECT_NEAR(Input::Axis("Look"), look, 1e-4f) << tilt;
    }

    WriteResource("settings/input.json", R"({"axes": {"Look": {"plus": ["Pad Right X"], "curve": 0}}})");
    Restart();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("axes.Look: a curve is above 0")));
}

TEST_F(InputTest, TheMouseLooksWhenCapturedAndPointsWhenFree) {
    Input::Post(MouseMoved{{10, 20}, {50, 0}});
    Set("Mouse Left", 1);
    Step();
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_THAT(Input::PointerChanges(), ElementsAre(FieldsAre(kMousePointer, PointerPhase::Move, Vec2(10, 20)),
                                                     FieldsAre(kMousePointer, PointerPhase::Down, Vec2(10, 20))));

    Input::SetMouseCaptured(true);
    Input::Post(MouseMoved{{10, 20}, {100, -25}});
    Input::Post(MouseMoved{{10, 20}, {100, -25}});
    VirtualInput::AddTravel("Mouse X", 3);
    Step();
    EXPECT_GT(Input::Axis("Mouse X"), 1);
    // The two moves add up to (200, -50), and Y turns over, which gives 4 to 1. The 3 added
    // through VirtualInput must stay out of Mouse X, or this ratio would break.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), Input::Axis("Mouse X") / 4);
    EXPECT_EQ(VirtualInput::Axis("Mouse X"), 0);
    // The left button is still down when the mouse is captured, so its pointer ends with a cancel
    // and not with a click.
    EXPECT_THAT(Input::PointerChanges(), ElementsAre(FieldsAre(kMousePointer, PointerPhase::Cancel, Vec2(10, 20))));
    Step();
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
}

TEST_F(InputTest, AQuickTapIsSeenWholeAndLosingFocusCancelsTheRest) {
    Input::Post(FingerMoved{0, PointerPhase::Down, {1, 1}});
    Input::Post(FingerMoved{1, PointerPhase::Down, {5, 5}});
    Input::Post(FingerMoved{1, PointerPhase::Up, {6, 5}});
    Step();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Size(Input::PointerChanges()), 3);
    // The lifted finger stays listed for this frame, with its travel from (5, 5) to (6, 5) and
    // both flags set.
    EXPECT_THAT(At(Input::Touches(), 1), FieldsAre(1, Vec2(6, 5), Vec2(1, 0), true, true));

    Input::Post(FocusLost{});
    Input::Post(FingerMoved{0, PointerPhase::Up, {1, 1}});
    Step();
    EXPECT_FALSE(Input::PointerPressed());
    // The cancel has already ended the touch, so the Up posted after it adds no second change.
    EXPECT_THAT(Input::PointerChanges(), ElementsAre(FieldsAre(0, PointerPhase::Cancel, Vec2(1, 1))));
    Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(InputTest, LabelsFollowTheDeviceLastUsedInEarnest) {
    const auto labelAfter = [&](const InputEvent& event) {
        Input::Post(event);
        Step();
        return Input::LabelOf("Sprint");
    };
    // Each call starts from the device that the one before it left. A tilt of 0.1 and a mouse move
    // of 1 are too slight to switch the labels.
    EXPECT_EQ(labelAfter(ControlMoved{Control::Named("Pad Left X"), 0.1f}), "Left Shift");
    EXPECT_EQ(labelAfter(ControlMoved{Control::Named("Pad Left Stick"), 1}), "LS");
    EXPECT_EQ(labelAfter(MouseMoved{{}, {1, 0}}), "LS");
    EXPECT_EQ(labelAfter(GamepadUnplugged{}), "Left Shift");
    // The stick was never posted as released, so unplugging the pad must let go of it.
    EXPECT_FALSE(Input::Held("Sprint"));
    EXPECT_EQ(labelAfter(FingerMoved{0, PointerPhase::Down, {}}), "");
}

TEST_F(InputTest, UnknownNamesAreErrors) {
    EXPECT_THAT(ErrorOf([] { Input::Held("Fly"); }), HasSubstr("no button \"Fly\""));
    EXPECT_THAT(ErrorOf([] { Input::Axis("Fire"); }), HasSubstr("no axis \"Fire\""));

    // The misspelt control must stay misspelt. The error names its place counted from 0, and it
    // comes once although three frames are played.
    WriteResource("settings/input.json", R"({"buttons": {"Fire": ["F", "Mouse Lfet in play"]}})");
    Restart();
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("settings/input.json: buttons.Fire[1]: there is no key")));
}

}  // namespace
}  // namespace tessera
