/*
 * Checks the smoothed frame time that FPSDisplay keeps, the corner label drawn from it, and a test
 * button's log line. Frames of chosen length are stepped through, and the stored time is compared
 * with the sum worked out by hand.
 */
#include <cmath>

#include "engine/render/screen.h"
#include "game/playtest/fps_display.h"
#include "game/playtest/playtest_markers.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using PlaytestTest = SceneTest;

TEST_F(PlaytestTest, TheFrameTimeFollowsATenthOfEachFrameAndFallsTowardNoneInAPause) {
    const Ref<FPSDisplay> display = Build(R"({"name": "App", "components": {"FPSDisplay": {}}})")->Get<FPSDisplay>();
    Step(120);
    EXPECT_EQ(FPSDisplay::Label(display->deltaTime), "16.7 ms (60 fps)");

    const float before = display->deltaTime;
    Step(1, 0.1);
    EXPECT_NEAR(display->deltaTime, before + (0.1f - before) * 0.1f, 1e-6f);

    // A paused game's frames cover no time.
    const float running = display->deltaTime;
    Time::SetScale(0);
    Step(60);
    // Each frame keeps nine tenths of the old value. Sixty empty frames take 0.025 seconds down to
    // about 0.000045, which reads as some 22,000 frames a second.
    EXPECT_NEAR(display->deltaTime, running * std::pow(0.9f, 60.0f), 1e-7f);
    EXPECT_GT(1 / display->deltaTime, 20000);
    EXPECT_EQ(FPSDisplay::Label(0.0005f), "0.5 ms (2000 fps)");
    Time::SetScale(1);
}

TEST_F(PlaytestTest, TheFrameTimeIsWrittenInTheTopLeftCornerAtTwoTwentyFifthsOfTheScreensHeight) {
    Screen::SetSize({1920, 1080});
    Build(R"({"name": "App", "components": {"FPSDisplay": {}}})");
    Step();
    Gui::Run();
    ASSERT_EQ(Gui::Last().items().size(), 1u);
    const Gui::Item& label = Gui::Last().items().front();
    EXPECT_EQ(label.area, Rect::Between({0, 0}, {1920, 21}));
    GuiLook look;
    // 1080 times 2/25 is 86.4, cut to 86. The area is just 21 high, so the text is expected to run
    // out below it instead of being clipped.
    look.fontSize = 86;
    EXPECT_EQ(label.text.bounds().height, TextLayout(label.text.plain(), look, {1920, 21}).bounds().height);
    EXPECT_GT(label.text.bounds().height, 21 * 3);
}

TEST_F(PlaytestTest, TheTestButtonSaysThatItWorks) {
    Build(R"({"name": "Button", "components": {"TestButtonScript": {}}})")->Get<TestButtonScript>()->TestButton();
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("BUTTON WORKS"));
}

}  // namespace
}  // namespace tessera
