/*
 * Runs the engine frame by frame on an offscreen window to check which scenes open at the start
 * and how a gamepad that comes and goes reaches the input. Changes asked for between frames are
 * looked at only after the next Step.
 */
#include <SDL.h>

#include "engine/host/real_time.h"
#include "engine/host/scene_starter.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

// Front is loaded first and the named scene added to it, so Front stays the active one.
TESSERA_SCENE_STARTER([](const std::string& scene) {
    Scenes::Load("Front");
    Scenes::Load(scene, LoadMode::Additive);
});

/// Never closed: that unloads the graphics driver, and the leak checker then blames us for what the driver kept.
Desktop& SharedDesktop() {
    static Desktop* const desktop = new Desktop(Window::Kind::Offscreen, {64, 64});
    return *desktop;
}

class DesktopTest : public testing::Test {
protected:
    // This body runs after engine_ is built, so the engine finds these files only in what it reads
    // later.
    DesktopTest() {
        resources_.Write("settings/scenes.json", R"({"scenes": ["Splash"]})");
        resources_.Write("settings/input.json",
                         R"({"buttons": {"Jump": ["Pad Y"]}, "axes": {"Up": {"plus": ["Pad Right Y"]}}})");
        for (const char* scene : {"Splash", "Front", "Yard"}) {
            resources_.Write(fmt::format("scenes/{}.json", scene), "{}");
        }
    }

    void Step() { engine_.Frame(1.0 / 60, false); }

    // The folders must be declared before engine_, which takes their paths when it is built and is
    // destroyed before they are.
    TempFolder resources_;
    TempFolder data_;
    Engine engine_{{.run = {resources_.path(), data_.path()}}, SharedDesktop()};
};

TEST_F(DesktopTest, TheGameDecidesHowANamedSceneStarts) {
    engine_.StartScene("Yard");
    Step();
    EXPECT_EQ(Scenes::Active().name, "Front");
    EXPECT_EQ(Scenes::FindOpen("Yard").name, "Yard");
}

TEST_F(DesktopTest, AnUnknownSceneGivesWayToTheFirst) {
    engine_.StartScene("Nowhere");
    Step();
    EXPECT_EQ(Scenes::Active().name, "Splash");
}

TEST_F(DesktopTest, AGamepadComesAndGoesDuringPlay) {
    // SDL drops joystick events while no window has the focus, unless this hint is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Step();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Step();
    // SDL returns a joystick here only if it has been opened, which the Step above must have done.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr) << "the gamepad was not opened";

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    // SDL's vertical axis is negative upwards, so its minimum is the stick pushed fully up and
    // reads as 1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    Step();
    EXPECT_TRUE(Input::Pressed("Jump"));
    EXPECT_EQ(Input::Axis("Up"), 1);
    EXPECT_EQ(Input::LastDevice(), InputDevice::Gamepad);

    // The button is still down when the pad goes, and must not stay held.
    SDL_JoystickDetachVirtual(device);
    Step();
    EXPECT_FALSE(Input::Held("Jump"));
    EXPECT_EQ(Input::LastDevice(), InputDevice::KeysAndMouse);
}

}  // namespace
}  // namespace tessera
