/*
 * Drives the HUD and the player by keys, mouse, gamepad and fingers, and checks that each device
 * leads to the same game state. HudTest finds HUD parts by name, turns their positions into pixels
 * and moves numbered fingers there; DeviceRunTest adds helpers that pick the input for the device
 * under test, so one run serves all three. Finger 0 holds the stick, 1 the buttons and 2 the view
 * in that run, which lets them be down together. Key, mouse and pad calls on the driver only set
 * state, so a step has to follow before the game reacts.
 */
#include "engine/scene/spawn.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/layout/widget_group.h"
#include "engine/widgets/shown_widgets.h"
#include "engine/widgets/text/text.h"
#include "game/levels/time_manager.h"
#include "game/player/touch/joystick.h"
#include "game/player/touch/joystick_switches.h"
#include "game/player/touch/ui_button.h"
#include "game/player/touch/ui_input_manager.h"
#include "game/ui/hud/hud_parts.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/screen_texts/help_text.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

// Screen pixels. Stick presses start at the first; the second is a spot on the open view, also
// used as somewhere off the Fire button.
constexpr Vec2 kOnStick{200, 450};
constexpr Vec2 kOnView{760, 200};

class HudTest : public RangeTest {
protected:
    // Hidden parts are found as well, which the tests need in order to switch them on.
    Ref<Object> Part(std::string_view name) { return The<UIGamePlay>()->object().FindBelow(name); }
    Vec2 PixelOf(std::string_view name) { return CanvasToPixel(Part(name)->transform().position()); }
    bool TouchControlsShow() { return Part("Touch controls")->Get<WidgetGroup>()->alpha > 0; }

    /// Each plays one frame.
    void Finger(int finger, PointerPhase phase, Vec2 pixel) {
        driver().MoveFinger(finger, phase, pixel);
        Step();
    }
    // The press and the drag take a frame each, because the stick measures from where it was
    // pressed. The finger stays down until ReleaseStick.
    void PushStick(Vec2 pixels) {
        Finger(0, PointerPhase::Down, kOnStick);
        Finger(0, PointerPhase::Move, kOnStick + pixels);
    }
    // The finger lifts at the press point, wherever the drag had taken it.
    void ReleaseStick() { Finger(0, PointerPhase::Up, kOnStick); }
    Vec2 StickAxes() { return {VirtualInput::Axis("Horizontal"), VirtualInput::Axis("Vertical")}; }
};

/// One thing that a player does, and how it is done on each device.
struct Action {
    const char* key;
    const char* pad;
    const char* widget;
};

constexpr Action kSprint{"Left Shift", "leftstick", "Run"};
constexpr Action kJump{"Space", "a", "Jump"};
constexpr Action kCrouch{"Left Ctrl", "b", "Crouch"};
constexpr Action kReload{"R", "x", "Reload"};

class DeviceRunTest : public HudTest, public testing::WithParamInterface<InputDevice> {
protected:
    void SetUp() override {
        Enter();
        Take(WeaponID::TommyGun);
    }

    bool ByKeys() const { return GetParam() == InputDevice::KeysAndMouse; }
    bool ByPad() const { return GetParam() == InputDevice::Gamepad; }
    bool ByTouch() const { return GetParam() == InputDevice::Touch; }

    void Touch(std::string_view widget, bool down) {
        Finger(1, down ? PointerPhase::Down : PointerPhase::Up, PixelOf(widget));
    }
    // One branch runs for any one parameter. The touch branch plays a frame by itself; the other
    // two wait for the caller to step.
    void Set(const Action& action, bool down) {
        if (ByKeys()) driver().SetKey(action.key, down);
        if (ByPad()) driver().SetPadButton(action.pad, down);
        if (ByTouch()) Touch(action.widget, down);
    }
    void Do(const Action& action) {
        Set(action, true);
        StepSeconds(0.1f);
        Set(action, false);
        StepSeconds(0.1f);
    }
    void Walk(bool on) {
        if (ByKeys()) driver().SetKey("W", on);
        if (ByPad()) driver().SetPadAxis("lefty", on ? -1 : 0);
        // Pixels grow downwards, so a drag of -150 is a push forward.
        if (ByTouch()) on ? PushStick({0, -150}) : ReleaseStick();
    }
    void Trigger(bool on) {
        if (ByKeys()) driver().SetMouseButton(MouseButton::Left, on);
        if (ByPad()) driver().SetPadAxis("righttrigger", on);
        if (ByTouch()) Touch("Fire", on);
    }
    void Sights(bool on) {
        if (ByKeys()) driver().SetMouseButton(MouseButton::Right, on);
        if (ByPad()) driver().SetPadAxis("lefttrigger", on);
        // The touch button toggles with each tap and takes no notice of the argument, so calls
        // must alternate between true and false.
        if (ByTouch()) TapAt(PixelOf("Zoom"));
        StepSeconds(0.6f);
    }
    void TurnRight() {
        if (ByTouch()) Finger(2, PointerPhase::Down, kOnView);
        if (ByPad()) driver().SetPadAxis("rightx", 1);
        // The mouse is moved by steps and the finger to places: ten moves of 15 pixels against
        // positions 15, 30 and so on up to 150. Both end 150 pixels to the right.
        for (int frame = 1; frame <= 10; ++frame) {
            if (ByKeys()) driver().MoveMouseBy({15, 0});
            if (ByTouch()) driver().MoveFinger(2, PointerPhase::Move, kOnView + Vec2(15 * frame, 0));
            Step();
        }
        if (ByPad()) driver().SetPadAxis("rightx", 0);
        if (ByTouch()) Finger(2, PointerPhase::Up, kOnView + Vec2(150, 0));
        StepSeconds(0.3f);
    }
    void ChangeWeapon(bool next) {
        if (ByKeys()) driver().TurnWheel(next ? -1 : 1);
        if (ByPad()) PressPad(next ? "dpright" : "dpleft");
        if (ByTouch()) TapAt(PixelOf(next ? "Next weapon" : "Previous weapon"));
        StepSeconds(2);
    }
    /// Once it has had time to gather pace.
    float Speed() {
        StepSeconds(0.7f);
        const Vec3 from = position();
        StepSeconds(0.5f);
        // Height is left out, so only ground speed counts: 2 units in the half second give 4.
        return Length(Flat(position() - from)) / 0.5f;
    }
};

TEST_P(DeviceRunTest, TheSameShortRunWorks) {
    Walk(true);
    const float walking = Speed();
    EXPECT_NEAR(walking, 4, 0.5f);
    // The flag covers the gamepad as well as the keys, and touch alone clears it.
    EXPECT_EQ(input().keyboard, !ByTouch());
    EXPECT_EQ(TouchControlsShow(), ByTouch());
    Set(kSprint, true);
    EXPECT_GT(Speed(), walking * 1.2f);
    Set(kSprint, false);
    Walk(false);
    StepSeconds(1);

    const float standing = position().y;
    Do(kJump);
    EXPECT_GT(position().y, standing + 0.3f);
    StepSeconds(1.5f);
    // Crouch is a toggle, so the same action first lowers the player and then stands it up again.
    for (const bool crouched : {true, false}) {
        Do(kCrouch);
        StepSeconds(0.6f);
        EXPECT_EQ(walker().crouched, crouched);
    }

    // Read before the first shot, since the reload at the end has to bring the count back to
    // exactly this.
    const int clip = weapon().bulletsLeft;
    Walk(true);
    Trigger(true);
    TurnRight();
    EXPECT_GT(Speed(), 2) << "it walks, looks and fires at once";
    // The three devices do not turn by equal amounts, so a wide band of headings is accepted.
    EXPECT_THAT(eye().euler().y, testing::AllOf(testing::Gt(10), testing::Lt(70)));
    EXPECT_LT(weapon().bulletsLeft, clip);
    Trigger(false);
    Walk(false);
    StepSeconds(0.5f);
    Do(kReload);
    StepSeconds(4);
    EXPECT_EQ(weapon().bulletsLeft, clip);

    for (const bool raised : {true, false}) {
        Sights(raised);
        EXPECT_EQ(player().zoomed, raised);
    }

    const int first = inventory().CurrentWeaponIndex();
    ChangeWeapon(true);
    EXPECT_EQ(inventory().CurrentWeaponIndex(), first + 1);
    ChangeWeapon(false);
    EXPECT_EQ(inventory().CurrentWeaponIndex(), first);
}

// GoogleTest builds each test's name from what the lambda returns, so the names have to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, DeviceRunTest,
                         testing::Values(InputDevice::KeysAndMouse, InputDevice::Touch, InputDevice::Gamepad),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(HudTest, TheStickMeasuresFromThePressAndKeepsSomeTravel) {
    const Ref<Slider> slider = The<UIManager>()->m_MovementSlider;
    // Raised before any value is set, so that settings up to 25 fit on the slider.
    slider->maxValue = 30;
    // At 10 the stick's full travel is 100 pixels, so 50 give 0.5; at 15 it is 50, so 25 give 0.5.
    // At 20 and 25 it stays at 10 pixels instead of shrinking to nothing. The drag of (-120, 160)
    // is 200 long, so it is cut to length 1, with the vertical sign turned: (-0.6, -0.8).
    const std::tuple<float, Vec2, Vec2> cases[] = {
        {10, {50, 0}, {0.5f, 0}}, {10.9f, {0, -50}, {0, 0.5f}}, {10, {-120, 160}, {-0.6f, -0.8f}},
        {15, {25, 0}, {0.5f, 0}}, {20, {5, 0}, {0.5f, 0}},      {25, {5, 0}, {0.5f, 0}},
    };
    const Vec2 rest = PixelOf("joystick_bottom");
    // Lets 10.9 be set as a fraction. The stick still acts as it does at 10, with 50 pixels giving
    // 0.5.
    slider->wholeNumbers = false;
    for (const auto& [setting, drag, axes] : cases) {
        slider->SetValue(setting);
        PushStick(drag);
        EXPECT_THAT(StickAxes(), IsNear(axes, 0.01f)) << setting;
        ReleaseStick();
        EXPECT_EQ(StickAxes(), Vec2(0));
        EXPECT_THAT(PixelOf("joystick_top_a"), IsNear(rest, 0.1f));
    }

    driver().Resize({1920, 1080});
    Step(2);
    PushStick({50, 0});
    ReleaseStick();
    // The new size counts as one and a half times the old, so a rest place of 100 pixels becomes
    // 150.
    EXPECT_THAT(PixelOf("joystick_bottom"), IsNear(rest * 1.5f, 1)) << "it rests where the new size has put it";
}

TEST_F(HudTest, APressIsReportedOnceAndSlidingOffReleasesNothing) {
    Finger(0, PointerPhase::Down, PixelOf("Jump"));
    EXPECT_TRUE(input().jumpPress);
    // The finger is still down here, so this frame shows that a held button does not repeat its
    // press.
    Step();
    EXPECT_FALSE(input().jumpPress);
    Finger(0, PointerPhase::Up, PixelOf("Jump"));

    int releases = 0;
    Part("Fire")->Get<UIButton>()->AddOnUp(&player(), [&] { ++releases; });
    Finger(0, PointerPhase::Down, PixelOf("Fire"));
    Step(5);
    EXPECT_TRUE(input().fireHold);
    Finger(0, PointerPhase::Move, kOnView);
    EXPECT_FALSE(input().fireHold);
    Finger(0, PointerPhase::Up, kOnView);
    EXPECT_EQ(releases, 0);
    // A plain tap does raise the count, which proves that the 0 above was not down to a callback
    // that never runs.
    TapAt(PixelOf("Fire"));
    EXPECT_EQ(releases, 1);
}

TEST_F(HudTest, AStickThatIsSwitchedOffIsSwitchedBackOnAndStillSteers) {
    const Ref<Joystick> stick = The<UIGamePlay>()->joystick();
    stick->SetEnabled(false);
    Step();
    EXPECT_TRUE(stick->enabled());
    PushStick({0, -50});
    EXPECT_THAT(StickAxes(), IsNear(Vec2(0, 0.5f), 0.01f));
    ReleaseStick();
}

TEST_F(HudTest, ShowingItAgainLeavesOneSwitchToAnArrowAndNoStickHeld) {
    PushStick({0, -100});
    Object& hud = The<UIGamePlay>()->object();
    // The finger is still on the stick when the HUD goes, and it lifts only after the HUD is back.
    // The axes must fall to zero without a release.
    hud.SetActive(false);
    Step();
    EXPECT_EQ(StickAxes(), Vec2(0));
    EXPECT_FALSE(Input::MouseCaptured());
    hud.SetActive(true);
    ReleaseStick();

    const int first = inventory().CurrentWeaponIndex();
    TapAt(PixelOf("Next weapon"));
    StepSeconds(2);
    // One tap moves the index by exactly one; a handler added a second time on showing would move
    // it by two.
    EXPECT_EQ(inventory().CurrentWeaponIndex(), first + 1);
}

TEST_F(HudTest, OnlyAMenuFreesTheMouse) {
    // Stopped time alone must not count as a menu, although menus often stop it.
    Time::SetScale(0);
    Step(2);
    EXPECT_TRUE(driver().mouseCaptured());
    Time::SetScale(1);

    const Ref<Object> menu = Spawn(Template("ui/canvas"));
    Spawn(Template("ui/button"))->SetParent(menu, Keep::Local);
    Step(2);
    EXPECT_FALSE(driver().mouseCaptured());
    menu->SetActive(false);
    Step(2);
    EXPECT_TRUE(driver().mouseCaptured());
}

TEST_F(HudTest, AKeyedControlShowsItsKeyAndIsHeldByIt) {
    const Ref<Object> control = Part("Night vision");
    // Read afresh at each call, because the label follows the device used last: "N", then "LB",
    // then nothing after a touch.
    const auto hint = [&] { return control->FindChild("Key/Name")->Get<Text>()->text; };
    int presses = 0;
    control->Get<UIButton>()->AddOnDown(&player(), [&] { ++presses; });
    Press("N");
    EXPECT_EQ(presses, 0) << "it is hidden";

    control->SetActive(true);
    KeyDown("N");
    Step(5);
    EXPECT_EQ(hint(), "N");
    EXPECT_TRUE(control->Get<UIButton>()->m_Status);
    KeyUp("N");
    Step();
    EXPECT_FALSE(control->Get<UIButton>()->m_Status);
    PressPad("leftshoulder");
    EXPECT_EQ(hint(), "LB");
    TapAt(PixelOf("Night vision"));
    EXPECT_EQ(hint(), "");
    // One press each from the key, the pad and the tap. Holding the key for five frames added no
    // more.
    EXPECT_EQ(presses, 3);
}

TEST_F(HudTest, AHiddenStickStopsEveryDeviceUntilItsHiderGoes) {
    const Ref<Object> rules = Object::Create("Rules");
    const Ref<TimeManager> times = rules->Add<TimeManager>();
    const Ref<HideJoystick> hider = rules->Add<HideJoystick>();
    Step(2);
    PushStick({100, 0});
    KeyDown("W");
    Step();
    // A finger and a key both push while the stick is hidden, and neither gets through.
    EXPECT_EQ(StickAxes(), Vec2(0));

    hider->SetEnabled(false);
    Step();
    // W alone now counts: the finger's drag to the right, begun while the stick was hidden, adds
    // nothing sideways.
    EXPECT_EQ(StickAxes(), Vec2(0, 1));
    // Minutes and seconds are joined into one number; 4 and 40, for example, would make 280.
    EXPECT_EQ(times->m_MinutesToBeat[0] * 60 + times->m_SecondsToBeat[0], 280);
}

TEST_F(HudTest, TheKeyHintFadesOnceThePlayerWalksAndThenF1ShowsAndHidesEveryKey) {
    const Ref<ScreenText> hint = The<HelpText>()->Get<ScreenText>();
    EXPECT_EQ(hint->text, "Press F1 for controls");
    EXPECT_TRUE(hint->enabled());
    Hold("W", 1);
    // The hint stands five seconds from the start, then fades for one.
    StepSeconds(5.5f);
    // One second of walking and 5.5 of waiting make 6.5, past the 6 at which the fade is done.
    EXPECT_FALSE(hint->enabled());
    Press("F1");
    EXPECT_TRUE(hint->enabled());
    EXPECT_THAT(hint->text,
                testing::AllOf(testing::StartsWith("Mouse 1 : fire weapon\n"), testing::EndsWith("Esc : exit game")));
    // The fade took the colour's alpha down, so showing the text again has to restore it.
    EXPECT_EQ(hint->color.a, 1);
    Press("F1");
    EXPECT_FALSE(hint->enabled());
}

TEST_F(HudTest, ASceneLoadHidesTheSkipButtonAndBringsBackTheLookZone) {
    Part("Skip tutorial")->SetActive(true);
    Part("Touch-Looking")->SetActive(false);
    Scenes::Load("Range");
    Step(2);
    EXPECT_FALSE(Part("Skip tutorial")->active());
    EXPECT_TRUE(Part("Touch-Looking")->active());
}

TEST_F(HudTest, AFrameShowsOnceItsTextIsWritten) {
    const Ref<Object> frame = Part("Enemies");
    frame->SetActive(false);
    Object::Create("Rules")->Add<enemyTextActivate>();
    Step();
    // The frame was switched off above, yet it is its group's alpha that must hide it until there
    // is text.
    EXPECT_EQ(frame->Get<WidgetGroup>()->alpha, 0);
    UIInformationManager::Instance()->m_EnemyText->text = "12 left";
    Step();
    EXPECT_TRUE(Shows("12 left"));
}

TEST_F(HudTest, NoTwoButtonsOverlapOrLeaveTheScreenFromFourByThreeToTwentyOneByNine) {
    // Buttons that are normally hidden are shown first, so that they are measured against the
    // others too.
    for (const char* name : {"Shoot rocket", "Night vision", "Skip tutorial", "Strafe arrows", "Tap icon"}) {
        Part(name)->SetActive(true);
    }
    for (const Int2& size : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        driver().Resize(size);
        Step(2);
        std::vector<ShownWidget> buttons;
        // Naming the list in the loop's header keeps it alive while its widgets are visited. The
        // buttons are copied out of it.
        for (const ShownWidgets shown; const ShownWidget& widget : shown.all()) {
            if (widget.object->Get<WidgetControl>()) buttons.push_back(widget);
        }
        // Without this, a screen with no buttons would pass the checks below.
        ASSERT_GT(Size(buttons), 10);
        for (const ShownWidget& button : buttons) {
            const Rect area = button.pixels();
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= size.x && area.max().y <= size.y);
            for (const ShownWidget& other : buttons) {
                // Comparing addresses leaves a button out of the check against itself, which works
                // because both loops refer to elements of the same vector.
                EXPECT_TRUE(&other == &button || area.Intersection(other.pixels()).empty())
                    << button.object->name() << " and " << other.object->name();
            }
        }
    }
}

}  // namespace
}  // namespace tessera
